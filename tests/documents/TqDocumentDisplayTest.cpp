#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeFileLocationsProfiles.h"

#include "support/TestFolder.h"
#include "support/TqScopedMainWindow.h"

#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>
#include <documents/TqDocumentModesView.h>

#include <commandsbase/TqSaveHistory.h>
#include <commandsbase/TqScaleList.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGsModelImpl.h>

#include <kernel/TqFileData.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqUnitsFormatter.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdGsView.h>
#include <kit/OdResBuf.h>

#include <QMainWindow>
#include <QToolButton>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextDocument>

#include <vector>

namespace {

CTqGsModelImpl* modelOf(const CTqDatabasePtr& pDb)
{
    return static_cast<CTqDatabaseImpl*>(pDb.get())->GetTqGsModel();
}

// A drawing scale list of count made-up scales, written into pDb.
void giveScales(const CTqDatabasePtr& pDb, int count)
{
    CTqScaleList list(pDb.get(), CTqScaleList::kDrawingScales | CTqScaleList::kAllScales);
    std::vector<CTqScaleList::CTqScale> scales;
    for (int i = 1; i <= count; ++i)
        scales.push_back({QStringLiteral("1:%1").arg(i), 1, double(i)});
    list.SetScales(scales);
    ASSERT_TRUE(list.SaveScaleList()) << list.LastError().toStdString();
}

int scaleCount(const CTqDatabasePtr& pDb)
{
    return static_cast<int>(
        CTqScaleList(pDb.get(), CTqScaleList::kDrawingScales | CTqScaleList::kAllScales)
            .Scales()
            .size());
}

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Each drawing gets a device of its own, bound to the window, showing the
// drawing's current layout with updates on; the drawing's graphics model
// watches it only while the drawing is attached.
TEST_F(TqDocumentManagerFixture, EachAttachMakesANewDeviceAfterTheDetachNotice)
{
    CTqDocumentImpl* pDocument = m_pManager->CreateDocument();
    EXPECT_EQ(pDocument->GetTqDisplayDevice(), nullptr);
    EXPECT_EQ(pDocument->GetActiveTqView(), nullptr);
    pDocument->Redraw();         // nothing to do, and no crash
    pDocument->ShrinkMemory();

    const CTqDatabasePtr pFirstDb = NewDatabase();
    pDocument->AttachDatabase(pFirstDb);
    CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice();
    ASSERT_NE(pDevice, nullptr);
    EXPECT_EQ(pDevice->GetDocument(), static_cast<CTqDocument*>(pDocument));
    EXPECT_EQ(pDevice->GetBindCount(), 1);
    EXPECT_EQ(pDevice->GetLayout(), pFirstDb->currentLayoutId());
    EXPECT_TRUE(pDevice->IsUpdateEnabled());
    EXPECT_EQ(pDevice->GetRedrawCount(), 1);
    EXPECT_NE(pDocument->GetActiveTqView(), nullptr);
    EXPECT_EQ(pDocument->GetActiveTqView(), pDevice->GetActiveView());
    EXPECT_TRUE(pDevice->HasReactor(pDocument));
    EXPECT_TRUE(pDevice->HasReactor(modelOf(pFirstDb)));
    EXPECT_EQ(modelOf(pFirstDb)->GetOption(), 1);
    EXPECT_EQ(modelOf(pFirstDb)->GetViewCount(), 1);
    pDocument->Redraw();
    pDocument->ShrinkMemory();
    EXPECT_EQ(pDevice->GetRedrawCount(), 2);
    EXPECT_EQ(pDevice->GetShrinkCount(), 1);

    // The reactors hear the detach while the first device still shows the
    // first drawing, and the attach when the new device shows the second.
    CTqRecordingReactor reactor(&m_log, QString());
    m_pManager->AddReactor(&reactor);
    const CTqDatabasePtr pSecondDb = NewDatabase();
    QStringList seen;
    reactor.m_onNotification = [&](const QString& notification, CTqDocument*) {
        CTqDisplayDeviceImpl* pNow = pDocument->GetTqDisplayDevice();
        seen.append(notification + QLatin1Char(':')
                    + (pNow && pNow->HasReactor(modelOf(pFirstDb)) ? "first" :
                       pNow && pNow->HasReactor(modelOf(pSecondDb)) ? "second" : "none"));
    };
    pDocument->AttachDatabase(pSecondDb);
    EXPECT_EQ(m_log, QStringList({"DatabaseDetached:0", "DatabaseAttached:0"}));
    EXPECT_EQ(seen, QStringList({"DatabaseDetached:first", "DatabaseAttached:second"}));
    // The first drawing's model lost its view with the old device.
    EXPECT_EQ(modelOf(pFirstDb)->GetViewCount(), 0);
    EXPECT_EQ(modelOf(pSecondDb)->GetViewCount(), 1);
    EXPECT_EQ(pDocument->GetTqDisplayDevice()->GetLayout(), pSecondDb->currentLayoutId());

    reactor.m_onNotification = nullptr;
    pDocument->AttachDatabase(CTqDatabasePtr());
    EXPECT_EQ(pDocument->GetTqDisplayDevice(), nullptr);
    EXPECT_EQ(pDocument->GetActiveTqView(), nullptr);
    EXPECT_EQ(modelOf(pSecondDb)->GetViewCount(), 0);
    m_pManager->RemoveReactor(&reactor);
}

// A drawing finds the view that shows a viewport through its document;
// a drawing without a document, or a viewport no view shows, finds none.
TEST_F(TqDocumentManagerFixture, ADrawingFindsTheViewOfAViewportThroughItsDocument)
{
    CTqDocumentImpl* pDocument = Open();
    const CTqDocument* pBase = pDocument;
    auto* pDb = static_cast<CTqDatabaseImpl*>(pBase->baseDatabase());
    CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice();
    ASSERT_EQ(pDevice->GetViewCount(), 1);
    OdGsClientViewInfo info;
    pDevice->GetView(0)->clientViewInfo(info);
    EXPECT_EQ(info.viewportId, 0);
    EXPECT_EQ(info.viewportObjectId, pDb->getActiveViewportId());

    EXPECT_EQ(pDb->GetGsView(pDb->getActiveViewportId()), pDevice->GetView(0));
    EXPECT_EQ(pDb->GetGsView(pDb->getModelSpaceId()), nullptr);
    EXPECT_EQ(pDb->GetGsView(OdDbObjectId()), nullptr);
    const CTqDatabasePtr pLoose = NewDatabase();
    EXPECT_EQ(static_cast<CTqDatabaseImpl*>(pLoose.get())->GetGsView(pLoose->getActiveViewportId()),
              nullptr);

    // The detach lets the drawing's grouped graphics go from the surface.
    // The document held the only reference to the drawing: kept here, or the
    // detach frees the drawing and its model with it.
    const CTqDatabasePtr pKept(pDb);
    int surface = 0;
    CTqGsModelImpl* pModel = pDb->GetTqGsModel();
    pModel->GetGroupedDataManager()->SetAssociatedPlatformContext(&surface);
    pDocument->AttachDatabase(CTqDatabasePtr());
    EXPECT_EQ(pModel->GetGroupedDataManager()->GetAssociatedPlatformContext(), nullptr);
}

// The main window's mode buttons show the drawing's modes after the attach
// and again when no command runs any more.
TEST_F(TqDocumentManagerFixture, TheModeButtonsFollowTheDrawing)
{
    TqScopedMainWindow window;
    for (const char* name : {"GRID", "SNAP", "LWT", "MODEL"}) {
        ASSERT_NE(window.ModeButton(QLatin1String(name)), nullptr) << name;
        EXPECT_FALSE(window.ModeButton(QLatin1String(name))->isEnabled()) << name;
    }

    CTqDocumentImpl* pDocument = Open();
    EXPECT_TRUE(window.ModeButton(QStringLiteral("MODEL"))->isChecked());
    EXPECT_FALSE(window.ModeButton(QStringLiteral("LWT"))->isChecked());
    EXPECT_TRUE(window.ModeButton(QStringLiteral("LWT"))->isEnabled());

    OdResBufPtr pOn = OdResBuf::newRb(OdResBuf::kRtInt16);
    pOn->setInt16(1);
    static_cast<const CTqDocument*>(pDocument)->baseDatabase()->setSysVar(OD_T("LWDISPLAY"),
                                                                         pOn.get());
    // The drawing's reaction shows the change at once, and the idle time
    // keeps it.
    EXPECT_TRUE(window.ModeButton(QStringLiteral("LWT"))->isChecked());
    pDocument->BeginQuiescentState();
    EXPECT_TRUE(window.ModeButton(QStringLiteral("LWT"))->isChecked());
}

// A main window that went is told nothing any more: a drawing opened after
// it must not reach its status bar.
TEST_F(TqDocumentManagerFixture, AMainWindowThatWentIsToldNothing)
{
    {
        TqScopedMainWindow window;
        EXPECT_EQ(GetTqMainWindow(), window.Widget());
        EXPECT_EQ(GetTqDocumentModesView(), window.ModesView());
    }
    EXPECT_EQ(GetTqMainWindow(), nullptr);
    EXPECT_EQ(GetTqDocumentModesView(), nullptr);
    EXPECT_NE(Open(), nullptr);
}

// Opening a drawing whose scale list grew past 200 puts the default list
// back; 200 are left alone, and so is a drawing attached after another.
TEST_F(TqDocumentManagerFixture, AnOvergrownScaleListIsResetOnTheFirstAttachOnly)
{
    const int defaultCount = static_cast<int>(CTqScaleList::DefaultScales().size());
    struct Row
    {
        int scales;
        bool bSecondAttach;
        int expected;
    };
    const Row rows[] = {
        {0, false, 0},
        {200, false, 200},
        {201, false, defaultCount},
        {500, false, defaultCount},
        {201, true, 201},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 scales, second attach %2")
                         .arg(row.scales)
                         .arg(row.bSecondAttach)
                         .toStdString());
        CTqDocumentImpl* pDocument = m_pManager->CreateDocument();
        if (row.bSecondAttach)
            pDocument->AttachDatabase(NewDatabase());
        const CTqDatabasePtr pDb = NewDatabase();
        giveScales(pDb, row.scales);
        pDocument->AttachDatabase(pDb);
        EXPECT_EQ(scaleCount(pDb), row.expected);
        EXPECT_EQ(pDb->getDBMOD(), 0);
        m_pManager->CloseDocument(pDocument);
    }
}

// Closing a document appends its output to the drawing's log file (in the
// profile's log folder) only while LOGFILEMODE is on.
TEST_F(TqDocumentManagerFixture, ClosingWritesTheLogFileOnlyWithLogFileModeOn)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("logs")));
    const QString logFile = folder.filePath(QStringLiteral("logs/history.txt"));
    CTqFakeFileLocationsProfiles profiles;
    profiles.Files().SetLogFilePath(CTqString(folder.filePath(QStringLiteral("logs"))));
    m_hub.m_pProfileManager = &profiles;
    const auto restore = qScopeGuard([this] { m_hub.m_pProfileManager = nullptr; });

    for (const short mode : {short(0), short(1)}) {
        SCOPED_TRACE(mode);
        m_pHost->setLOGFILEMODE(mode);
        const CTqDatabasePtr pDb = NewDatabase();
        ASSERT_EQ(pDb->getLOGFILENAME(), OdString(logFile));
        CTqDocumentImpl* pDocument = TqMakeTestDocument(*m_pManager, pDb);
        pDocument->GetOutputContent()->setPlainText(
            QStringLiteral("Command: LINE\nmode %1").arg(mode));
        m_pManager->CloseDocument(pDocument);
    }
    EXPECT_EQ(readAll(logFile), QStringLiteral("Command: LINE\nmode 1\n"));
}

// A log file named without a folder would land wherever the program was
// started; it is refused, and so is a document without output.
TEST_F(TqDocumentManagerFixture, SaveHistoryRefusesARelativeLogFileAndEmptyOutput)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    m_pHost->setLOGFILEMODE(1);
    CTqDocumentImpl* pDocument = Open();

    QString error;
    EXPECT_FALSE(SaveHistory(pDocument, folder.filePath(QStringLiteral("empty.txt")), &error));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("empty.txt"))));

    pDocument->GetOutputContent()->setPlainText(QStringLiteral("Command: CIRCLE"));
    EXPECT_FALSE(SaveHistory(pDocument, QStringLiteral("output.log"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("output.log")));

    const QString logFile = folder.filePath(QStringLiteral("history.txt"));
    EXPECT_TRUE(SaveHistory(pDocument, logFile, &error)) << error.toStdString();
    EXPECT_TRUE(SaveHistory(pDocument, logFile, &error));
    EXPECT_EQ(readAll(logFile), QStringLiteral("Command: CIRCLE\nCommand: CIRCLE\n"));
    EXPECT_FALSE(SaveHistory(nullptr, logFile));
}

// DWGTITLED reads the drawing's own flag, which the kit cannot know.
TEST_F(TqDocumentManagerFixture, DwgTitledFollowsTheDrawing)
{
    const CTqDatabasePtr pDb = NewDatabase();
    auto* pDbImpl = static_cast<CTqDatabaseImpl*>(pDb.get());
    EXPECT_TRUE(pDbImpl->IsTitled());
    EXPECT_TRUE(pDb->getDWGTITLED());
    EXPECT_NE(pDb->getSysVar(OD_T("DWGTITLED"))->getInt16(), 0);

    pDbImpl->SetTitled(false);
    EXPECT_FALSE(pDb->getDWGTITLED());
    EXPECT_EQ(pDb->getSysVar(OD_T("DWGTITLED"))->getInt16(), 0);

    EXPECT_TRUE(pDb->setDWGTITLED(true));
    EXPECT_TRUE(pDbImpl->IsTitled());
}

// The file record names the drawing; without one the kit's name is used,
// which is none for a drawing the kit did not read.
TEST_F(TqDocumentManagerFixture, GetFilenameTakesTheFileRecordFirst)
{
    const CTqDatabasePtr pDb = NewDatabase();
    OdDbDatabase* pKitView = pDb.get();
    EXPECT_TRUE(pKitView->getFilename().isEmpty());

    auto* pDbImpl = static_cast<CTqDatabaseImpl*>(pDb.get());
    const std::unique_ptr<CTqFileData> pData = CTqFileData::Create(CTqString(L"/drawings/a.dwg"));
    pDbImpl->SetFileData(*pData);
    // Through the kit's virtual: what the kit's callers see.
    EXPECT_EQ(pKitView->getFilename(), OdString(L"/drawings/a.dwg"));

    // Each drawing's formatter follows that drawing.
    EXPECT_EQ(pDbImpl->GetUnitsFormatter()->GetTqDatabase(), pDb.get());
}
