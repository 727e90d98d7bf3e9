#include "support/TestFolder.h"
#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>
#include <services/TqSysVarSignedXML.h>

#include <kernel/TqCryptLib.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqString.h>
#include <kernel/TqUtils.h>

#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using AliasMap = CTqHostAppServicesImpl::AliasMap;

// A crypto service whose container is "SIGNED:" + payload and whose cipher
// text is the password, ":" and the plain text. It records what it was
// asked, so a test sees which steps ran and with what.
class FakeCrypt : public CTqCryptLib
{
public:
    bool VerifySignedData(const QByteArray& signedData, const QByteArray&, QByteArray& payload,
                          QString*) override
    {
        m_calls.push_back("verify");
        if (!signedData.startsWith("SIGNED:"))
            return false;
        payload = signedData.mid(7);
        return true;
    }

    bool Decrypt(const QByteArray& cipherText, const QByteArray& password,
                 QByteArray& plainText, QString*) override
    {
        m_calls.push_back("decrypt");
        m_password = password;
        if (!cipherText.startsWith(password + ':'))
            return false;
        plainText = cipherText.mid(password.size() + 1);
        return true;
    }

    std::vector<std::string> m_calls;
    QByteArray m_password;
};

// The host services as the kit start makes them, with the application's
// folder in a temporary folder and the fake crypto service registered.
class SysVarAliases : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.isValid());
        m_kit.Start(&m_kitServices);
        SetApplicationDirPath(m_appDir.path());
        SetCTqCryptLib(&m_crypt);
        // The password is the product's setting, shipped in its resources.
        QFile file(m_appDir.filePath(QString::fromLatin1(CTqResourcesImpl::kFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Security]\nVariableAliasPassword=\"{shipped-password}\"\n");
        file.close();
        m_pResources = std::make_unique<CTqResourcesImpl>(m_appDir.path());
        SetTqResources(m_pResources.get());
        m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
    }

    void TearDown() override
    {
        m_pHost.release();
        SetTqResources(nullptr);
        SetCTqCryptLib(nullptr);
        SetApplicationDirPath(QString());
        TqSysVarSignedXML::setPassword(QByteArray());
        m_kit.Stop();
    }

    // Writes the dictionary file as the fake service reads it.
    void WriteDictionary(const QByteArray& xml, const QByteArray& signature = "SIGNED:")
    {
        WriteRaw(signature + TqSysVarSignedXML::password() + ':' + xml);
    }

    void WriteRaw(const QByteArray& content)
    {
        QFile file(m_appDir.filePath("KvCommandVarsDict.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    TestFolder m_appDir;
    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    FakeCrypt m_crypt;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
    OdSmartPtr<CTqHostAppServicesImpl> m_pHost;
};

AliasMap Map(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    AliasMap map;
    for (const auto& pair : pairs)
        map.emplace(CTqString(QString(pair.first)), CTqString(QString(pair.second)));
    return map;
}

} // namespace

// Every variable is stored under its own name and allowed when the variable
// table knows it, whatever the maps hold: the answers never consult them, so
// an alias is no variable.
TEST_F(SysVarAliases, NameQuestionsAnswerFromTheNameAndTheVariableTable)
{
    m_pHost->addSysVarAlias(L"FILEDIA", L"FDIA");
    WriteDictionary(R"(<d><CommandVar name="filedia" mappedName="fdia"/></d>)");
    ASSERT_TRUE(m_pHost->loadSysVarAliases());

    struct Row
    {
        const char* name;
        bool bKnown;
    };
    // One variable of each family of the table, and names it lacks.
    const Row rows[] = {
        {"FILEDIA", true},  {"filedia", true}, {"MENUNAME", true},  {"CIRCLERAD", true},
        {"DWGPREFIX", true}, {"3DMVELOCITY", true}, {"FDIA", false},     {"NOSUCHVAR", false},
        {"", false},
    };
    const CTqHostAppServices& host = *m_pHost;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CTqString name{QString(row.name)};
        EXPECT_EQ(host.getRawName(name), name);
        EXPECT_EQ(host.getKvName(name), name);
        EXPECT_EQ(host.translateAlias(name), name);
        for (CTqHostAppServices::InputMode mode :
             {CTqHostAppServices::kInputCommandLine, CTqHostAppServices::kInputTransparent,
              CTqHostAppServices::kInputLisp, CTqHostAppServices::kInputProgramming})
            EXPECT_EQ(host.isSysVarAllowed(name, mode), row.bKnown) << "input mode " << mode;
    }
}

TEST_F(SysVarAliases, AddedPairsAreUpperCaseAndTheFirstEntryStays)
{
    m_pHost->addSysVarAlias(L"a", L"b");
    m_pHost->addSysVarAlias(L"A", L"c");
    // NOOP is a target of mapped names, never a variable with a mapped name.
    m_pHost->addSysVarAlias(L"noop", L"xyz");
    m_pHost->addSysVarAlias(L"NoOp", L"b");

    EXPECT_EQ(m_pHost->mappedNameByName(), Map({{"A", "B"}}));
    EXPECT_EQ(m_pHost->nameByMappedName(), Map({{"B", "A"}, {"C", "A"}, {"XYZ", "NOOP"}}));
    EXPECT_TRUE(m_pHost->aliasDictionary().empty());
}

TEST_F(SysVarAliases, LoadReadsEveryCommandVarWithBothNames)
{
    WriteDictionary(R"(<?xml version="1.0"?>
<root other="x">
  <CommandVar name="filedia" mappedName="fdia" extra="ignored"/>
  <group>
    <CommandVar mappedName="DEEP" name="Osmode"/>
  </group>
  <CommandVar name="cmdecho" mappedName="FDIA"/>
  <CommandVar name="nomapped"/>
  <CommandVar mappedName="noname"/>
  <commandvar name="lower" mappedName="case"/>
  <Other name="other" mappedName="element"/>
</root>)");

    EXPECT_TRUE(m_pHost->loadSysVarAliases());

    EXPECT_EQ(m_crypt.m_calls, (std::vector<std::string>{"verify", "decrypt"}));
    EXPECT_EQ(m_pHost->aliasDictionary(), Map({{"FDIA", "FILEDIA"},
                                               {"FILEDIA", "FILEDIA"},
                                               {"DEEP", "OSMODE"},
                                               {"OSMODE", "OSMODE"},
                                               {"CMDECHO", "CMDECHO"}}));
    EXPECT_TRUE(m_pHost->nameByMappedName().empty());
    EXPECT_TRUE(m_pHost->mappedNameByName().empty());
}

TEST_F(SysVarAliases, PasswordComesFromTheSettingWithItsDefault)
{
    WriteDictionary("<d/>");
    ASSERT_TRUE(m_pHost->loadSysVarAliases());
    EXPECT_EQ(m_crypt.m_password, QByteArray("{shipped-password}"));

    TqSysVarSignedXML::setPassword("another");
    WriteDictionary(R"(<d><CommandVar name="a" mappedName="b"/></d>)");
    EXPECT_TRUE(m_pHost->loadSysVarAliases());
    EXPECT_EQ(m_crypt.m_password, QByteArray("another"));
    EXPECT_EQ(m_pHost->aliasDictionary(), Map({{"A", "A"}, {"B", "A"}}));
}

TEST_F(SysVarAliases, SecondLoadAddsNewKeysAndKeepsTheFirst)
{
    WriteDictionary(R"(<d><CommandVar name="one" mappedName="M"/></d>)");
    ASSERT_TRUE(m_pHost->loadSysVarAliases());
    WriteDictionary(R"(<d><CommandVar name="two" mappedName="M"/></d>)");
    ASSERT_TRUE(m_pHost->loadSysVarAliases());
    EXPECT_EQ(m_pHost->aliasDictionary(), Map({{"M", "ONE"}, {"ONE", "ONE"}, {"TWO", "TWO"}}));
}

// Each failure before the XML leaves every map as it was; the signature is
// always checked before anything is deciphered.
TEST_F(SysVarAliases, FailedLoadChangesNothing)
{
    WriteDictionary(R"(<d><CommandVar name="kept" mappedName="k"/></d>)");
    ASSERT_TRUE(m_pHost->loadSysVarAliases());
    m_pHost->addSysVarAlias(L"a", L"b");
    const AliasMap dictionary = m_pHost->aliasDictionary();
    const AliasMap byMapped = m_pHost->nameByMappedName();
    const AliasMap byName = m_pHost->mappedNameByName();

    struct Case {
        const char* why;
        QByteArray content;   // null: no file
        std::vector<std::string> calls;
    };
    const QByteArray xml = R"(<d><CommandVar name="new" mappedName="n"/></d>)";
    const Case cases[] = {
        {"no file in the application's folder", QByteArray(), {}},
        {"signature refused", "FORGED:" + TqSysVarSignedXML::password() + ':' + xml,
         {"verify"}},
        {"deciphering refused", "SIGNED:wrong password:" + xml, {"verify", "decrypt"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        QFile::remove(m_appDir.filePath("KvCommandVarsDict.xml"));
        if (!row.content.isNull())
            WriteRaw(row.content);
        m_crypt.m_calls.clear();

        EXPECT_FALSE(m_pHost->loadSysVarAliases());
        EXPECT_EQ(m_crypt.m_calls, row.calls);
        EXPECT_EQ(m_pHost->aliasDictionary(), dictionary);
        EXPECT_EQ(m_pHost->nameByMappedName(), byMapped);
        EXPECT_EQ(m_pHost->mappedNameByName(), byName);
    }
}

TEST_F(SysVarAliases, MalformedXmlEmptiesTheDictionary)
{
    WriteDictionary(R"(<d><CommandVar name="earlier" mappedName="e"/></d>)");
    ASSERT_TRUE(m_pHost->loadSysVarAliases());
    m_pHost->addSysVarAlias(L"a", L"b");

    for (const char* xml : {R"(<d><CommandVar name="one" mappedName="o"/><CommandVar name=)",
                            R"(<d><CommandVar name="one" mappedName="o"/></e>)"}) {
        SCOPED_TRACE(xml);
        WriteDictionary(xml);
        EXPECT_FALSE(m_pHost->loadSysVarAliases());
        EXPECT_TRUE(m_pHost->aliasDictionary().empty());
        EXPECT_EQ(m_pHost->mappedNameByName(), Map({{"A", "B"}}));
    }
}

// Without a registered service the built-in one refuses, so the shipped
// program never reads an unchecked dictionary.
// Without a configured password nothing is deciphered at all.
TEST_F(SysVarAliases, NoPasswordMeansNoDictionary)
{
    WriteDictionary(R"(<d><CommandVar name="filedia" mappedName="fdia"/></d>)");
    SetTqResources(nullptr);
    EXPECT_FALSE(m_pHost->loadSysVarAliases());
    EXPECT_EQ(m_crypt.m_calls, (std::vector<std::string>{"verify"}));
    EXPECT_TRUE(m_pHost->aliasDictionary().empty());
}

TEST_F(SysVarAliases, BuiltInCryptoRefusesTheDictionary)
{
    SetCTqCryptLib(nullptr);
    WriteDictionary(R"(<d><CommandVar name="filedia" mappedName="fdia"/></d>)");
    EXPECT_FALSE(m_pHost->loadSysVarAliases());
    EXPECT_TRUE(m_pHost->aliasDictionary().empty());
}

TEST(SysVarSignedXML, LoadFileReadsEveryByteOrNothing)
{
    TestFolder dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(TqSysVarSignedXML::tqLoadFile(CTqString(dir.filePath("missing.xml"))), nullptr);
    // A folder cannot be read as a file.
    EXPECT_EQ(TqSysVarSignedXML::tqLoadFile(CTqString(dir.path())), nullptr);

    // Several read blocks and a partial one, with bytes that are not text.
    QByteArray content;
    for (int i = 0; i < 3000; ++i)
        content.append(static_cast<char>(i % 256));
    for (const QByteArray& bytes : {QByteArray(), content}) {
        SCOPED_TRACE(bytes.size());
        QFile file(dir.filePath("data.bin"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const auto pRead = TqSysVarSignedXML::tqLoadFile(CTqString(file.fileName()));
        ASSERT_NE(pRead, nullptr);
        EXPECT_EQ(*pRead, bytes);
    }
}
