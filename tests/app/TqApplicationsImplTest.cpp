#include "support/TestFolder.h"
#include "support/TqDocumentManagerFixture.h"
#include "support/TqDocumentParts.h"
#include "support/TqPrinters.h"
#include "support/TqProgramContext.h"
#include "support/TqRecordingCIP.h"

#include <app/TqAppInfoImpl.h>
#include <app/TqApplicationsImpl.h>
#include <commands/TqBuiltInCommands.h>
#include <commands/TqCIPExceptionRecorder.h>
#include <commands/TqCIPPluginRecorder.h>
#include <settings/TqSettingsImpl.h>

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentStartup.h>
#include <kernel/TqExtensionNotify.h>
#include <kernel/TqKVAPIManager.h>
#include <kernel/TqLispString.h>
#include <kernel/TqResourcesImpl.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <vector>

namespace {

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Resources whose automation switch the test sets.
class CTqAutomationResources : public CTqResourcesImpl
{
public:
    CTqAutomationResources(const QString& folder, bool bAutomation)
        : CTqResourcesImpl(folder), m_bAutomation(bAutomation)
    {
    }
    bool IsAutomationEnabled() const override { return m_bAutomation; }

private:
    bool m_bAutomation;
};

// A native add-on manager that writes down the libraries it is asked to
// load and accepts them when told to.
class CTqRecordingAddOnManager : public CTqKVAPIManager
{
public:
    void Start() override {}
    void Stop() override {}
    void SetControlMode() override {}
    void RegisterAutomation() override {}
    bool LoadLibrary(const CTqString& path) override
    {
        m_loaded << path.toQString();
        return m_bAccept;
    }
    bool ClaimsCommand(const CTqString&) const override { return false; }

    bool m_bAccept = true;
    QStringList m_loaded;
};

// The extension interface's notifications as "code|text".
QStringList s_notifications;

void recordNotification(int code, const CTqString& text)
{
    s_notifications << QStringLiteral("%1|%2").arg(code).arg(text.toQString());
}

QString text(const CTqString& value)
{
    return value.toQString();
}

// Real documents with LISP engines on a fake hub whose add-in list is the
// test's; resources, add-on manager and notification receiver of the
// test's own, put back afterwards.
class TqApplicationsImplTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_pContext = std::make_unique<TqProgramContext>();
        TqRegisterBuiltInCommands();
        m_hub.m_pApplicationsImpl = &m_list;
        m_pResourcesBefore = GetTqResources();
        m_receiverBefore = GetTqExtensionNotifyReceiver();
        s_notifications.clear();
    }

    void TearDown() override
    {
        SetTqExtensionNotifyReceiver(m_receiverBefore);
        SetTqKVAPIManager(nullptr);
        SetTqResources(m_pResourcesBefore);
        m_hub.m_pApplicationsImpl = nullptr;
        m_pManager->RemoveReactor(&m_list);
        m_pManager->Destroy();
        TqUnregisterBuiltInCommands();
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    QString File(const QString& name, const QByteArray& content)
    {
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(writeFile(path, content)) << path.toStdString();
        return path;
    }

    // The value of a LISP expression in the document as text; "nil" when
    // it has none.
    static QString Lisp(CTqDocument* pDocument, const QString& expression)
    {
        OdResBufPtr pValue;
        TqExecuteLISP(pDocument, CTqString(expression), pValue, true);
        if (pValue.isNull())
            return QStringLiteral("nil");
        switch (pValue->restype()) {
        case OdResBuf::kRtInt16:
        case OdResBuf::kRtInt32: return QString::number(pValue->getInt32());
        case OdResBuf::kRtString: return pValue->getString().toQString();
        default: return QStringLiteral("nil");
        }
    }

    void UseAutomation(bool bAutomation)
    {
        m_pResources = std::make_unique<CTqAutomationResources>(m_folder.path(), bAutomation);
        SetTqResources(m_pResources.get());
    }

    TestFolder m_folder;
    CTqApplicationsImpl m_list;
    std::unique_ptr<TqProgramContext> m_pContext;
    std::unique_ptr<CTqAutomationResources> m_pResources;
    CTqResources* m_pResourcesBefore = nullptr;
    TqExtensionNotifyReceiver m_receiverBefore = nullptr;
};

} // namespace

TEST(TqAppInfoImpl, TakesItsNameAndTypeFromTheFileName)
{
    struct Row
    {
        const wchar_t* fileName;
        const char* appName;
        int type;
    };
    const Row rows[] = {
        {L"/tmp/My.App.lsp", "MY.APP.LSP", CTqAppInfo::kLispFile},
        {L"/tmp/readme", "README", CTqAppInfo::kOtherType},
        {L"/menus/Main.MNL", "MAIN.MNL", CTqAppInfo::kLispFile},
        {L"/lib/libTools.so", "LIBTOOLS.SO", CTqAppInfo::kNativeLibrary},
        {L"/lib/tools.dylib", "TOOLS.DYLIB", CTqAppInfo::kNativeLibrary},
        {L"/modules/Sample.TX", "SAMPLE.TX", CTqAppInfo::kKitModule},
        {L"/modules/ext.arx", "EXT.ARX", CTqAppInfo::kOtherType},
        {L"/archive.tar.gz", "ARCHIVE.TAR.GZ", CTqAppInfo::kOtherType},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.appName);
        const CTqAppInfoImpl record{CTqString(row.fileName)};
        EXPECT_EQ(text(record.GetAppName()), QString(row.appName));
        EXPECT_EQ(record.GetType(), row.type);
        EXPECT_EQ(text(record.GetFileName()), QString::fromWCharArray(row.fileName));
        EXPECT_EQ(record.GetLoadReasons(), CTqAppInfo::kLoad);
        EXPECT_EQ(record.GetStatus(), CTqAppInfo::kNotLoaded);
    }

    // A new file name leaves the name and the type as they were.
    CTqAppInfoImpl record{CTqString(L"/tmp/a.lsp")};
    record.SetFileName(CTqString(L"/tmp/b.tx"));
    EXPECT_EQ(text(record.GetAppName()), QString("A.LSP"));
    EXPECT_EQ(record.GetType(), CTqAppInfo::kLispFile);
}

TEST(TqAppInfoImpl, SettingsWordsBothWays)
{
    struct TypeRow
    {
        int type;
        const wchar_t* word;
    };
    const TypeRow types[] = {{0, L""}, {1, L""}, {2, L"LISP"}, {4, L"DLL"}, {8, L"TX"}, {6, L""}};
    for (const TypeRow& row : types)
        EXPECT_EQ(CTqAppInfoImpl::ConvertApplicationType(row.type), CTqString(row.word))
            << row.type;
    struct WordRow
    {
        const wchar_t* word;
        int type;
    };
    const WordRow words[] = {{L"LISP", 2}, {L"DLL", 4}, {L"TX", 8}, {L"lisp", 0}, {L"", 0}};
    for (const WordRow& row : words)
        EXPECT_EQ(CTqAppInfoImpl::ConvertApplicationType(CTqString(row.word)), row.type)
            << QString::fromWCharArray(row.word).toStdString();

    const int reasons[] = {1, 2, 4, 8, 16, 32};
    for (const int reason : reasons) {
        SCOPED_TRACE(reason);
        const CTqString word = CTqAppInfoImpl::ConvertLoadReasons(reason);
        EXPECT_FALSE(word.isEmpty());
        EXPECT_EQ(CTqAppInfoImpl::ConvertLoadReasons(word), reason);
    }
    EXPECT_EQ(CTqAppInfoImpl::ConvertLoadReasons(2), CTqString(L"STARTUP"));
    EXPECT_TRUE(CTqAppInfoImpl::ConvertLoadReasons(3).isEmpty());
    EXPECT_EQ(CTqAppInfoImpl::ConvertLoadReasons(CTqString(L"SOMETIMES")),
              CTqAppInfo::kDisable);
    EXPECT_EQ(CTqAppInfoImpl::ConvertLoadReasons(CTqString()), CTqAppInfo::kDisable);
}

// A LISP file runs in the document's own engine; without a document there
// is nothing to run it in and it counts as loaded. Kit and
// extended-interface modules never load into a document.
TEST_F(TqApplicationsImplTest, LoadIntoADocumentByType)
{
    if (!m_pLISPModule)
        GTEST_SKIP() << "the LISP engine module is not in this build";
    const QString good = File("good.lsp", "(defun addin-answer () 42)\n");
    const QString broken = File("broken.lsp", "(car 1)\n");
    CTqDocument* pDocument = Open();
    CTqDocument* pOther = Open();

    struct Row
    {
        const char* why;
        QString fileName;
        int type;
        CTqDocument* pDocument;
        bool bLoaded;
    };
    const Row rows[] = {
        {"a LISP file", good, CTqAppInfo::kLispFile, pDocument, true},
        {"a LISP file with an error", broken, CTqAppInfo::kLispFile, pDocument, false},
        {"a LISP file that is not there", m_folder.filePath("none.lsp"),
         CTqAppInfo::kLispFile, pDocument, false},
        {"a LISP file without a document", broken, CTqAppInfo::kLispFile, nullptr, true},
        {"an extended-interface module", "/modules/ext.arx", CTqAppInfo::kExtendedApiModule,
         pDocument, false},
        {"a kit module", "/modules/mod.tx", CTqAppInfo::kKitModule, pDocument, false},
        {"another file", "/tmp/readme", CTqAppInfo::kOtherType, pDocument, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqAppInfoImpl record{CTqString(row.fileName)};
        record.SetType(row.type);
        EXPECT_EQ(record.Load(row.pDocument), row.bLoaded);
        EXPECT_EQ(record.GetStatus(), row.bLoaded ? CTqAppInfo::kLoaded : CTqAppInfo::kFailed);
    }
    // The good file's function is there in its document only.
    EXPECT_EQ(Lisp(pDocument, "(addin-answer)"), QString("42"));
    EXPECT_EQ(Lisp(pOther, "(addin-answer)"), QString("nil"));
}

// A native library goes to the kernel's add-on manager, and only when the
// product offers the native interface.
TEST_F(TqApplicationsImplTest, ANativeLibraryLoadsThroughTheAddOnManager)
{
    CTqRecordingAddOnManager manager;
    struct Row
    {
        const char* why;
        bool bAutomation;
        CTqKVAPIManager* pManager;
        bool bAccept;
        bool bLoaded;
    };
    const Row rows[] = {
        {"no manager", true, nullptr, true, false},
        {"no native interface", false, &manager, true, false},
        {"a refused library", true, &manager, false, false},
        {"an accepted library", true, &manager, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        UseAutomation(row.bAutomation);
        SetTqKVAPIManager(row.pManager);
        manager.m_bAccept = row.bAccept;
        manager.m_loaded.clear();
        CTqAppInfoImpl record{CTqString(L"/lib/libtools.so")};
        EXPECT_EQ(record.Load(nullptr), row.bLoaded);
        EXPECT_EQ(record.GetStatus(), row.bLoaded ? CTqAppInfo::kLoaded : CTqAppInfo::kFailed);
        if (row.bLoaded)
            EXPECT_EQ(manager.m_loaded, QStringList{"/lib/libtools.so"});
    }
}

// Only a LISP file can be taken out again; a loaded library stays loaded.
TEST(TqAppInfoImpl, UnloadByTypeAndStatus)
{
    struct Row
    {
        const char* why;
        int type;
        int status;
        bool bUnloaded;
        int statusAfter;
    };
    const Row rows[] = {
        {"a loaded LISP file", CTqAppInfo::kLispFile, CTqAppInfo::kLoaded, true,
         CTqAppInfo::kNotLoaded},
        {"a loaded library", CTqAppInfo::kNativeLibrary, CTqAppInfo::kLoaded, false,
         CTqAppInfo::kLoaded},
        {"a loaded kit module", CTqAppInfo::kKitModule, CTqAppInfo::kLoaded, false,
         CTqAppInfo::kLoaded},
        {"a failed library", CTqAppInfo::kNativeLibrary, CTqAppInfo::kFailed, true,
         CTqAppInfo::kFailed},
        {"a LISP file never loaded", CTqAppInfo::kLispFile, CTqAppInfo::kNotLoaded, true,
         CTqAppInfo::kNotLoaded},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqAppInfoImpl record{CTqString(L"/x/app")};
        record.SetType(row.type);
        record.SetStatus(row.status);
        EXPECT_EQ(record.Unload(nullptr), row.bUnloaded);
        EXPECT_EQ(record.GetStatus(), row.statusAfter);
    }
}

// A load by command keeps its record and the attempt also when it fails;
// a record it makes is the command's own.
TEST_F(TqApplicationsImplTest, LoadApplicationKeepsAFailedRecordAndItsPair)
{
    CTqDocument* pDocument = Open();
    CTqAppInfoImpl* pSaved = m_list.Add(CTqString(L"/modules/saved.tx"));

    CTqAppInfoImpl* pFailed = m_list.LoadApplication(pDocument, CTqString(L"/missing/x.tx"));
    ASSERT_NE(pFailed, nullptr);
    EXPECT_EQ(m_list.GetAppCount(), 2);
    EXPECT_EQ(pFailed->GetStatus(), CTqAppInfo::kFailed);
    EXPECT_EQ(pFailed->GetLoadReasons(), CTqAppInfo::kCommand);
    EXPECT_TRUE(m_list.GetMapping().contains(pDocument, pFailed));

    // A record found keeps its reasons.
    EXPECT_EQ(m_list.LoadApplication(pDocument, CTqString(L"SAVED")), pSaved);
    EXPECT_EQ(pSaved->GetLoadReasons(), CTqAppInfo::kLoad);
    EXPECT_EQ(m_list.GetAppCount(), 2);

    std::vector<CTqAppInfo*> apps;
    m_list.GetApplicationsByDocument(pDocument, apps);
    EXPECT_EQ(apps, (std::vector<CTqAppInfo*>{pFailed, pSaved}));

    // Unloading by name forgets the attempt; an unknown name unloads nothing.
    EXPECT_TRUE(m_list.UnloadApplication(pDocument, CTqString(L"/MISSING/X.TX")));
    EXPECT_FALSE(m_list.GetMapping().contains(pDocument, pFailed));
    EXPECT_FALSE(m_list.UnloadApplication(pDocument, CTqString(L"nothing")));
    EXPECT_EQ(m_list.GetAppInfo(-1), nullptr);
    EXPECT_EQ(m_list.GetAppInfo(m_list.GetAppCount()), nullptr);
}

TEST_F(TqApplicationsImplTest, TheFileDialogsFilterAndTheFileDescriptions)
{
    struct FilterRow
    {
        bool bAutomation;
        const char* filter;
    };
    const FilterRow filters[] = {
        {false, "Lisp Files (*.lsp *.mnl)&*.lsp;*.mnl&&"},
        {true, "Lisp Files (*.lsp *.mnl)&*.lsp;*.mnl&Add-ins (*.so)&*.so&&"},
    };
    for (const FilterRow& row : filters) {
        UseAutomation(row.bAutomation);
        EXPECT_EQ(text(m_list.FormatsFilterString()), QString(row.filter));
    }
    EXPECT_EQ(text(m_list.DefaultFormat()), QString("lsp"));

    struct Row
    {
        const wchar_t* fileName;
        const char* description;
    };
    const Row rows[] = {
        {L"/a/b.LSP", "Lisp file"},          {L"c.mnl", "Lisp file"},
        {L"d.vlx", "Lisp file"},             {L"e.Fas", "Lisp file"},
        {L"/lib/f.so", "ZPK dylib library"}, {L"g.dylib", "ZPK dylib library"},
        {L"h.tx", "TX file"},                {L"/x/plan.Dxf", "Dxf"},
        {L"noextension", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(text(m_list.FileDescription(CTqString(row.fileName))),
                  QString(row.description))
            << QString::fromWCharArray(row.fileName).toStdString();
}

// The list in the profile's settings file: the records loaded by command
// are not written, the items are numbered without gaps and what was there
// before goes; reading back keeps the command's records and makes the
// others anew from the stored names.
TEST_F(TqApplicationsImplTest, SavedToAndReadBackFromTheProfilesSettingsFile)
{
    const QString path = m_folder.filePath("profile.xml");
    {
        CTqSettingsImpl settings(QSettings::UserScope, CTqString(path), false);
        settings.Write<QString>(CTqString(L"/Applications/Item3"), CTqString(L"Name"),
                                QStringLiteral("/old/stale.lsp"));
        ASSERT_TRUE(settings.EndSave());
    }
    CTqAppInfoImpl* pFirst = m_list.Add(CTqString(L"/addins/first.lsp"));
    pFirst->SetLoadReasons(CTqAppInfo::kStartup);
    CTqAppInfoImpl* pByCommand = m_list.LoadApplication(nullptr, CTqString(L"/addins/cmd.lsp"));
    CTqAppInfoImpl* pExtension = m_list.Add(CTqString(L"/addins/ext.arx"));
    pExtension->SetType(CTqAppInfo::kExtendedApiModule);
    pExtension->SetAppDesc(CTqString(L"Extension"));
    {
        CTqSettingsImpl settings(QSettings::UserScope, CTqString(path), false);
        settings.BeginLoad();
        m_list.currentProfileWillBeSaved(CTqString(L"Work"), &settings);
        ASSERT_TRUE(settings.EndSave());
    }

    CTqSettingsImpl settings(QSettings::UserScope, CTqString(path), false);
    settings.BeginLoad();
    std::vector<CTqString> groups = settings.GetGroups(CTqString(L"/Applications"));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].iCompare(L"Item1"), 0);
    EXPECT_EQ(groups[1].iCompare(L"Item2"), 0);
    const auto value = [&settings](const wchar_t* group, const wchar_t* key) {
        return settings.Read<QString>(CTqString(group), CTqString(key));
    };
    EXPECT_EQ(value(L"/Applications/Item1", L"Name"), QString("/addins/first.lsp"));
    EXPECT_EQ(value(L"/Applications/Item1", L"Type"), QString("LISP"));
    EXPECT_EQ(value(L"/Applications/Item1", L"Reasons"), QString("STARTUP"));
    EXPECT_EQ(value(L"/Applications/Item1", L"File"), QString("/addins/first.lsp"));
    EXPECT_FALSE(settings.HasKey(CTqString(L"/Applications/Item1"), CTqString(L"Description")));
    EXPECT_EQ(value(L"/Applications/Item2", L"Type"), QString());
    EXPECT_EQ(value(L"/Applications/Item2", L"Reasons"), QString("LOAD"));
    EXPECT_EQ(value(L"/Applications/Item2", L"Description"), QString("Extension"));

    // Another file under the first item's name, and a reason of no meaning.
    settings.Write<QString>(CTqString(L"/Applications/Item1"), CTqString(L"Name"),
                            QStringLiteral("/elsewhere/Named.lsp"));
    settings.Write<QString>(CTqString(L"/Applications/Item2"), CTqString(L"Reasons"),
                            QStringLiteral("SOMETIMES"));
    m_list.currentProfileWillBeLoaded(CTqString(L"Work"), &settings);

    ASSERT_EQ(m_list.GetAppCount(), 3);
    EXPECT_EQ(m_list.GetAppInfo(0), pByCommand);
    const CTqAppInfoImpl* pItem1 = m_list.GetAppInfo(1);
    EXPECT_EQ(text(pItem1->GetAppName()), QString("NAMED.LSP"));
    EXPECT_EQ(text(pItem1->GetFileName()), QString("/addins/first.lsp"));
    EXPECT_EQ(pItem1->GetType(), CTqAppInfo::kLispFile);
    EXPECT_EQ(pItem1->GetLoadReasons(), CTqAppInfo::kStartup);
    const CTqAppInfoImpl* pItem2 = m_list.GetAppInfo(2);
    EXPECT_EQ(text(pItem2->GetAppName()), QString("EXT.ARX"));
    EXPECT_EQ(pItem2->GetType(), CTqAppInfo::kOtherType);
    EXPECT_EQ(pItem2->GetLoadReasons(), CTqAppInfo::kDisable);
    EXPECT_EQ(text(pItem2->GetAppDesc()), QString("Extension"));
}

// A profile switch takes the start-up records out of every open drawing
// and puts them back; other records stay as they are.
TEST_F(TqApplicationsImplTest, AProfileSwitchReloadsTheStartupRecordsInEachDrawing)
{
    if (!m_pLISPModule)
        GTEST_SKIP() << "the LISP engine module is not in this build";
    CTqAppInfoImpl* pStartup =
        m_list.Add(CTqString(File("count.lsp", "(setq loads (1+ (if loads loads 0)))\n")));
    pStartup->SetLoadReasons(CTqAppInfo::kStartup);
    CTqAppInfoImpl* pOnce = m_list.Add(CTqString(File("once.lsp", "(setq once 1)\n")));
    CTqDocument* pFirst = Open();
    CTqDocument* pSecond = Open();
    m_list.Initialize();
    m_list.LoadModules(pFirst, CTqAppInfo::kLispFile, CTqAppInfo::kStartup | CTqAppInfo::kLoad);
    ASSERT_EQ(pOnce->GetStatus(), CTqAppInfo::kLoaded);

    m_list.currentProfileWillChange(CTqString(L"Other"));
    EXPECT_EQ(pStartup->GetStatus(), CTqAppInfo::kNotLoaded);
    EXPECT_EQ(pOnce->GetStatus(), CTqAppInfo::kLoaded);
    EXPECT_TRUE(m_list.GetMapping().findDocsByApp(pStartup).empty());
    EXPECT_EQ(m_list.GetMapping().findDocsByApp(pOnce), std::vector<CTqDocument*>{pFirst});

    m_list.currentProfileChanged(CTqString(L"Other"));
    EXPECT_EQ(pStartup->GetStatus(), CTqAppInfo::kLoaded);
    EXPECT_EQ(m_list.GetMapping().findDocsByApp(pStartup),
              (std::vector<CTqDocument*>{pFirst, pSecond}));
    EXPECT_EQ(Lisp(pFirst, "loads"), QString("2"));
    EXPECT_EQ(Lisp(pSecond, "loads"), QString("1"));
    EXPECT_EQ(Lisp(pSecond, "once"), QString("nil"));
}

// Closing a drawing takes its LISP files out, forgets it, and tells the
// extension interface before and after.
TEST_F(TqApplicationsImplTest, ClosingADrawingUnloadsItsRecordsAndNotifies)
{
    SetTqExtensionNotifyReceiver(&recordNotification);
    m_pManager->AddReactor(&m_list);
    CTqAppInfoImpl* pLisp = m_list.Add(CTqString(File("a.lsp", "(setq a 1)\n")));
    CTqAppInfoImpl* pModule = m_list.Add(CTqString(L"/modules/mod.tx"));
    CTqDocument* pClosed = Open();
    CTqDocument* pKept = Open();
    m_list.Initialize();
    m_list.LoadModules(pClosed, CTqAppInfo::kLispFile | CTqAppInfo::kKitModule,
                       CTqAppInfo::kLoad);
    m_list.LoadModules(pKept, CTqAppInfo::kLispFile, CTqAppInfo::kLoad);
    const CTqString fileName(pClosed->baseDatabase()->getFilename());
    s_notifications.clear();

    m_pManager->CloseDocument(pClosed);

    EXPECT_EQ(pLisp->GetStatus(), CTqAppInfo::kNotLoaded);
    EXPECT_TRUE(m_list.GetMapping().findAppsByDoc(pClosed).empty());
    EXPECT_EQ(m_list.GetMapping().findAppsByDoc(pKept), std::vector<CTqAppInfoImpl*>{pLisp});
    EXPECT_EQ(pModule->GetStatus(), CTqAppInfo::kFailed);
    EXPECT_EQ(s_notifications.filter(QRegularExpression("^[67]\\|")),
              (QStringList{"6|" + text(fileName), "7|" + text(fileName)}));
}

// The records of the list go with the settings' rules: only the reasons
// masked are removed, with their pairs.
TEST_F(TqApplicationsImplTest, RemoveAllDropsTheMaskedRecordsWithTheirPairs)
{
    CTqDocument* pDocument = Open();
    CTqAppInfoImpl* pCommand = m_list.LoadApplication(pDocument, CTqString(L"/a/c.tx"));
    CTqAppInfoImpl* pStartup = m_list.Add(CTqString(L"/a/s.lsp"));
    pStartup->SetLoadReasons(CTqAppInfo::kStartup);
    m_list.updateMapping(pDocument, pStartup);
    m_list.updateMapping(pDocument, pStartup);
    EXPECT_EQ(m_list.GetMapping().pairs().size(), 2u);

    m_list.RemoveAll(0x3B);

    EXPECT_EQ(m_list.GetAppCount(), 1);
    EXPECT_EQ(m_list.GetAppInfo(0), pCommand);
    EXPECT_EQ(m_list.GetMapping().findAppsByDoc(pDocument),
              std::vector<CTqAppInfoImpl*>{pCommand});
    std::vector<CTqAppInfo*> suite{pCommand};
    m_list.GetStartupSuite(suite);
    EXPECT_TRUE(suite.empty());
}

// ---------------------------------------------------------------------------
// Usage data

TEST(TqCIPRecorders, EachRecorderWritesItsEntriesAndOneSubmission)
{
    CTqRecordingCIP collector;
    const TqScopedCIP scoped(&collector);

    CTqCIPExceptionRecorder* pExceptions = GetCIPExceptionRecorder();
    ASSERT_NE(pExceptions, nullptr);
    EXPECT_TRUE(collector.HasRecorder(pExceptions));
    EXPECT_EQ(GetCIPExceptionRecorder(), pExceptions);
    EXPECT_EQ(collector.m_recorders.size(), 1u) << "added once";
    pExceptions->RecordException(nullptr, CTqString(L"_LINE"), CTqString(L"Invalid input"));
    EXPECT_EQ(collector.m_log, (QStringList{"Exception|Name|1|_LINE",
                                            "Exception|Description|2|Invalid input", "submit"}));

    collector.m_log.clear();
    CTqAppInfoImpl record{CTqString(L"/addins/tools.lsp")};
    CTqCIPPluginRecorder plugins;
    plugins.OnPluginLoaded(&record);
    EXPECT_TRUE(collector.m_log.isEmpty()) << "not recording yet";
    plugins.StartRecording();
    plugins.OnPluginLoaded(nullptr);
    plugins.OnPluginLoaded(&record);
    EXPECT_EQ(collector.m_log,
              (QStringList{"Plugin|Name|1|TOOLS.LSP", "Plugin|Type|2|LISP", "submit"}));

    // A collector without a current record gets nothing.
    collector.m_log.clear();
    collector.m_bHasRecord = false;
    pExceptions->RecordException(nullptr, CTqString(L"_LINE"), CTqString(L"x"));
    plugins.OnPluginLoaded(&record);
    EXPECT_TRUE(collector.m_log.isEmpty());

    CTqCIPExceptionRecorder::Release();
    EXPECT_TRUE(collector.m_recorders.empty());
}

TEST(TqCIPRecorders, WithoutACollectorThereIsNoRecorder)
{
    const TqScopedCIP scoped(nullptr);
    EXPECT_EQ(GetCIPExceptionRecorder(), nullptr);
    CTqApplicationsImpl list;
    EXPECT_EQ(list.GetPluginRecorder(), nullptr);
    // Loads go on without one.
    EXPECT_EQ(list.LoadApplication(nullptr, CTqString(L"/a/b.lsp"))->GetStatus(),
              CTqAppInfo::kLoaded);
}

// Only a successful load by command is reported: not a failed one, and not
// the loads of the list's own start-up steps.
TEST_F(TqApplicationsImplTest, OnlySuccessfulLoadsByCommandAreRecorded)
{
    CTqRecordingCIP collector;
    const TqScopedCIP scoped(&collector);
    CTqAppInfoImpl* pStartup = m_list.Add(CTqString(L"/addins/start.lsp"));
    m_list.Initialize();

    m_list.LoadModules(nullptr, CTqAppInfo::kLispFile, CTqAppInfo::kLoad);
    ASSERT_EQ(pStartup->GetStatus(), CTqAppInfo::kLoaded);
    m_list.LoadApplication(nullptr, CTqString(L"/missing/mod.tx"));
    EXPECT_TRUE(collector.m_log.isEmpty());
    EXPECT_TRUE(collector.m_recorders.empty()) << "registered with the first successful load";

    m_list.LoadApplication(nullptr, CTqString(L"/addins/cmd.lsp"));
    EXPECT_EQ(collector.m_log,
              (QStringList{"Plugin|Name|1|CMD.LSP", "Plugin|Type|2|LISP", "submit"}));
    ASSERT_EQ(collector.m_recorders.size(), 1u);
    EXPECT_EQ(collector.m_recorders[0], m_list.GetPluginRecorder());

    // The list takes its recorder out as it goes.
    {
        CTqApplicationsImpl list;
        list.LoadApplication(nullptr, CTqString(L"/addins/other.lsp"));
        EXPECT_EQ(collector.m_recorders.size(), 2u);
    }
    EXPECT_EQ(collector.m_recorders.size(), 1u);
}
