#include "support/TestFolder.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <services/CODASystemServices.h>

#include <kernel/TqFileBuf.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdAssert.h>
#include <kit/OdError.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxModuleRegistry.h>
#include <kit/OdRxObjectImpl.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Counts its paints, which only a synchronous repaint produces while no
// event loop runs.
class PaintCountingWidget : public QWidget
{
public:
    int m_nPaints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++m_nPaints; }
};

class FakeStatusBar : public CTqStatusBar
{
public:
    CTqString GetText(bool bMain) const override { return bMain ? m_main : m_second; }
    void SetText(const CTqString& text, bool bMain) override
    {
        (bMain ? m_main : m_second) = text;
        m_mainTexts.push_back(bMain ? text.toQString() : QStringLiteral("(second)"));
    }
    QWidget* GetQWidget() override { return &m_widget; }
    void StartProgressor(const CTqString&) override {}
    void MeterProgress(double) override {}
    void StopProgressor() override {}
    void OnORTHOButton(bool) override {}

    CTqString m_main = L"Ready";
    CTqString m_second;
    std::vector<QString> m_mainTexts;     // every SetText, in order
    PaintCountingWidget m_widget;
};

class FakeMainFrame : public CTqMainFrame
{
public:
    CTqStatusBar* GetStatusBar() override { return &m_statusBar; }
    QWidget* GetQWidget() override { return nullptr; }

    FakeStatusBar m_statusBar;
};

// What a module saw of the program while the kit made it.
struct LoadSeen
{
    QString statusText;
    bool bAssertHandlerOff = false;
    int nPaints = 0;
};

std::map<std::string, int> s_loads;             // loads by registered name
std::vector<LoadSeen> s_seen;
int s_nLiveModules = 0;
std::function<LoadSeen()> s_lookAround;

class TestModule : public OdRxModule
{
public:
    explicit TestModule(const OdString& reportedName = OdString())
        : m_reportedName(reportedName)
    {
        ++s_nLiveModules;
    }
    ~TestModule() override { --s_nLiveModules; }

    void initApp() override {}
    void uninitApp() override {}
    OdString moduleName() const override
    {
        return m_reportedName.isEmpty() ? OdRxModule::moduleName() : m_reportedName;
    }

private:
    OdString m_reportedName;
};

void recordNoAssert(const char*, const char*, int) {}

// "Gamma" reports the full path of its file as its name, as modules loaded
// from a folder do.
const char* const kModuleNames[] = {"Alpha", "Beta", "Gamma", "Throws"};

class ProgramKitServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_loads.clear();
        s_seen.clear();
        s_lookAround = [this] {
            return LoadSeen{m_mainFrame.m_statusBar.m_main.toQString(),
                            odGetAssertFunc() == nullptr,
                            m_mainFrame.m_statusBar.m_widget.m_nPaints};
        };
        for (const char* name : kModuleNames) {
            const std::string key = name;
            odrxRegisterBuiltInModule(OdString::fromUtf8(name), [key]() -> OdRxModulePtr {
                ++s_loads[key];
                s_seen.push_back(s_lookAround());
                if (key == "Throws")
                    throw OdError(eInvalidInput, OdString(L"cannot start"));
                if (key == "Gamma")
                    return OdRxObjectImpl<TestModule>::createObject(
                        OdString(L"/opt/plandrel/modules/Gamma.tx"));
                return OdRxObjectImpl<TestModule>::createObject();
            });
        }
        m_kit.Start(&m_kitServices);
        CTqFileBuf::rxInit();
        m_hub.m_pMainFrame = &m_mainFrame;
        SetTqSystemServices(&m_hub);
        m_mainFrame.m_statusBar.m_widget.resize(200, 20);
        m_mainFrame.m_statusBar.m_widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_mainFrame.m_statusBar.m_widget));
        odSetAssertFunc(&recordNoAssert);
    }

    void TearDown() override
    {
        odSetAssertFunc(nullptr);
        SetTqSystemServices(nullptr);
        CTqFileBuf::rxUninit();
        m_kit.Stop();
        for (const char* name : kModuleNames)
            odrxUnregisterBuiltInModule(OdString::fromUtf8(name));
        odrxModuleRegistry().clearAbsent();
        EXPECT_EQ(s_nLiveModules, 0) << "the kit freed every module it made";
        s_lookAround = nullptr;
    }

    const std::vector<QString>& statusTexts() const
    {
        return m_mainFrame.m_statusBar.m_mainTexts;
    }

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    CTqFakeSystemServices m_hub;
    FakeMainFrame m_mainFrame;
};

} // namespace

TEST_F(ProgramKitServices, AModuleLoadsOncePerNameAsAsked)
{
    OdRxModule* pFirst = m_kitServices.loadModule(L"Alpha", true);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(m_kitServices.loadModule(L"Alpha", true), pFirst);
    EXPECT_EQ(s_loads["Alpha"], 1);
    EXPECT_EQ(statusTexts(), (std::vector<QString>{"Loading Alpha...", "Ready"}))
        << "the second request shows nothing";

    OdRxModule* pOtherCase = m_kitServices.loadModule(L"ALPHA", true);
    ASSERT_NE(pOtherCase, nullptr);
    EXPECT_NE(pOtherCase, pFirst) << "names that differ in case are different entries";
    EXPECT_EQ(s_loads["Alpha"], 2);

    EXPECT_EQ(m_kitServices.loadModule(OdString(), true), nullptr);
    EXPECT_EQ(statusTexts().size(), 4u) << "an empty name shows nothing";
}

TEST_F(ProgramKitServices, AFailedLoadIsNotRemembered)
{
    odrxModuleRegistry().setAbsent(L"Beta");
    EXPECT_EQ(m_kitServices.loadModule(L"Beta", true), nullptr);
    EXPECT_EQ(m_kitServices.loadModule(L"Beta", true), nullptr);
    EXPECT_EQ(statusTexts(), (std::vector<QString>{"Loading Beta...", "Ready",
                                                   "Loading Beta...", "Ready"}));

    odrxModuleRegistry().setAbsent(L"Beta", false);
    EXPECT_NE(m_kitServices.loadModule(L"Beta", true), nullptr);
    EXPECT_EQ(s_loads["Beta"], 1);
}

TEST_F(ProgramKitServices, WhileTheKitLoadsTheStatusBarNamesTheModuleAndAssertionsAreOff)
{
    const int paintsBefore = m_mainFrame.m_statusBar.m_widget.m_nPaints;
    ASSERT_NE(m_kitServices.loadModule(L"Alpha", false), nullptr);
    ASSERT_EQ(s_seen.size(), 1u);
    EXPECT_EQ(s_seen[0].statusText, "Loading Alpha...");
    EXPECT_TRUE(s_seen[0].bAssertHandlerOff);
    EXPECT_EQ(s_seen[0].nPaints, paintsBefore + 1) << "repainted before the load, not queued";
    EXPECT_EQ(m_mainFrame.m_statusBar.m_widget.m_nPaints, paintsBefore + 2);
    EXPECT_EQ(m_mainFrame.m_statusBar.m_main, CTqString(L"Ready"));
    EXPECT_EQ(odGetAssertFunc(), &recordNoAssert);

    EXPECT_THROW(m_kitServices.loadModule(L"Throws", false), OdError);
    EXPECT_EQ(m_mainFrame.m_statusBar.m_main, CTqString(L"Ready"))
        << "a module that throws leaves the status bar as it was";
    EXPECT_EQ(odGetAssertFunc(), &recordNoAssert);

    m_hub.m_pMainFrame = nullptr;
    EXPECT_NE(m_kitServices.loadModule(L"Beta", false), nullptr) << "no main window, no text";
    EXPECT_EQ(statusTexts().size(), 4u);
}

TEST_F(ProgramKitServices, OffTheGuiThreadModulesLoadWithoutStatusTextAndWarningsAreDropped)
{
    OdRxModule* pModule = nullptr;
    std::thread worker([&] {
        pModule = m_kitServices.loadModule(L"Alpha", true);
        m_kitServices.warning("GROUP", OdString(L"from a worker"));
    });
    worker.join();
    EXPECT_NE(pModule, nullptr);
    EXPECT_TRUE(statusTexts().empty());
    EXPECT_TRUE(m_hub.m_output.empty());
}

TEST_F(ProgramKitServices, TheKitsUnloadForgetsTheModule)
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    ASSERT_FALSE(pLinker->loadModule(L"Alpha").isNull());
    ASSERT_TRUE(pLinker->unloadModule(L"Alpha"));
    EXPECT_EQ(s_nLiveModules, 0);
    ASSERT_FALSE(pLinker->loadModule(L"Alpha").isNull())
        << "a forgotten module is loaded anew, not answered from a dead entry";
    EXPECT_EQ(s_loads["Alpha"], 2);
}

TEST_F(ProgramKitServices, AModuleReportingItsPathIsForgottenUnderItsFileName)
{
    OdRxModule* pModule = m_kitServices.loadModule(L"Gamma.tx", true);
    ASSERT_NE(pModule, nullptr);
    ASSERT_EQ(pModule->moduleName(), OdString(L"/opt/plandrel/modules/Gamma.tx"));
    m_kitServices.unloadModule(pModule);
    EXPECT_EQ(s_nLiveModules, 0) << "the kit unloaded it";
    EXPECT_NE(m_kitServices.loadModule(L"Gamma.tx", true), nullptr);
    EXPECT_EQ(s_loads["Gamma"], 2);

    // One the cache never saw still reaches the kit's unloader.
    OdRxModule* pDirect = odrxModuleRegistry().load(L"Beta");
    ASSERT_NE(pDirect, nullptr);
    const int liveBefore = s_nLiveModules;
    m_kitServices.unloadModule(pDirect);
    EXPECT_EQ(s_nLiveModules, liveBefore - 1);
}

TEST_F(ProgramKitServices, KitWarningsReachTheCommandLineReworded)
{
    struct Row
    {
        const char* group;
        const wchar_t* message;
        std::optional<QString> line;    // none: not written
    };
    const Row kRows[] = {
        {nullptr, L"AUDIT of AcDbCircle: bad radius", QString("CHECK of Circle: bad radius\n")},
        {"", L"plain", QString("plain\n")},
        {"FNTSUBST", L"txt.shx substituted", std::nullopt},
        {"fntsubst", L"txt.shx substituted", QString("txt.shx substituted\n")},
        {"FNTSUBSTX", L"other group", QString("other group\n")},
        {"GROUP", L"Audit and AcDbAcDbLine", QString("Audit and Line\n")},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(QString::fromWCharArray(row.message).toStdString());
        m_hub.m_output.clear();
        m_kitServices.warning(row.group, OdString(row.message));
        if (!row.line) {
            EXPECT_TRUE(m_hub.m_output.empty());
            continue;
        }
        ASSERT_EQ(m_hub.m_output.size(), 1u);
        EXPECT_EQ(m_hub.m_output[0].text, *row.line);
        EXPECT_TRUE(m_hub.m_output[0].bLine);
        EXPECT_EQ(m_hub.m_output[0].pDocument, nullptr);
    }

    SetTqSystemServices(nullptr);
    m_hub.m_output.clear();
    m_kitServices.warning("GROUP", OdString(L"before the hub exists"));
    EXPECT_TRUE(m_hub.m_output.empty());
}

TEST_F(ProgramKitServices, CreateFileOpensThroughTheKernelOrThrows)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath("plan.dxf");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0\nEOF\n");
    file.close();

    auto codeOf = [this](const OdString& name, Oda::FileCreationDisposition disposition) {
        try {
            m_kitServices.createFile(name, Oda::kFileRead, Oda::kShareDenyNo, disposition);
        } catch (const OdError& error) {
            return static_cast<int>(error.code());
        }
        return 0;
    };
    EXPECT_EQ(codeOf(OdString(), Oda::kOpenExisting), 51) << "no name is not a missing file";
    EXPECT_EQ(codeOf(OdString(folder.filePath("missing.dxf")), Oda::kOpenExisting), 48);
    EXPECT_EQ(codeOf(OdString(existing), Oda::kCreateNew), 48);

    OdStreamBufPtr pStream = m_kitServices.createFile(OdString(existing));
    ASSERT_FALSE(CTqFileBuf::cast(pStream.get()).isNull()) << "the kernel's stream";
    EXPECT_EQ(pStream->length(), 6u);
    EXPECT_EQ(pStream->getByte(), '0');

    OdStreamBufPtr pWriter = m_kitServices.createFile(
        OdString(folder.filePath("new.dxf")), Oda::kFileWrite, Oda::kShareDenyWrite,
        Oda::kCreateAlways);
    pWriter->putByte('x');
    pWriter.release();
    EXPECT_EQ(QFileInfo(folder.filePath("new.dxf")).size(), 1);
}

TEST_F(ProgramKitServices, AccessBitsBecomeQtOpenModes)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const OdString existing(folder.filePath("there.dwg"));
    QFile file(existing.toQString());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const OdString missing(folder.filePath("absent.dwg"));
    const OdString missingFolder(folder.filePath("no/such/absent.dwg"));

    constexpr int kRead = static_cast<int>(Oda::kFileRead);
    constexpr int kWrite = static_cast<int>(Oda::kFileWrite);
    struct Row
    {
        const char* why;
        int bits;
        bool bExisting;
        bool bMissing;          // a missing file in a folder that takes new files
        bool bMissingFolder;
    };
    const Row kRows[] = {
        {"no bits: does it exist", 0, true, false, false},
        {"other bits are ignored", 0x1 | 0x100, true, false, false},
        {"read: a missing file cannot be read", kRead, true, false, false},
        {"write appends, so a missing file could be made", kWrite, true, true, false},
        {"read and write append too", kRead | kWrite, true, true, false},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(m_kitServices.accessFile(existing, row.bits), row.bExisting);
        EXPECT_EQ(m_kitServices.accessFile(missing, row.bits), row.bMissing);
        EXPECT_EQ(m_kitServices.accessFile(missingFolder, row.bits), row.bMissingFolder);
    }
    EXPECT_FALSE(QFileInfo::exists(missing.toQString())) << "asking creates nothing";
}

TEST_F(ProgramKitServices, FileFactsOfMissingAndExistingFiles)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const OdString missing(folder.filePath("absent.dwg"));
    EXPECT_EQ(m_kitServices.getFileSize(missing), -1);
    EXPECT_EQ(m_kitServices.getFileMTime(missing), -1);
    EXPECT_EQ(m_kitServices.getFileCTime(missing), -1);

    const QString path = folder.filePath("empty.dwg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(m_kitServices.getFileSize(OdString(path)), 0);
    EXPECT_GE(m_kitServices.getFileCTime(OdString(path)), 0);

    struct Row
    {
        const char* why;
        qint64 secondsSince1970;
        OdInt64 expected;
    };
    const Row kRows[] = {
        {"an ordinary date", 1000000000, 1000000000},
        {"after the 32-bit count runs out", 4294967296LL + 86400, 4294967295LL},
        {"before 1970", -86400, 4294967295LL},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.why);
        const QDateTime time = QDateTime::fromSecsSinceEpoch(row.secondsSince1970, Qt::UTC);
        if (!file.setFileTime(time, QFileDevice::FileModificationTime)) {
            ADD_FAILURE() << "the file system refused the time; nothing to compare";
            continue;
        }
        EXPECT_EQ(m_kitServices.getFileMTime(OdString(path)), row.expected);
    }
}

TEST_F(ProgramKitServices, CodePageModellerAndResultTextsComeFromTheProgram)
{
    m_hub.m_codePage = CP_ANSI_1251;
    EXPECT_EQ(m_kitServices.systemCodePage(), CP_ANSI_1251);
    EXPECT_EQ(m_kitServices.initModelerLibrary(), eNotImplementedYet);
    EXPECT_EQ(m_kitServices.uninitModelerLibrary(), eNotImplementedYet);
    EXPECT_EQ(odrxFormatResult(eNullExtents), OdString(L"Null Extents"))
        << "the kit asks the program for its texts";
    EXPECT_EQ(m_kitServices.createModuleName(CTqString(L"Dir/Name.tx")),
              CTqString(L"Dir/Name.tx"));
}
