#include "support/TqPrinters.h"

#include <settings/TqProfileAliases.h>

#include <kernel/TqTestUtils.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

QByteArray aliasFile(const QByteArray& records)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<aliases>\n" + records + "</aliases>\n";
}

// An alias folder in a temporary folder, kept when the test fails.
class ProfileAliases : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("aliases")));
    }

    void TearDown() override
    {
        CTqTestUtils::SetATFMPWorker(false);
        if (HasFailure()) {
            m_folder.setAutoRemove(false);
            std::cerr << "Kept the test's folder: " << m_folder.path().toStdString() << '\n';
        }
    }

    QString Folder() const { return m_folder.filePath(QStringLiteral("aliases")); }
    QString PathOf(const QString& name) const { return Folder() + QLatin1Char('/') + name; }

    void Store(const QString& name, const QByteArray& bytes)
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray BytesOf(const QString& name) const
    {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool Exists(const QString& name) const { return QFileInfo::exists(PathOf(name)); }

    // Deletes one file of the alias folder, and nothing outside it.
    void Delete(const QString& name)
    {
        const QString path = QFileInfo(PathOf(name)).absoluteFilePath();
        ASSERT_TRUE(path.startsWith(QDir(Folder()).absolutePath() + QLatin1Char('/')));
        ASSERT_TRUE(QFile::remove(path));
    }

    // The aliases a copy holds, read as an alias file of its own.
    CTqProfileAliases::Table TableOf(const QString& name) const
    {
        CTqProfileAliases::Table table;
        QFile file(PathOf(name));
        QDomDocument document;
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && document.setContent(&file)) << name.toStdString();
        const QDomElement root = document.documentElement();
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            table[CTqString(e.attribute("alias"))] = CTqString(e.attribute("command"));
        return table;
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(ProfileAliases, LaterFileInCaseInsensitiveOrderWins)
{
    Store("a.xml", aliasFile("<record alias=\"l\" command=\"line\"/>\n"
                             "<record alias=\"c\" command=\"circle\"/>\n"));
    Store("B.xml", aliasFile("<record alias=\"L\" command=\"pline\"/>\n"));
    // Neither a copy nor a folder is an alias file.
    Store("z.bak", aliasFile("<record alias=\"l\" command=\"from a copy\"/>\n"));
    ASSERT_TRUE(QDir(Folder()).mkdir("y.xml"));

    CTqProfileAliases aliases;
    aliases.Load(Folder());

    const CTqProfileAliases::Table expected = {{CTqString(L"C"), CTqString(L"CIRCLE")},
                                               {CTqString(L"L"), CTqString(L"PLINE")}};
    EXPECT_EQ(aliases.GetTable(), expected);

    // Loading again starts from an empty table.
    Delete("B.xml");
    aliases.Load(Folder());
    EXPECT_EQ(aliases.Resolve(L"l"), CTqString(L"LINE"));
}

TEST_F(ProfileAliases, ResolveTrimsUpperCasesAndTriesTheUnderscoreForm)
{
    Store("alias.xml", aliasFile("<record alias=\"l\" command=\"line\"/>\n"
                                 "<record alias=\"_co\" command=\"copy\"/>\n"));
    CTqProfileAliases aliases;
    aliases.Load(Folder());

    struct Row
    {
        const wchar_t* typed;
        const wchar_t* expected;
    };
    const Row rows[] = {
        {L"L", L"LINE"},
        {L" l\n", L"LINE"},
        {L"\n l", L"\n l"},      // blanks go first, so this blank stays
        {L" \nl\n ", L"LINE"},
        {L"co", L"COPY"},        // found in its "_" form
        {L"_co", L"COPY"},
        {L"Nothing ", L"Nothing "},
        {L"", L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.typed).toStdString());
        EXPECT_EQ(aliases.Resolve(CTqString(row.typed)), CTqString(row.expected));
    }
}

TEST_F(ProfileAliases, RecordsAreTheRootsRecordChildren)
{
    Store("alias.xml",
          "<?xml version=\"1.0\"?>\n<anything xmlns=\"urn:x\">\n"
          "  <record alias=\"nocommand\"/>\n"
          "  <record command=\"noalias\"/>\n"
          "  <other alias=\"o\" command=\"other\"/>\n"
          "  <group><record alias=\"deep\" command=\"deep\"/></group>\n"
          "</anything>\n");
    CTqProfileAliases::Table table;
    EXPECT_TRUE(CTqProfileAliases::LoadFile(PathOf("alias.xml"), table));
    const CTqProfileAliases::Table expected = {{CTqString(L"NOCOMMAND"), CTqString()},
                                               {CTqString(), CTqString(L"NOALIAS")}};
    EXPECT_EQ(table, expected);
}

TEST_F(ProfileAliases, CopiesKeepTheFirstReadState)
{
    Store("alias.xml", aliasFile("<record alias=\"l\" command=\"line\"/>\n"));
    CTqProfileAliases aliases;
    aliases.Load(Folder());
    const CTqProfileAliases::Table first = {{CTqString(L"l"), CTqString(L"line")}};
    EXPECT_EQ(TableOf("alias.bak"), first);
    EXPECT_EQ(TableOf("alias.original"), first);
    // Written back from the document, indented by four.
    EXPECT_TRUE(BytesOf("alias.bak").contains("\n    <record"));

    Store("alias.xml", aliasFile("<record alias=\"l\" command=\"pline\"/>\n"));
    aliases.Load(Folder());
    EXPECT_EQ(TableOf("alias.bak"), first);
    EXPECT_EQ(TableOf("alias.original"), first);

    Delete("alias.bak");
    aliases.Load(Folder());
    const CTqProfileAliases::Table second = {{CTqString(L"l"), CTqString(L"pline")}};
    EXPECT_EQ(TableOf("alias.bak"), second);
    EXPECT_EQ(TableOf("alias.original"), first);
}

TEST_F(ProfileAliases, MalformedFileAddsNothingAndIsNotCopied)
{
    Store("alias.xml", "<aliases><record alias=\"l\" command=\"line\"/>");
    CTqProfileAliases::Table table = {{CTqString(L"X"), CTqString(L"KEPT")}};
    EXPECT_FALSE(CTqProfileAliases::LoadFile(PathOf("alias.xml"), table));
    EXPECT_FALSE(CTqProfileAliases::LoadFile(PathOf("missing.xml"), table));
    const CTqProfileAliases::Table unchanged = {{CTqString(L"X"), CTqString(L"KEPT")}};
    EXPECT_EQ(table, unchanged);
    EXPECT_FALSE(Exists("alias.bak"));
    EXPECT_FALSE(Exists("alias.original"));
    EXPECT_FALSE(Exists("missing.bak"));

    // Once the file is mended, its first good state is what the copies keep.
    Store("alias.xml", aliasFile("<record alias=\"l\" command=\"line\"/>\n"));
    EXPECT_TRUE(CTqProfileAliases::LoadFile(PathOf("alias.xml"), table));
    const CTqProfileAliases::Table mended = {{CTqString(L"l"), CTqString(L"line")}};
    EXPECT_EQ(TableOf("alias.bak"), mended);
    EXPECT_EQ(TableOf("alias.original"), mended);
}

TEST_F(ProfileAliases, WorkerProcessWritesNoCopies)
{
    Store("alias.xml", aliasFile("<record alias=\"l\" command=\"line\"/>\n"));
    CTqTestUtils::SetATFMPWorker(true);
    CTqProfileAliases aliases;
    aliases.Load(Folder());
    EXPECT_EQ(aliases.Resolve(L"l"), CTqString(L"LINE"));
    EXPECT_FALSE(Exists("alias.bak"));
    EXPECT_FALSE(Exists("alias.original"));
}

TEST_F(ProfileAliases, NoAliasFolderReadsNothing)
{
    // An empty folder name must not mean the working folder.
    Store("alias.xml", aliasFile("<record alias=\"l\" command=\"line\"/>\n"));
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Folder()));
    CTqProfileAliases aliases;
    aliases.Load(QString());
    QDir::setCurrent(saved);
    EXPECT_TRUE(aliases.GetTable().empty());
    EXPECT_FALSE(Exists("alias.bak"));
}
