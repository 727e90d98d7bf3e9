#include "support/TqBuiltInCommandsFixture.h"
#include "support/TqMainWindowParts.h"
#include "support/TqScopedMainWindow.h"
#include "support/TqSettingsFile.h"
#include "support/TestFolder.h"

#include "services/TqDocumentManagerReactorImpl.h"
#include "services/TqSystemServicesImpl.h"

#include <commands/TqCommandDocument.h>
#include <docwindows/TqDocumentWindow.h>
#include <docwindows/TqDocumentWindowManager.h>

#include <settings/TqTypedSettings.h>

#include <renderbase/TqDisplayDeviceImpl.h>

#include <kernel/TqMainFrame.h>
#include <kernel/TqModuleEvents.h>
#include <kernel/TqPerformanceData.h>
#include <kernel/TqStatusBar.h>

#include <kit/OdStaticRxObject.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

// Writes down the documents whose buttons it was asked to refresh.
class RecordingStatusBar : public CTqStatusBar
{
public:
    CTqString GetText(bool) const override { return CTqString(); }
    void SetText(const CTqString&, bool) override {}
    QWidget* GetQWidget() override { return nullptr; }
    void StartProgressor(const CTqString&) override {}
    void MeterProgress(double) override {}
    void StopProgressor() override {}
    void OnORTHOButton(bool) override {}
    void UpdateButtons(CTqDocument* pDocument) override
    {
        m_updates.append(TqDocumentManagerFixture::Tag(pDocument));
    }

    QStringList m_updates;
};

// A main frame with a real window manager of the chosen mode and a status
// bar that records its refreshes.
class ReactorMainFrame : public QMainWindow, public CTqMainFrame
{
public:
    explicit ReactorMainFrame(bool bTopLevelMode)
        : m_pWindows(new CTqDocumentWindowManager(this, bTopLevelMode))
    {
    }

    CTqStatusBar* GetStatusBar() override { return &m_statusBar; }
    QWidget* GetQWidget() override { return this; }
    QObject* GetDocumentWindowManager() const override { return m_pWindows; }

    CTqDocumentWindowManager* Windows() const { return m_pWindows; }

    RecordingStatusBar m_statusBar;

private:
    CTqDocumentWindowManager* m_pWindows;   // a Qt child
};

struct ModuleEvent
{
    int id;
    OdDbDatabase* pDatabase;
    int value;
};

} // namespace

// Real documents on a real document manager, with the reactor listening and
// a shown main frame whose window manager places their windows.
class DocumentManagerReactor : public TqBuiltInCommandsFixture
{
protected:
    void SetUp() override
    {
        TqBuiltInCommandsFixture::SetUp();
        UseFrame(false);
        m_pManager->AddReactor(&m_reactor);
    }

    void TearDown() override
    {
        m_pManager->RemoveReactor(&m_reactor);
        // The documents, and with them their windows, go before the frame.
        TqBuiltInCommandsFixture::TearDown();
        SetTqMainWindow(nullptr);
        m_pFrame.reset();
    }

    void UseFrame(bool bTopLevelMode)
    {
        SetTqMainWindow(nullptr);
        m_pFrame = std::make_unique<ReactorMainFrame>(bTopLevelMode);
        m_pFrame->resize(1200, 900);
        m_pFrame->show();
        SetTqMainWindow(m_pFrame.get());
    }

    static CTqDocumentWindow* WindowOf(CTqDocument* pDocument)
    {
        return qobject_cast<CTqDocumentWindow*>(
            CTqCommandDocument::Of(pDocument)->GetDocumentWindow());
    }
    // The sub-window or frame the window manager put the window in.
    static QWidget* FrameOf(CTqDocument* pDocument) { return WindowOf(pDocument)->parentWidget(); }
    static QWidget* ViewOf(CTqDocument* pDocument)
    {
        return CTqCommandDocument::Of(pDocument)->GetOverallWindow();
    }

    QMdiArea* Area() const
    {
        return qobject_cast<QMdiArea*>(m_pFrame->Windows()->GetWorkspaceWidget());
    }

    bool m_bStartedHidden = false;
    OdStaticRxObject<CTqDocumentManagerReactorImpl> m_reactor{[this] { return m_bStartedHidden; }};
    std::unique_ptr<ReactorMainFrame> m_pFrame;
};

// The first drawing comes up maximised; the next takes the state of the
// sub-window that was active, so switching drawings never changes how they
// are laid out. Showing and activating sends no activation back.
TEST_F(DocumentManagerReactor, TheNextDrawingTakesTheStateOfTheActiveSubWindow)
{
    struct Case
    {
        const char* name;
        bool bFirstMaximised;
    };
    for (const Case& c : {Case{"maximised", true}, Case{"normal", false}}) {
        SCOPED_TRACE(c.name);
        QSignalSpy activations(m_pFrame->Windows(), &CTqDocumentWindowManager::subWindowActivated);

        CTqDocument* pFirst = NewDrawing();
        ASSERT_NE(pFirst, nullptr);
        QWidget* pFirstFrame = FrameOf(pFirst);
        ASSERT_NE(pFirstFrame, nullptr);
        EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(pFirstFrame));
        EXPECT_TRUE(pFirstFrame->isVisible());
        EXPECT_TRUE(pFirstFrame->isMaximized());
        if (!c.bFirstMaximised)
            pFirstFrame->showNormal();

        CTqDocument* pSecond = NewDrawing();
        ASSERT_NE(pSecond, nullptr);
        QWidget* pSecondFrame = FrameOf(pSecond);
        ASSERT_NE(pSecondFrame, nullptr);
        EXPECT_TRUE(pSecondFrame->isVisible());
        EXPECT_EQ(pSecondFrame->isMaximized(), c.bFirstMaximised);
        EXPECT_EQ(Area()->activeSubWindow(), pSecondFrame);
        EXPECT_EQ(activations.count(), 0);

        // Closed, each window leaves the area.
        m_pManager->CloseDocument(pSecond);
        m_pManager->CloseDocument(pFirst);
        EXPECT_TRUE(Area()->subWindowList().isEmpty());
    }
}

TEST_F(DocumentManagerReactor, AHiddenStartShowsNoFrame)
{
    for (const bool bTopLevelMode : {false, true}) {
        SCOPED_TRACE(bTopLevelMode ? "top-level" : "document area");
        m_pManager->Destroy();
        UseFrame(bTopLevelMode);
        m_bStartedHidden = true;

        CTqDocument* pDocument = NewDrawing();
        ASSERT_NE(pDocument, nullptr);
        QWidget* pFrame = FrameOf(pDocument);
        ASSERT_NE(pFrame, nullptr);
        EXPECT_FALSE(pFrame->isVisible());
        EXPECT_TRUE(pFrame->isEnabled());

        // The same start shown brings the frame up.
        m_bStartedHidden = false;
        CTqDocument* pShown = NewDrawing();
        ASSERT_NE(pShown, nullptr);
        ASSERT_NE(FrameOf(pShown), nullptr);
        EXPECT_TRUE(FrameOf(pShown)->isVisible());
    }
}

// A deactivated drawing's frame is disabled (a press on it becomes an
// activation) and gives back its display memory; activated again it is
// enabled, and the one it replaces is disabled.
TEST_F(DocumentManagerReactor, ADeactivatedFrameIsDisabledUntilItsNextActivation)
{
    CTqDocument* pFirst = NewDrawing();
    ASSERT_NE(pFirst, nullptr);
    const int shrinksBefore = pFirst->GetTqDisplayDevice()->GetShrinkCount();
    CTqDocument* pSecond = NewDrawing();
    ASSERT_NE(pSecond, nullptr);
    ASSERT_NE(FrameOf(pFirst), nullptr);
    ASSERT_NE(FrameOf(pSecond), nullptr);

    EXPECT_FALSE(FrameOf(pFirst)->isEnabled());
    EXPECT_TRUE(FrameOf(pSecond)->isEnabled());
    EXPECT_EQ(pFirst->GetTqDisplayDevice()->GetShrinkCount(), shrinksBefore + 1);

    m_pManager->SetActiveDocument(pFirst);
    EXPECT_TRUE(FrameOf(pFirst)->isEnabled());
    EXPECT_FALSE(FrameOf(pSecond)->isEnabled());
    EXPECT_EQ(Area()->activeSubWindow(), FrameOf(pFirst));
    EXPECT_TRUE(ViewOf(pFirst)->isEnabled());
}

// A document activated without a drawing (its view goes with the drawing)
// gets its frame enabled and activated, but the status bar is not asked to
// show a drawing that is not there.
TEST_F(DocumentManagerReactor, ActivationWithoutADrawingEnablesOnlyTheFrame)
{
    CTqDocumentImpl* pFirst = NewDrawing();
    ASSERT_NE(pFirst, nullptr);
    CTqDocument* pSecond = NewDrawing();
    ASSERT_NE(pSecond, nullptr);
    pFirst->DetachDatabase();
    ASSERT_FALSE(FrameOf(pFirst)->isEnabled());
    m_pFrame->m_statusBar.m_updates.clear();

    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pFirst));

    EXPECT_TRUE(FrameOf(pFirst)->isEnabled());
    EXPECT_EQ(Area()->activeSubWindow(), FrameOf(pFirst));
    EXPECT_TRUE(m_pFrame->m_statusBar.m_updates.isEmpty());
    // With the drawing back, the next activation refreshes the bar.
    pFirst->AttachDatabase(NewDatabase());
    m_pManager->SetActiveDocument(pSecond);
    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pFirst));
    EXPECT_EQ(m_pFrame->m_statusBar.m_updates.back(), Tag(pFirst));
}

// A drawing's life as the reactor sees it: the counters start afresh, the
// modules hear of the attach and the detach with the drawing, the status
// bar follows the new drawing, and its view shows the drawing's own cursor.
TEST_F(DocumentManagerReactor, ADrawingsLifeClearsTheCountersAndTellsTheModules)
{
    std::vector<ModuleEvent> events;
    const int key = CTqModuleEvents::AddListener(
        [&events](int id, const CTqModule::CTqEventData& data) {
            events.push_back({id, data.m_pDatabase, data.m_nValue});
        });
    GetPerformanceData()->Add(QStringLiteral("regen"), 3);

    CTqDocument* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    OdDbDatabase* pDb = pDocument->baseDatabase();
    EXPECT_EQ(GetPerformanceData()->GetCount(QStringLiteral("regen")), 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, 3);
    EXPECT_EQ(events[0].pDatabase, pDb);
    EXPECT_EQ(events[0].value, -1);
    // Once when the document is made, once when it becomes the active one.
    EXPECT_EQ(m_pFrame->m_statusBar.m_updates, QStringList({"0", "0"}));
    ASSERT_NE(ViewOf(pDocument), nullptr);
    EXPECT_TRUE(ViewOf(pDocument)->isEnabled());
    EXPECT_EQ(ViewOf(pDocument)->cursor().shape(), Qt::BlankCursor);

    m_pManager->CloseDocument(pDocument);
    CTqModuleEvents::RemoveListener(key);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].id, 4);
    EXPECT_EQ(events[1].pDatabase, pDb);
    EXPECT_EQ(events[1].value, -1);
}

// Without a main frame the windows are not placed, and nothing fails.
TEST_F(DocumentManagerReactor, WithoutAMainFrameTheDocumentsStillComeAndGo)
{
    SetTqMainWindow(nullptr);
    CTqDocument* pFirst = NewDrawing();
    ASSERT_NE(pFirst, nullptr);
    CTqDocument* pSecond = NewDrawing();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(WindowOf(pFirst)->parentWidget(), nullptr);
    m_pManager->SetActiveDocument(pFirst);
    m_pManager->CloseDocument(pSecond);
    m_pManager->CloseDocument(pFirst);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
}

// The program's own main window hands its window manager to the reactor
// through the kernel's frame: the drawing lands in its document area.
TEST_F(DocumentManagerReactor, TheProgramsMainWindowPlacesTheDrawingInItsArea)
{
    TqScopedMainWindow window;   // registers itself as the main window
    window.Widget()->show();
    ASSERT_EQ(GetTqMainFrame(), window.Frame());
    const auto restore = qScopeGuard([this] {
        m_pManager->Destroy();
        SetTqMainWindow(m_pFrame.get());
    });

    CTqDocument* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    QMdiArea* pArea = TqWorkspaceOf(window.Widget());
    ASSERT_NE(pArea, nullptr);
    ASSERT_EQ(pArea->subWindowList().size(), 1);
    EXPECT_EQ(pArea->subWindowList().first()->widget(), WindowOf(pDocument));
    EXPECT_TRUE(FrameOf(pDocument)->isMaximized());
    EXPECT_TRUE(Area()->subWindowList().isEmpty());
}

// With drawings in frames of their own, the hub has the window manager read
// the last frame's geometry when the main frame comes and store it before
// the main frame goes; without a main frame neither happens.
TEST(HubDocumentWindows, TheLastFramesGeometryIsReadAndStoredWithTheMainFrame)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    CTqTypedSettings* pWas = TqCurrentSettings();
    std::unique_ptr<CTqTypedSettings> pSettings =
        TqNewSettingsFile(folder.filePath(QStringLiteral("settings.xml")));
    pSettings->Write<int>(L"window", L"last_document_width", 640);
    pSettings->Write<int>(L"window", L"last_document_x", 12);
    TqSetCurrentSettings(pSettings.get());
    const auto restore = qScopeGuard([pWas] {
        SetTqMainWindow(nullptr);
        TqSetCurrentSettings(pWas);
    });
    CTqSystemServicesImpl hub;

    hub.OnMainFrameCreated();   // no main frame: nothing to read into

    ReactorMainFrame frame(true);
    SetTqMainWindow(&frame);
    hub.OnMainFrameCreated();
    EXPECT_EQ(frame.Windows()->GetLastWidth(), 640);
    EXPECT_EQ(frame.Windows()->GetLastX(), 12);
    EXPECT_EQ(frame.Windows()->GetLastHeight(), -1) << "a missing key keeps the default";

    pSettings->Write<int>(L"window", L"last_document_x", 99);
    hub.OnMainFrameAboutToDestroy();
    EXPECT_EQ(pSettings->Read<int>(L"window", L"last_document_x"), 12);
    EXPECT_EQ(pSettings->Read<int>(L"window", L"last_document_height"), -1);
}
