#include "support/TqDocumentManagerFixture.h"
#include "support/TestFolder.h"
#include "support/TqDocumentParts.h"
#include "support/TqPrinters.h"
#include "support/TqProgramContext.h"
#include "support/TqScopedMainWindow.h"

#include <app/TqApplicationsImpl.h>
#include <mainwindow/TqStartupSwitches.h>
#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandDocument.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentStartup.h>
#include <kernel/TqLispString.h>
#include <kernel/TqMainFrame.h>

#include <macos/TqUIMenuMac.h>

#include <QDir>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <iterator>
#include <memory>
#include <vector>

namespace {

// Writes text to path; false when the file cannot be written.
bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Makes folder the current one and puts the old one back.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString& folder) : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(QDir::setCurrent(folder));
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// The drawing start-up as the program runs it: the program's execution
// context and built-in commands, the start-up registered with the command
// parser, an add-in list on the hub and start-up switches of the test's
// own. Files the start-up looks for are found through the hub's file
// search (m_hub.m_files).
class TqDocumentStartupTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_pContext = std::make_unique<TqProgramContext>();
        TqRegisterBuiltInCommands();
        TqSetDocumentStartup(&CTqApplicationsImpl::ExecuteDocumentStartup);
        CTqApplicationsImpl::SetStartupSwitches(&m_switches);
        m_hub.m_pApplicationsImpl = &m_list;
    }

    void TearDown() override
    {
        m_hub.m_pApplicationsImpl = nullptr;
        CTqApplicationsImpl::SetStartupSwitches(nullptr);
        TqSetDocumentStartup(nullptr);
        m_pManager->Destroy();
        TqUnregisterBuiltInCommands();
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    // A file of the test folder, made known to the file search under name.
    QString Provide(const QString& name, const QByteArray& text)
    {
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(writeFile(path, text)) << path.toStdString();
        m_hub.m_files[name] = path;
        return path;
    }

    // The sends of the start-up script, as "<text>|raw" or "<text>|macro",
    // then "|" and the number of the document it went to.
    QStringList ScriptSends() const
    {
        QStringList sends;
        for (const CTqFakeSystemServices::Send& send : m_hub.m_sends) {
            if (send.pChain.isNull() || send.pChain->restype() != 1000)
                continue;
            const QString text = send.pChain->getString().toQString();
            if (text.startsWith("_LOADSCRIPT"))
                sends << text + (send.bRaw ? "|raw|" : "|macro|") + Tag(send.pDocument);
        }
        return sends;
    }

    // A LISP variable of the document as a number; -1 when it holds none.
    static int LispNumber(CTqDocument* pDocument, const wchar_t* name)
    {
        OdResBufPtr pValue;
        TqExecuteLISP(pDocument, CTqString(name), pValue, true);
        if (pValue.isNull())
            return -1;
        if (pValue->restype() == OdResBuf::kRtInt16 || pValue->restype() == OdResBuf::kRtInt32)
            return pValue->getInt32();
        return -1;
    }

    static void SetLSPALOAD(CTqDocument* pDocument, const QString& value)
    {
        auto* pDb = dynamic_cast<CTqDatabase*>(pDocument->baseDatabase());
        ASSERT_NE(pDb, nullptr);
        ASSERT_TRUE(pDb->setLSPALOAD(OdString(value)));
    }

    TestFolder m_folder;
    int m_argc = 1;
    CTqStartupSwitches m_switches{m_argc, nullptr, QStringList{"Plandrel"}};
    CTqApplicationsImpl m_list;
    std::unique_ptr<TqProgramContext> m_pContext;
};

} // namespace

// Each drawing's first command ends with its start-up; the start-up script
// of the command line belongs to the first drawing alone.
TEST_F(TqDocumentStartupTest, TwoDrawingsRunTheStartupScriptOnlyForTheFirst)
{
    const QString script = Provide("begin.scr", "LINE\n");
    m_switches.SetScript(CTqString(L"begin.scr"));

    CTqDocument* pFirst = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(ScriptSends(), QStringList{"_LOADSCRIPT " + script + "\n|raw|" + Tag(pFirst)});
    EXPECT_TRUE(m_switches.GetScript().isEmpty());

    CTqDocument* pSecond = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(ScriptSends().size(), 1);
}

// The application menu's hidden menu joins the main window's bar with the
// first drawing, its item hidden and its Quit reachable; later drawings find
// it there and add no second item, also in a main window made later, which
// borrows the same bar.
TEST_F(TqDocumentStartupTest, TheApplicationMenuJoinsTheMainWindowsBarOnce)
{
    CTqUIMenuMac* pMenus = CTqUIMenuMac::instance();
    auto shadowItems = [pMenus](QMenuBar* pBar) {
        QMenu* pShadow = pMenus->menuShadow();
        return pShadow ? pBar->actions().count(pShadow->menuAction()) : 0;
    };
    struct Row
    {
        const char* why;
        int nItemsBefore;
    };
    const Row rows[] = {{"the first main window", 0}, {"a main window in its place", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        TqScopedMainWindow mainWindow;
        QMenuBar* pBar = mainWindow.Frame()->GetMenuBar();
        ASSERT_NE(pBar, nullptr);
        ASSERT_EQ(GetTqMainFrame(), mainWindow.Frame());
        EXPECT_EQ(shadowItems(pBar), row.nItemsBefore);

        for (int nDrawing = 1; nDrawing <= 2; ++nDrawing) {
            SCOPED_TRACE(nDrawing);
            ASSERT_NE(m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString()), nullptr);
            EXPECT_EQ(shadowItems(pBar), 1);
        }
        QMenu* pShadow = pMenus->menuShadow();
        ASSERT_NE(pShadow, nullptr);
        EXPECT_FALSE(pShadow->menuAction()->isVisible());
        EXPECT_TRUE(pShadow->actions().contains(pMenus->getAction(CTqUIMenuMac::kQuit)));
        m_pManager->Destroy();
    }
}

// A hidden start runs the script and nothing else: no LISP start-up, no
// modules of "startup.rx", no LSPALOAD file.
TEST_F(TqDocumentStartupTest, AHiddenStartRunsOnlyTheScript)
{
    if (!m_pLISPModule)
        GTEST_SKIP() << "the LISP engine module is not in this build";
    const QString script = Provide("begin.scr", "LINE\n");
    Provide("startup.rx", "mymod\n");
    m_hub.m_files["mymod.tx"] = "/modules/mymod.tx";
    const QString lispFile = Provide("drawing.lsp", "(setq lspaloaded 1)\n");

    struct Row
    {
        const char* why;
        bool bHidden;
    };
    const Row rows[] = {{"shown", false}, {"hidden", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqStartupSwitches switches(m_argc, nullptr, QStringList{"Plandrel"});
        if (row.bHidden)
            switches.SetIsHidden();
        switches.SetScript(CTqString(L"begin.scr"));
        CTqApplicationsImpl::SetStartupSwitches(&switches);
        CTqApplicationsImpl list;
        m_hub.m_pApplicationsImpl = &list;
        m_hub.m_sends.clear();

        CTqDocument* pDocument = Open();
        OdResBufPtr pIgnored;
        TqExecuteLISP(pDocument, CTqString(L"(defun S::STARTUP () (setq startupran 1))"),
                      pIgnored, false);
        SetLSPALOAD(pDocument, lispFile);
        CTqApplicationsImpl::ExecuteDocumentStartup(pDocument);

        const bool bAll = !row.bHidden;
        EXPECT_EQ(ScriptSends(),
                  QStringList{"_LOADSCRIPT " + script + "\n|raw|" + Tag(pDocument)});
        EXPECT_EQ(LispNumber(pDocument, L"startupran"), bAll ? 1 : -1);
        EXPECT_EQ(LispNumber(pDocument, L"lspaloaded"), bAll ? 1 : -1);
        EXPECT_EQ(list.GetAppCount(), bAll ? 1 : 0);
        // The start-up's token is gone again.
        EXPECT_EQ(CTqCommandDocument::Of(pDocument)->GetCommandStackDepth(), 0u);
    }
}

// The drawing's LSPALOAD comes with the drawing: its value is a file name,
// never LISP text of its own.
TEST_F(TqDocumentStartupTest, ALSPALOADHoldingAQuoteRunsNoCode)
{
    if (!m_pLISPModule)
        GTEST_SKIP() << "the LISP engine module is not in this build";
    const QString path = Provide("q\") (setq pwned 1) (\"q.lsp", "(setq loaded 1)\n");
    CTqDocument* pDocument = Open();
    SetLSPALOAD(pDocument, path);

    CTqApplicationsImpl::ExecuteDocumentStartup(pDocument);

    EXPECT_EQ(LispNumber(pDocument, L"pwned"), -1);
    EXPECT_EQ(LispNumber(pDocument, L"loaded"), 1);
}

TEST_F(TqDocumentStartupTest, ALSPALOADOutsideTheDrawingsFolderIsNotLoaded)
{
    if (!m_pLISPModule)
        GTEST_SKIP() << "the LISP engine module is not in this build";
    Provide("near.lsp", "(setq loaded 1)\n");
    // From the test folder, an engine left to itself would find near.lsp.
    const CurrentFolder current(m_folder.path());
    struct Row
    {
        const char* why;
        const char* value;
    };
    // The new drawing has no folder yet: no relative name is taken.
    const Row rows[] = {{"a relative name", "near.lsp"},
                        {"a name climbing out", "../near.lsp"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_hub.m_output.clear();
        CTqDocument* pDocument = Open();
        SetLSPALOAD(pDocument, QString::fromUtf8(row.value));
        CTqApplicationsImpl::ExecuteDocumentStartup(pDocument);
        EXPECT_EQ(LispNumber(pDocument, L"loaded"), -1);
        ASSERT_FALSE(m_hub.m_output.empty());
        EXPECT_TRUE(m_hub.m_output.back().text.contains(QString::fromUtf8(row.value)));
    }
}

TEST_F(TqDocumentStartupTest, AnEmptyLSPALOADEvaluatesNothing)
{
    CTqDocument* pDocument = Open();
    CTqApplicationsImpl::ExecuteDocumentStartup(pDocument);
    EXPECT_TRUE(m_hub.m_output.empty());
}

// "startup.rx": one module a line, each searched with ".tx" unless it ends
// in it, added once under its last name component, not loaded.
TEST_F(TqDocumentStartupTest, StartupRxAddsEachFoundModuleOnce)
{
    Provide("startup.rx", "mymod\nother.TX\nlib.dll\nsub/dir/deep\nmissing\nmymod.tx\n"
                          "preset\n\n");
    m_hub.m_files["mymod.tx"] = "/modules/mymod.tx";
    m_hub.m_files["other.TX"] = "/modules/other.TX";
    m_hub.m_files["lib.dll.tx"] = "/modules/lib.dll.tx";
    m_hub.m_files["sub/dir/deep.tx"] = "/modules/sub/dir/deep.tx";
    m_hub.m_files["preset.tx"] = "/modules/preset.tx";
    // Saved in the profile before: found by its application name.
    CTqAppInfoImpl* pPreset = m_list.Add(CTqString(L"/profile/PRESET.tx"));

    m_list.LoadStartupRx(nullptr);

    struct Expected
    {
        const char* appName;
        const char* fileName;
    };
    const Expected expected[] = {
        {"PRESET.TX", "/profile/PRESET.tx"},
        {"MYMOD.TX", "/modules/mymod.tx"},
        {"OTHER.TX", "/modules/other.TX"},
        {"LIB.DLL.TX", "/modules/lib.dll.tx"},
        {"DEEP.TX", "/modules/sub/dir/deep.tx"},
    };
    ASSERT_EQ(m_list.GetAppCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < m_list.GetAppCount(); ++i) {
        SCOPED_TRACE(expected[i].appName);
        const CTqAppInfoImpl* pRecord = m_list.GetAppInfo(i);
        EXPECT_EQ(pRecord->GetAppName().toQString(), QString(expected[i].appName));
        EXPECT_EQ(pRecord->GetFileName().toQString(), QString(expected[i].fileName));
        EXPECT_EQ(pRecord->GetType(), CTqAppInfo::kKitModule);
        EXPECT_EQ(pRecord->GetLoadReasons(), CTqAppInfo::kLoad);
        EXPECT_EQ(pRecord->GetStatus(), CTqAppInfo::kNotLoaded);
    }
    EXPECT_EQ(m_list.GetAppInfo(0), pPreset);
    EXPECT_EQ(m_list.GetAppInfo(m_list.GetAppCount()), nullptr);
    EXPECT_EQ(m_list.GetAppInfo(-1), nullptr);

    // Read again at the next drawing's start: nothing new.
    m_list.LoadStartupRx(nullptr);
    EXPECT_EQ(m_list.GetAppCount(), static_cast<int>(std::size(expected)));
}

TEST_F(TqDocumentStartupTest, AcadRxAddsExtendedInterfaceModulesAlsoWhenHidden)
{
    Provide("acad.rx", "ext\nplain.ARX\n");
    Provide("startup.rx", "mymod\n");
    m_hub.m_files["ext.arx"] = "/modules/ext.arx";
    m_hub.m_files["plain.ARX"] = "/modules/plain.ARX";
    m_hub.m_files["mymod.tx"] = "/modules/mymod.tx";
    m_switches.SetIsHidden();

    m_list.LoadStartupRx(nullptr);
    m_list.LoadAcadRx(nullptr);

    ASSERT_EQ(m_list.GetAppCount(), 2);
    EXPECT_EQ(m_list.GetAppInfo(0)->GetAppName().toQString(), QString("EXT.ARX"));
    EXPECT_EQ(m_list.GetAppInfo(1)->GetFileName().toQString(), QString("/modules/plain.ARX"));
    EXPECT_EQ(m_list.GetAppInfo(1)->GetType(), CTqAppInfo::kExtendedApiModule);
}

// Kit modules of "startup.rx" get a load attempt in each drawing, which
// fails: a kit module is never loaded into a drawing. Before the list is
// initialised nothing is tried.
TEST_F(TqDocumentStartupTest, KitModulesAreTriedInEachDrawingOnceTheListIsInitialised)
{
    Provide("startup.rx", "mymod\n");
    m_hub.m_files["mymod.tx"] = "/modules/mymod.tx";
    CTqDocument* pDocument = Open();

    CTqApplicationsImpl::ExecuteDocumentStartup(pDocument);
    ASSERT_EQ(m_list.GetAppCount(), 1);
    const CTqAppInfoImpl* pModule = m_list.GetAppInfo(0);
    EXPECT_FALSE(m_list.GetMapping().contains(pDocument, pModule));

    m_list.Initialize();
    CTqApplicationsImpl::ExecuteDocumentStartup(pDocument);
    EXPECT_EQ(m_list.GetAppCount(), 1);
    EXPECT_EQ(pModule->GetStatus(), CTqAppInfo::kFailed);
    EXPECT_TRUE(m_list.GetMapping().contains(pDocument, pModule));
}

TEST_F(TqDocumentStartupTest, FindApplicationByFileNameOrKitModuleName)
{
    const CTqAppInfoImpl* pLisp = m_list.Add(CTqString(L"/tmp/My.App.lsp"));
    const CTqAppInfoImpl* pKit = m_list.Add(CTqString(L"/opt/sample.tx"));
    const CTqAppInfoImpl* pOther = m_list.Add(CTqString(L"/tmp/readme"));
    EXPECT_EQ(pLisp->GetAppName().toQString(), QString("MY.APP.LSP"));
    EXPECT_EQ(pLisp->GetType(), CTqAppInfo::kLispFile);
    EXPECT_EQ(pOther->GetAppName().toQString(), QString("README"));
    EXPECT_EQ(pOther->GetType(), CTqAppInfo::kOtherType);

    struct Row
    {
        const wchar_t* name;
        const CTqAppInfoImpl* pFound;
    };
    const Row rows[] = {
        {L"/TMP/MY.APP.LSP", pLisp}, {L"sample", pKit},     {L"SAMPLE.TX", pKit},
        {L"/opt/sample.tx", pKit},   {L"MY.APP", nullptr},  {L"MY.APP.LSP", nullptr},
        {L"readme", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.name).toStdString());
        EXPECT_EQ(m_list.FindApplication(CTqString(row.name)), row.pFound);
    }
}

TEST(TqMenuLispPath, IsBesideTheCustomizationFileNamedUpToItsFirstDot)
{
    struct Row
    {
        const char* customization;
        const char* menuLisp;
    };
    const Row rows[] = {
        {"/a/b/main.extra.cfg", "/a/b/main.mnl"},
        {"/a/b/main.cuix", "/a/b/main.mnl"},
        {"/a/b/noextension", "/a/b/noextension.mnl"},
        {"rel/menu.cfg", "rel/menu.mnl"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.customization);
        EXPECT_EQ(CTqApplicationsImpl::MenuLispPath(QString::fromUtf8(row.customization)),
                  QString::fromUtf8(row.menuLisp));
    }
}

// The menu LISP load goes to the document as input, its path a LISP string:
// a folder whose name holds a quote still loads the file and runs nothing
// else.
TEST_F(TqDocumentStartupTest, AMenuLispFileBesideACustomizationFileIsLoaded)
{
    if (!m_pLISPModule)
        GTEST_SKIP() << "the LISP engine module is not in this build";
    const QString folder = m_folder.filePath("q\") (setq pwned 1) (\"q");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeFile(folder + "/main.mnl", "(setq mnlloaded 1)\n"));
    CTqDocument* pDocument = Open();

    EXPECT_FALSE(CTqApplicationsImpl::SendMenuLispLoad(pDocument, folder + "/other.cfg"));
    EXPECT_EQ(LispNumber(pDocument, L"mnlloaded"), -1);

    EXPECT_TRUE(CTqApplicationsImpl::SendMenuLispLoad(pDocument, folder + "/main.extra.cfg"));
    EXPECT_EQ(LispNumber(pDocument, L"mnlloaded"), 1);
    EXPECT_EQ(LispNumber(pDocument, L"pwned"), -1);
}

TEST(TqLispStringLiteral, EscapesWhatWouldEndTheString)
{
    struct Row
    {
        const wchar_t* text;
        const wchar_t* literal;
    };
    const Row rows[] = {
        {L"plain", L"\"plain\""},
        {L"", L"\"\""},
        {L"a\"b", L"\"a\\\"b\""},
        {L"C:\\dir\\x.lsp", L"\"C:\\\\dir\\\\x.lsp\""},
        {L"line\nnext\ttab\r", L"\"line\\nnext\\ttab\\r\""},
        {L"end\\", L"\"end\\\\\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.text).toStdString());
        EXPECT_EQ(TqLispStringLiteral(CTqString(row.text)).toQString(),
                  QString::fromWCharArray(row.literal));
    }
    EXPECT_EQ(TqLispLoadExpression(CTqString(L"/a/\"b\".lsp")).toQString(),
              QString::fromWCharArray(L"(load \"/a/\\\"b\\\".lsp\")"));
}

// Through the drawings' own start-ups with the hub's list: each new drawing
// runs the "STARTUP" LISP add-ins and tries the modules of "startup.rx",
// which fail; a hidden start does neither.
TEST_F(TqDocumentStartupTest, EachNewDrawingRunsTheStartupAddinsAndTriesTheModules)
{
    if (!m_pLISPModule)
        GTEST_SKIP() << "the LISP engine module is not in this build";
    Provide("startup.rx", "mymod\n");
    m_hub.m_files["mymod.tx"] = "/modules/mymod.tx";
    const QString lispFile = Provide("count.lsp", "(setq loads (1+ (if loads loads 0)))\n");

    struct Row
    {
        const char* why;
        bool bHidden;
    };
    const Row rows[] = {{"shown", false}, {"hidden", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqStartupSwitches switches(m_argc, nullptr, QStringList{"Plandrel"});
        if (row.bHidden)
            switches.SetIsHidden();
        CTqApplicationsImpl::SetStartupSwitches(&switches);
        CTqApplicationsImpl list;
        m_hub.m_pApplicationsImpl = &list;
        CTqAppInfoImpl* pStartup = list.Add(CTqString(lispFile));
        pStartup->SetLoadReasons(CTqAppInfo::kStartup);
        list.Initialize();

        std::vector<CTqDocument*> documents;
        for (int i = 0; i < 2; ++i) {
            documents.push_back(
                m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString()));
            ASSERT_NE(documents.back(), nullptr);
        }

        const bool bAll = !row.bHidden;
        for (CTqDocument* pDocument : documents)
            EXPECT_EQ(LispNumber(pDocument, L"loads"), bAll ? 1 : -1) << Tag(pDocument).toStdString();
        EXPECT_EQ(list.GetMapping().findDocsByApp(pStartup),
                  bAll ? documents : std::vector<CTqDocument*>());
        const CTqAppInfoImpl* pModule = list.FindApplication(CTqString(L"mymod"));
        ASSERT_EQ(pModule != nullptr, bAll);
        if (pModule) {
            EXPECT_EQ(pModule->GetStatus(), CTqAppInfo::kFailed);
            EXPECT_EQ(list.GetMapping().findDocsByApp(pModule), documents);
        }
        m_pManager->Destroy();
        m_hub.m_pApplicationsImpl = &m_list;
    }
}
