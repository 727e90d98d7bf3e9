#include "support/TqTopLevelProfiles.h"
#include "support/TqCommandWindowFixture.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TqMainWindowParts.h"
#include "support/TqProgramServices.h"

#include <app/TqSystemServicesAssembly.h>
#include <commands/TqCommandWindow.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqMatrixToolbar.h>
#include <mainwindow/TqMenuBarImpl.h>
#include <mainwindow/TqStatusBarImpl.h>

#include <commands/TqCommandDocument.h>
#include <docwindows/TqDocumentWindowManager.h>
#include <mainwindow/TqDockWidgetImpl.h>
#include <mainwindow/TqOptionToolBar.h>

#include <commandsbase/TqPropertiesWindow.h>

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdGsView.h>

#include "support/TqRecordingCIP.h"
#include "support/TqTestModalAnswers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include <cstdint>

using TqMainWindowTest = TqCommandWindowFixture;

// The kernel reaches the window's parts through the main frame.
TEST_F(TqMainWindowTest, TheMainFrameHandsOutTheWindowsParts)
{
    CTqMainFrame* pFrame = m_pMainWindow.get();
    EXPECT_EQ(pFrame->GetQWidget(), m_pMainWindow.get());
    EXPECT_EQ(pFrame->GetStatusBar(),
              static_cast<CTqStatusBar*>(m_pMainWindow->GetStatusBarImpl()));
    EXPECT_EQ(pFrame->GetMenuBar(), CTqMenuBarImpl::GetShared());
    EXPECT_EQ(pFrame->GetCommandLine(), m_pLine);
    EXPECT_EQ(pFrame->GetToolBars(), m_pMainWindow->GetToolBarsImpl());

    CTqMainFrame::CTqCommandWindowInfo info;
    EXPECT_EQ(pFrame->GetCommandWindowInfo(info), 5100);
    EXPECT_EQ(info.nSecondLines, -1) << "no floating window";
}

// The title is the program's name, a suffix appended without a separator.
TEST_F(TqMainWindowTest, TitleSuffixFollowsTheProgramName)
{
    const QString program = m_pHost->program().toQString();
    ASSERT_FALSE(program.isEmpty());
    m_pMainWindow->SetTitleSuffix(L" - [a.dwg]");
    EXPECT_EQ(m_pMainWindow->windowTitle(), program + QStringLiteral(" - [a.dwg]"));
    m_pMainWindow->SetTitleSuffix(L"");
    EXPECT_EQ(m_pMainWindow->windowTitle(), program);
}

// The status bar is the kernel's: its main text is the bar's message.
TEST_F(TqMainWindowTest, StatusBarKeepsItsTwoTexts)
{
    CTqStatusBar* pBar = m_pMainWindow->GetStatusBar();
    pBar->SetText(L"Loading", true);
    pBar->SetText(L"second", false);
    EXPECT_EQ(pBar->GetText(true), CTqString(L"Loading"));
    EXPECT_EQ(pBar->GetText(false), CTqString(L"second"));
    EXPECT_EQ(m_pMainWindow->GetStatusBarImpl()->currentMessage(), QStringLiteral("Loading"));
}

// A long operation's progress shows its text and keeps the last share; a
// meter after the stop changes nothing.
TEST_F(TqMainWindowTest, StatusBarShowsAProgressUntilItStops)
{
    CTqStatusBar* pBar = m_pMainWindow->GetStatusBar();
    CTqStatusBarImpl* pImpl = m_pMainWindow->GetStatusBarImpl();
    pBar->StartProgressor(L"Downloading file: plan.dxf");
    EXPECT_EQ(pImpl->currentMessage(), QStringLiteral("Downloading file: plan.dxf"));
    EXPECT_TRUE(pImpl->IsProgressing());
    pBar->MeterProgress(40);
    EXPECT_EQ(pImpl->GetProgress(), 40);
    pBar->MeterProgress(140);
    EXPECT_EQ(pImpl->GetProgress(), 100);
    pBar->StopProgressor();
    EXPECT_FALSE(pImpl->IsProgressing());
    EXPECT_TRUE(pImpl->currentMessage().isEmpty());
    pBar->MeterProgress(10);
    EXPECT_EQ(pImpl->GetProgress(), 0);
}

namespace {

// A resources file with the one switch the window reads at construction.
std::unique_ptr<CTqResourcesImpl> ResourcesWithSwitchableStyle(const TestFolder& folder,
                                                                bool bSwitchable)
{
    const QString dir = folder.filePath(bSwitchable ? "switchable" : "fixed");
    QDir().mkpath(dir);
    QFile file(QDir(dir).filePath(QString::fromLatin1(CTqResourcesImpl::kFileName)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bSwitchable ? "[Switches]\nSwitchableStyle=yes\n" : "[Switches]\nSwitchableStyle=no\n");
    file.close();
    return std::make_unique<CTqResourcesImpl>(dir);
}

} // namespace

class TqMainWindowBuildTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_pOldResources = GetTqResources();
        m_styleName = QApplication::style()->objectName();
    }
    void TearDown() override
    {
        m_pMainWindow.reset();
        SetTqResources(m_pOldResources);
        QApplication::setStyle(QStyleFactory::create(m_styleName));
        TqCommandWindowFixture::TearDown();
    }
    void Rebuild()
    {
        m_pMainWindow.reset();
        m_pMainWindow = std::make_unique<CTqMainWindowImpl>();
    }

    CTqResources* m_pOldResources = nullptr;
    QString m_styleName;
};

// The colour-theme look is chosen at construction from COLORTHEME, and only
// where the product lets the user switch it; the light look keeps the
// plain separators between docks.
TEST_F(TqMainWindowBuildTest, ColourThemeAndStyleSwitchChooseTheLook)
{
    const struct
    {
        bool bSwitchable;
        short colorTheme;
        int theme;
    } cases[] = {{true, 0, 0}, {true, 1, 3}, {false, 1, 0}, {false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "switchable " << c.bSwitchable << ", COLORTHEME "
                                        << c.colorTheme);
        auto pResources = ResourcesWithSwitchableStyle(m_folder, c.bSwitchable);
        SetTqResources(pResources.get());
        m_pHost->setCOLORTHEME(c.colorTheme);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        CTqRecordingCIP usage;
        SetTqCIP(&usage);
        Rebuild();
        SetTqCIP(nullptr);
        EXPECT_EQ(m_hub.GetRibbonTheme(), c.theme);
        // The look is reported once, as the collector's data store counts it.
        EXPECT_EQ(usage.m_log,
                  QStringList({c.theme > 1 ? "UserInterface|Style|DARK|1"
                                           : "UserInterface|Style|LIGHT|1",
                               "commit"}));
        EXPECT_EQ(QApplication::style()->inherits("CTqMacStyle"), c.theme != 0);
        EXPECT_EQ(m_pMainWindow->styleSheet().contains(QStringLiteral("QMainWindow::separator")),
                  c.theme <= 1);
        m_pMainWindow.reset();
        SetTqResources(m_pOldResources);
    }
    m_hub.SetRibbonTheme(0);
}

// The panels sit in docks of their own names, areas and smallest sizes.
TEST_F(TqMainWindowBuildTest, PanelsSitInTheirDocks)
{
    CTqDockWidgetImpl* pCommand = m_pMainWindow->GetDockWidgetByInternalWidget(m_pWindow);
    ASSERT_NE(pCommand, nullptr);
    EXPECT_EQ(pCommand->GetQWidget()->objectName(), QStringLiteral("CommandWindow"));
    EXPECT_EQ(pCommand->GetQWidget()->windowTitle(), QStringLiteral("Command window"));
    EXPECT_EQ(m_pMainWindow->DockWidgetArea(pCommand), int(Qt::BottomDockWidgetArea));
    EXPECT_EQ(pCommand->GetQWidget()->minimumSize(), QSize(344, 38));

    CTqDockWidgetImpl* pProperties =
        m_pMainWindow->GetDockWidgetByInternalWidget(m_pMainWindow->GetPropertiesWindow());
    ASSERT_NE(pProperties, nullptr);
    EXPECT_EQ(pProperties->GetObjectName(), CTqString(L"propertywindow"));
    EXPECT_EQ(m_pMainWindow->DockWidgetArea(pProperties), int(Qt::RightDockWidgetArea));
    EXPECT_EQ(pProperties->GetQWidget()->minimumSize(), QSize(282, 142));

    CTqDockWidgetImpl* pOptions =
        m_pMainWindow->GetDockWidgetByInternalWidget(m_pMainWindow->GetOptionToolBar());
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(m_pMainWindow->GetOptionToolBar()->GetDockWidget(), pOptions);
    EXPECT_EQ(m_pMainWindow->DockWidgetArea(pOptions), int(Qt::TopDockWidgetArea));
    EXPECT_EQ(m_pMainWindow->findChild<QDockWidget*>(QStringLiteral("OptionsWidget")), nullptr);

    // The drawings live in the document area in the middle.
    EXPECT_EQ(m_pMainWindow->centralWidget(), m_pMainWindow->GetWorkspace());
    EXPECT_NE(m_pMainWindow->GetWorkspaceImpl(), nullptr);
    EXPECT_EQ(m_pMainWindow->statusBar(), m_pMainWindow->GetStatusBarImpl());
    EXPECT_EQ(m_pMainWindow->minimumSize().width() >= 0, true);

    // The command dock closes and opens again.
    m_pMainWindow->show();
    m_pMainWindow->ShowCommandWindow(true);
    EXPECT_TRUE(pCommand->GetQWidget()->isVisible());
    // Closing it asks first, as the user's own close does.
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QStringLiteral("Close Command Window"));
    m_pMainWindow->ShowCommandWindow(false);
    EXPECT_FALSE(pCommand->GetQWidget()->isVisible());
    m_pMainWindow->ShowCommandWindow(true);
    EXPECT_TRUE(pCommand->GetQWidget()->isVisible());
    m_pMainWindow->hide();
}

// In options-bar mode 1 the bar floats in a window of its own, which the
// window's own show and hide leave alone.
TEST_F(TqMainWindowBuildTest, OptionsBarModeOneFloatsInItsOwnWindow)
{
    m_profiles.m_aliasProfile.m_preferences.Display()->SetOptionsToolbarMode(1);
    Rebuild();
    auto* pOptions = m_pMainWindow->findChild<QDockWidget*>(QStringLiteral("OptionsWidget"));
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(pOptions->widget(), m_pMainWindow->GetOptionToolBar());
    EXPECT_EQ(pOptions->windowTitle(), QStringLiteral("Options"));
    EXPECT_TRUE(pOptions->isFloating());
    EXPECT_EQ(pOptions->allowedAreas(), Qt::NoDockWidgetArea);
    EXPECT_FALSE(pOptions->features() & QDockWidget::DockWidgetClosable);
    EXPECT_EQ(m_pMainWindow->GetOptionToolBar()->GetDockWidget(), nullptr);
    EXPECT_EQ(m_pMainWindow->GetDockWidgetByInternalWidget(m_pMainWindow->GetOptionToolBar()),
              nullptr);

    m_pMainWindow->show();
    m_pMainWindow->ShowOptionToolbar(true);
    EXPECT_FALSE(pOptions->isVisible());
    m_pMainWindow->hideApplicationWindows(true);
    m_pMainWindow->hideApplicationWindows(false);
    EXPECT_FALSE(pOptions->isVisible());
    m_pMainWindow->hide();
    m_profiles.m_aliasProfile.m_preferences.Display()->SetOptionsToolbarMode(0);
}

// With the drawings in windows of their own the docks are tool windows,
// and the command window's carries the status bar, made taller for it.
TEST_F(TqMainWindowBuildTest, TopLevelModePutsTheStatusBarUnderTheCommandWindow)
{
    CTqTopLevelProfiles profiles(CTqString(m_folder.path()));
    m_hub.m_pProfileManager = &profiles;
    Rebuild();

    EXPECT_TRUE(m_pMainWindow->GetDocumentWindowManager()->IsTopLevelMode());
    EXPECT_EQ(m_pMainWindow->GetWorkspaceImpl(), nullptr);
    CTqDockWidgetImpl* pCommand =
        m_pMainWindow->GetDockWidgetByInternalWidget(m_pMainWindow->GetCommandWindow());
    ASSERT_NE(pCommand, nullptr);
    auto* pCommandWindow = qobject_cast<QMainWindow*>(pCommand->GetQWidget());
    ASSERT_NE(pCommandWindow, nullptr) << "a tool window of its own";
    EXPECT_EQ(pCommandWindow->statusBar(), m_pMainWindow->GetStatusBarImpl());
    EXPECT_EQ(pCommandWindow->minimumHeight(),
              38 + m_pMainWindow->GetStatusBarImpl()->height());
    EXPECT_EQ(m_pMainWindow->DockWidgetArea(pCommand), 0);

    m_pMainWindow.reset();
    m_hub.m_pProfileManager = &m_profiles;
}

// The window places each drawing's window in the document area and lets
// go of it when it goes: the documents own their windows.
TEST_F(TqMainWindowBuildTest, DrawingWindowsLiveInTheDocumentArea)
{
    CTqCommandDocument* pDocument = CTqCommandDocument::Of(ACTIVE_DOCUMENT());
    ASSERT_NE(pDocument, nullptr);
    QPointer<QWidget> pWindow = pDocument->GetDocumentWindow();
    ASSERT_FALSE(pWindow.isNull());
    QMdiArea* pArea = TqWorkspaceOf(m_pMainWindow.get());
    ASSERT_NE(pArea, nullptr);
    ASSERT_EQ(pArea->subWindowList().size(), 1);
    EXPECT_EQ(pArea->subWindowList().front()->widget(), pWindow.data());

    m_pMainWindow.reset();
    ASSERT_FALSE(pWindow.isNull()) << "the window went with the area";
    EXPECT_EQ(pWindow->parentWidget(), nullptr);
}

// A picture of the whole window over one drawing, for a person to look at.
// Runs only when TQ_SCREENSHOT_DIR names the folder the picture is copied
// to (run it under a real X server: offscreen paints no fonts the way a
// desktop does).
TEST_F(TqMainWindowBuildTest, ScreenshotOfTheWindowWithOneDrawing)
{
    const QString target = qEnvironmentVariable("TQ_SCREENSHOT_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "TQ_SCREENSHOT_DIR is not set";
    OdDbDatabase* pDb = static_cast<CTqDocument*>(m_pDocument)->baseDatabase();
    ASSERT_NE(pDb, nullptr);
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    const OdGePoint3d corners[] = {{0, 0, 0}, {40, 0, 0}, {40, 25, 0}, {0, 25, 0}};
    for (int i = 0; i < 4; ++i) {
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(corners[i]);
        pLine->setEndPoint(corners[(i + 1) % 4]);
        pModel->appendOdDbEntity(pLine.get());
        pLine->setColorIndex(7);
    }
    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter(OdGePoint3d(20, 12.5, 0));
    pCircle->setRadius(8);
    // The drawing's current colour is taken at the append; a colour of its
    // own comes after.
    pModel->appendOdDbEntity(pCircle.get());
    pCircle->setColorIndex(1);

    CTqPreferencesDisplay* pDisplay = m_profiles.m_aliasProfile.m_preferences.Display();
    pDisplay->SetTextWinBackgrndColor(0x00FFFFFF);
    pDisplay->SetTextWinTextColor(0x00000000);
    m_pWindow->UpdatePreferences();
    m_pMainWindow->resize(1100, 720);
    m_pMainWindow->SetTitleSuffix(L" - [Drawing1.dwg]");
    m_pMainWindow->show();
    m_pMainWindow->SetInitialized(true);
    m_pMainWindow->ShowCommandWindow(true);
    m_pMainWindow->ShowPropertiesWindow(true);
    m_pWindow->AddPrompt(L"\nCommand: LINE\nSpecify first point: ", m_pWindow->GetTqDocument());
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    // The drawing was empty when its view was made: show all of it now.
    if (OdGsView* pView = static_cast<CTqDocument*>(m_pDocument)->GetActiveTqView())
        pView->zoomExtents(OdGePoint3d(-2, -2, 0), OdGePoint3d(42, 27, 0));
    if (QWidget* pView = m_pDocument->GetOverallWindow())
        pView->update();
    QCoreApplication::processEvents();
    const QString path = m_folder.filePath(QStringLiteral("main-window.png"));
    ASSERT_TRUE(m_pMainWindow->grab().save(path));
    const QString copy = QDir(target).filePath(QStringLiteral("main-window.png"));
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(path, copy));
    m_pMainWindow->hide();
}

// The program's events for the properties palette reach the window's own:
// a refresh, and selections beside the drawing's that come and go; the
// palette also reads the selection again whenever its dock shows.
TEST_F(TqMainWindowBuildTest, PropertiesPaletteEventsReachThePalette)
{
    CTqPropertiesWindow* pPalette = m_pMainWindow->GetPropertiesWindow();
    ASSERT_NE(pPalette, nullptr);
    int updates = pPalette->GetUpdateCount();
    CTqCustomEvent refresh(1268, nullptr);
    QCoreApplication::sendEvent(m_pMainWindow.get(), &refresh);
    EXPECT_EQ(pPalette->GetUpdateCount(), ++updates);

    // The sender passes the selection in the document field.
    auto* pSelection = reinterpret_cast<CTqAdditionalSelection*>(std::uintptr_t(0x1000));
    CTqCustomEvent add(1287, reinterpret_cast<CTqDocument*>(pSelection));
    QCoreApplication::sendEvent(m_pMainWindow.get(), &add);
    ASSERT_EQ(pPalette->GetAdditionalSelections().size(), 1U);
    EXPECT_EQ(pPalette->GetAdditionalSelections().front(), pSelection);
    CTqCustomEvent remove(1288, reinterpret_cast<CTqDocument*>(pSelection));
    QCoreApplication::sendEvent(m_pMainWindow.get(), &remove);
    EXPECT_TRUE(pPalette->GetAdditionalSelections().empty());

    m_pMainWindow->show();
    m_pMainWindow->ShowPropertiesWindow(true);
    EXPECT_GT(pPalette->GetUpdateCount(), updates) << "shown, the palette reads again";
    m_pMainWindow->hide();
}

// The interface goes off and on again with nested calls: only the first
// disable and the last enable act; the command window goes along only when
// asked; an enable with nothing disabled does nothing and leaves the count
// at zero, so the next disable still acts.
TEST_F(TqMainWindowBuildTest, DisablingTheInterfaceNestsAndSparesTheCommandWindow)
{
    TqProgramServices services;
    CTqSystemServices& hub = *services.Get();
    ASSERT_EQ(TqProgramServices::DisableUICount(), 0U);
    QWidget* pProperties =
        m_pMainWindow->GetDockWidgetByInternalWidget(m_pMainWindow->GetPropertiesWindow())
            ->GetQWidget();
    QWidget* pCommand = m_pMainWindow->GetDockWidgetByInternalWidget(m_pWindow)->GetQWidget();

    hub.DisableUI(false, true, false);
    EXPECT_EQ(TqProgramServices::DisableUICount(), 0U) << "no wrap below zero";
    EXPECT_TRUE(pProperties->isEnabled());

    hub.DisableUI(true, false, false);
    EXPECT_FALSE(pProperties->isEnabled());
    EXPECT_TRUE(pCommand->isEnabled()) << "typing goes on";
    hub.DisableUI(true, true, false);
    EXPECT_TRUE(pCommand->isEnabled()) << "a nested disable only counts";
    hub.DisableUI(false, true, false);
    EXPECT_FALSE(pProperties->isEnabled()) << "one disable still waits";
    hub.DisableUI(false, false, false);
    EXPECT_TRUE(pProperties->isEnabled());
    EXPECT_EQ(TqProgramServices::DisableUICount(), 0U);

    hub.DisableUI(true, true, false);
    EXPECT_FALSE(pCommand->isEnabled());
    EXPECT_FALSE(pProperties->isEnabled());
    hub.DisableUI(false, true, false);
    EXPECT_TRUE(pCommand->isEnabled());
    EXPECT_TRUE(pProperties->isEnabled());
}

// The tool matrix sits in its own dock at the right, hidden at first; the
// window shows and raises it on request, and hides it with the other
// palettes and brings it back with them. Its buttons stay usable while a
// command runs.
TEST_F(TqMainWindowBuildTest, TheToolMatrixLivesInAHiddenDockOfItsOwn)
{
    CTqMatrixToolbar* pMatrix = m_pMainWindow->GetMatrixToolbar();
    ASSERT_NE(pMatrix, nullptr);
    EXPECT_FALSE(pMatrix->GetDisabledOnCommand());
    CTqDockWidgetImpl* pDock = m_pMainWindow->GetDockWidgetByInternalWidget(pMatrix);
    ASSERT_NE(pDock, nullptr);
    QWidget* pDockWidget = pDock->GetQWidget();
    EXPECT_EQ(pDockWidget->objectName(), QStringLiteral("MatrixToolbarWindow"));
    EXPECT_EQ(pDockWidget->windowTitle(), QStringLiteral("Tool Matrix"));
    EXPECT_EQ(m_pMainWindow->DockWidgetArea(pDock), int(Qt::RightDockWidgetArea));
    auto* pQtDock = qobject_cast<QDockWidget*>(pDockWidget);
    ASSERT_NE(pQtDock, nullptr);
    EXPECT_EQ(pQtDock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    m_pMainWindow->show();
    EXPECT_FALSE(pDockWidget->isVisible());
    m_pMainWindow->ShowMatrixToolbarWindow(true);
    EXPECT_TRUE(pDockWidget->isVisible());
    EXPECT_TRUE(pMatrix->isVisible());
    // Docked, it goes with the window anyway; floating, it is a window the
    // application hides itself.
    m_pMainWindow->hideApplicationWindows(true);
    EXPECT_TRUE(pDockWidget->isVisible());
    m_pMainWindow->hideApplicationWindows(false);
    pQtDock->setFloating(true);
    m_pMainWindow->hideApplicationWindows(true);
    EXPECT_FALSE(pDockWidget->isVisible());
    m_pMainWindow->hideApplicationWindows(false);
    EXPECT_TRUE(pDockWidget->isVisible());

    m_pMainWindow->ShowMatrixToolbarWindow(false);
    EXPECT_FALSE(pDockWidget->isVisible());
    m_pMainWindow->hideApplicationWindows(true);
    m_pMainWindow->hideApplicationWindows(false);
    EXPECT_FALSE(pDockWidget->isVisible()) << "only what the hide took is given back";
    m_pMainWindow->hide();
}
