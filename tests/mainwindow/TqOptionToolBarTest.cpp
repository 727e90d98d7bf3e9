#include "support/TqCommandWindowFixture.h"
#include "support/TqScopedTestCustomization.h"
#include "support/TqTestInputAnswers.h"

#include <commands/TqCommandLine.h>
#include <commands/TqCommandWindow.h>
#include <commands/TqSendCommand.h>
#include <mainwindow/TqDockWidgetImpl.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqOptionToolBar.h>

#include <kernel/TqHelp.h>
#include <kernel/TqHelpMacNative.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqUI.h>
#include <kernel/TqUtils.h>

#include <kit/OdDbUserIO.h>
#include <kit/OdEdKeyword.h>

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// What the bar shows at one moment.
struct BarState
{
    QStringList buttons;        // the option buttons on screen, in order
    int options = 0;            // the options the bar holds, shown or not
    bool bLabel = false;        // "No command options available" on screen
    int dockMinimumWidth = -1;
    int barWidth = -1;          // the bar's size-hint width
};

// The program's main window, shown, over one drawing, with a user-interface
// manager registered and the test's command ASK: it asks "Choose" with the
// options Yes, No and Maybe, then "Name" without options, and writes down
// the option chosen and the name given.
class TqOptionToolBarTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        // The prompts reach the command window, as the program's hub sends them.
        m_hub.m_bToCommandWindow = true;
        m_pCustomization = std::make_unique<TqScopedTestCustomization>();
        CTqLoggedCommand* pAsk = AddProgramCommand(L"_ASK", L"ASK");
        pAsk->m_onRun = [this] { Ask(); };
        ShowWindow();
    }
    void TearDown() override
    {
        m_pMainWindow->hide();
        m_pCustomization.reset();
        TqCommandWindowFixture::TearDown();
    }

    void ShowWindow()
    {
        m_pMainWindow->resize(1000, 700);
        m_pMainWindow->show();
        m_pMainWindow->SetInitialized(true);
        m_pMainWindow->ShowCommandWindow(true);
        m_pMainWindow->ShowOptionToolbar(true);
        QCoreApplication::processEvents();
    }

    void Ask()
    {
        auto* pIO = dynamic_cast<OdDbUserIO*>(m_pDocument->userIO());
        ASSERT_NE(pIO, nullptr);
        try {
            pIO->getKeyword(L"Choose", L"Yes No Maybe", -1, 0, nullptr);
            m_chosen = QStringLiteral("no keyword");
        } catch (const OdEdKeyword& keyword) {
            m_chosen = QStringLiteral("%1 %2").arg(keyword.keywordIndex()).arg(
                keyword.keyword().toQString());
        }
        m_name = pIO->getString(L"Name", 0, L"", L"", nullptr).toQString();
    }

    CTqOptionToolBar* Bar() const { return m_pMainWindow->GetOptionToolBar(); }
    CTqDockWidgetImpl* Dock() const
    {
        return m_pMainWindow->GetDockWidgetByInternalWidget(Bar());
    }
    BarState State() const
    {
        BarState state;
        state.options = Bar()->GetOptionsToolBar()->actions().size();
        for (QAction* pAction : Bar()->GetOptionsToolBar()->actions()) {
            QWidget* pButton = Bar()->GetOptionsToolBar()->widgetForAction(pAction);
            if (pButton && pButton->isVisible())
                state.buttons << pAction->text();
        }
        state.bLabel = Bar()->GetNoOptionsLabel() && Bar()->GetNoOptionsLabel()->isVisible();
        if (CTqDockWidgetImpl* pDock = Dock())
            state.dockMinimumWidth = pDock->GetQWidget()->minimumWidth();
        state.barWidth = Bar()->sizeHint().width();
        return state;
    }
    // The width the dock needs for the label: its margins and the help
    // button beside it.
    int LabelWidth() const
    {
        QToolBar* pToolBar = Bar()->GetToolBar();
        return Bar()->GetNoOptionsLabel()->sizeHint().width() + 20
               + pToolBar->actionGeometry(Bar()->GetHelpAction()).width();
    }
    void Type(const char* text)
    {
        QTest::keyClicks(m_pLine, text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pLine, &press);
    }
    void ClickOption(const QString& text)
    {
        for (QAction* pAction : Bar()->GetOptionsToolBar()->actions()) {
            if (pAction->text() == text) {
                QWidget* pButton = Bar()->GetOptionsToolBar()->widgetForAction(pAction);
                ASSERT_NE(pButton, nullptr);
                QTest::mouseClick(pButton, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no option " << text.toStdString();
        // The prompt is cancelled, so the test goes on.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pLine, &escape);
    }
    // Runs ASK; atChoose and atName are what the user does at its prompts.
    void RunAsk(std::function<void()> atChoose, std::function<void()> atName)
    {
        CTqTestInputAnswers::Answer("choose", [atChoose](CTqDocument*) { atChoose(); });
        CTqTestInputAnswers::Answer("name", [atName](CTqDocument*) { atName(); });
        Type("ASK");
        CTqTestInputAnswers::ExpectAllAnswersUsed();
    }

    std::unique_ptr<TqScopedTestCustomization> m_pCustomization;
    QString m_chosen;
    QString m_name;
};

} // namespace

// Through a real prompt: the options show as buttons and no label, a click
// answers the prompt with its option, and a prompt without options, and the
// idle prompt after it, show the label alone, the dock wide enough for it.
TEST_F(TqOptionToolBarTest, TheOptionsOfThePromptAreButtonsThatAnswerIt)
{
    ASSERT_NE(Dock(), nullptr);
    ASSERT_FALSE(Bar()->IsStandAlone());
    BarState atChoose;
    BarState atName;
    RunAsk(
        [&] {
            atChoose = State();
            ClickOption(QStringLiteral("No"));
        },
        [&] {
            atName = State();
            Type("Ann");
        });

    EXPECT_EQ(atChoose.buttons, QStringList({"Yes", "No", "Maybe"}));
    EXPECT_FALSE(atChoose.bLabel);
    EXPECT_EQ(atChoose.dockMinimumWidth, atChoose.barWidth);
    EXPECT_EQ(m_chosen, QStringLiteral("1 _No"));
    EXPECT_EQ(m_name, QStringLiteral("Ann"));

    EXPECT_TRUE(atName.buttons.isEmpty());
    EXPECT_TRUE(atName.bLabel);
    EXPECT_EQ(atName.dockMinimumWidth, LabelWidth());
    const BarState idle = State();
    EXPECT_TRUE(idle.buttons.isEmpty());
    EXPECT_TRUE(idle.bLabel);
    EXPECT_EQ(Bar()->GetNoOptionsLabel()->text(), QStringLiteral("No command options available"));
    EXPECT_EQ(LineText(), QStringLiteral("Command: "));
}

// A bar that is not on screen is left alone by the prompts; showing it
// takes the options of the prompt asked then.
TEST_F(TqOptionToolBarTest, AHiddenBarIsRebuiltWhenShown)
{
    BarState hidden;
    BarState shown;
    m_pMainWindow->ShowOptionToolbar(false);
    RunAsk(
        [&] {
            hidden = State();
            m_pMainWindow->ShowOptionToolbar(true);
            // The tool bar lays its buttons out from the event queue.
            QCoreApplication::processEvents();
            shown = State();
            ClickOption(QStringLiteral("Maybe"));
        },
        [&] { Type("Bo"); });

    EXPECT_EQ(hidden.options, 0) << "the idle prompt's state stays";
    EXPECT_EQ(shown.buttons, QStringList({"Yes", "No", "Maybe"}));
    EXPECT_FALSE(shown.bLabel);
    EXPECT_EQ(m_chosen, QStringLiteral("2 _Maybe"));
}

// While the drawing's output is postponed (a script runs) the prompts do
// not rebuild the bar: it keeps the options it had.
TEST_F(TqOptionToolBarTest, PostponedOutputLeavesTheBarAlone)
{
    BarState atName;
    RunAsk(
        [&] {
            m_pWindow->EnablePostponedOutput(true);
            ClickOption(QStringLiteral("Yes"));
        },
        [&] {
            atName = State();
            m_pWindow->EnablePostponedOutput(false);
            Type("Cy");
        });
    EXPECT_EQ(atName.options, 3);
    EXPECT_EQ(m_chosen, QStringLiteral("0 _Yes"));
    EXPECT_EQ(m_name, QStringLiteral("Cy"));
    EXPECT_EQ(State().options, 0) << "the idle prompt, no longer postponed";
}

// Floating the dock holds the bar to its height and the dock to at most 50;
// docking it again lifts both limits. At the left or right edge both tool
// bars stand, at the top or bottom they lie.
TEST_F(TqOptionToolBarTest, TheBarFollowsItsDock)
{
    CTqDockWidgetImpl* pDock = Dock();
    ASSERT_NE(pDock, nullptr);
    auto* pDockWidget = qobject_cast<QDockWidget*>(pDock->GetQWidget());
    ASSERT_NE(pDockWidget, nullptr);
    ASSERT_GT(Bar()->GetBarHeight(), 0);

    // The palette applies the limits it holds back while it floats or docks
    // once the event queue has run; a dock's own layout then keeps it
    // within its content's limits, so the floating dock ends no higher than
    // the bar allows, never above 50.
    pDockWidget->setFloating(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(Bar()->maximumHeight(), Bar()->GetBarHeight());
    EXPECT_LE(pDockWidget->maximumHeight(), 50);
    EXPECT_GE(pDockWidget->maximumHeight(), Bar()->GetBarHeight());
    EXPECT_EQ(pDockWidget->minimumSize(), QSize(LabelWidth(), 30));
    EXPECT_EQ(Bar()->GetNoOptionsLabel()->pos(), QPoint(10, 0));
    pDockWidget->setFloating(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(Bar()->maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_GT(pDockWidget->maximumHeight(), 50);

    pDockWidget->setAllowedAreas(Qt::AllDockWidgetAreas);
    const struct
    {
        Qt::DockWidgetArea area;
        Qt::Orientation orientation;
    } rows[] = {
        {Qt::LeftDockWidgetArea, Qt::Vertical},
        {Qt::TopDockWidgetArea, Qt::Horizontal},
        {Qt::RightDockWidgetArea, Qt::Vertical},
        {Qt::BottomDockWidgetArea, Qt::Horizontal},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.area));
        m_pMainWindow->addDockWidget(row.area, pDockWidget);
        EXPECT_EQ(Bar()->GetToolBar()->orientation(), row.orientation);
        EXPECT_EQ(Bar()->GetOptionsToolBar()->orientation(), row.orientation);
    }
}

// The help button opens the bar's topic of the current profile's help file,
// with no parent; its picture is the kernel's help icon once shown.
TEST_F(TqOptionToolBarTest, HelpOpensTheBarsTopic)
{
    const CTqString helpFile(L"/opt/program/Help/program.chm");
    m_profiles.m_aliasProfile.m_files.SetHelpFile(helpFile);
    CTqHelp::ClearRequests();
    std::vector<int> opened;
    const NTqHelpMacNative::HelpOpener previous =
        NTqHelpMacNative::SetHelpOpener([&opened](int topic, bool) {
            opened.push_back(topic);
            return true;
        });
    QWidget* pButton = Bar()->GetToolBar()->widgetForAction(Bar()->GetHelpAction());
    ASSERT_NE(pButton, nullptr);
    QTest::mouseClick(pButton, Qt::LeftButton);
    NTqHelpMacNative::SetHelpOpener(previous);

    ASSERT_EQ(CTqHelp::GetRequests().size(), 1u);
    const CTqHelp::Request& request = CTqHelp::GetRequests().front();
    EXPECT_EQ(request.file, m_profiles.m_aliasProfile.m_files.GetHelpFile());
    EXPECT_FALSE(request.file.isEmpty());
    EXPECT_EQ(request.topic, 3082);
    EXPECT_EQ(request.pParent, nullptr);
    EXPECT_EQ(request.flags, 16);
    EXPECT_EQ(opened, std::vector<int>({3082}));
    CTqHelp::ClearRequests();

    EXPECT_EQ(Bar()->GetHelpAction()->icon().pixmap(16, 16).toImage(),
              CTqUtils::GetIcon(11, true, false).pixmap(16, 16).toImage());
}

// The bar made before the window shows carries the program's own help
// picture, and the manager answers no options while nothing is asked.
TEST_F(TqOptionToolBarTest, ANewBarHasTheHelpPictureAndNoOptionsAtTheIdlePrompt)
{
    CTqOptionToolBar bar;
    EXPECT_TRUE(bar.IsStandAlone());
    EXPECT_EQ(bar.GetNoOptionsLabel(), nullptr);
    EXPECT_FALSE(bar.GetHelpAction()->icon().isNull());
    EXPECT_EQ(QPixmap(QStringLiteral(":/images/small_icons/command/help.png")).size(),
              QSize(16, 16));
    ASSERT_EQ(bar.GetToolBar()->actions().size(), 2);
    EXPECT_EQ(bar.GetToolBar()->actions().last(), bar.GetHelpAction());
    EXPECT_EQ(bar.GetToolBar()->iconSize(), QSize(16, 16));
    bar.SetDockWidget(nullptr);
    EXPECT_TRUE(bar.IsStandAlone());

    QList<QAction*> actions;
    EXPECT_FALSE(GetTqUI()->AddKeywords(actions, true));
    EXPECT_TRUE(actions.isEmpty());
}

// In options-bar mode 1 the bar floats in a window of its own: a prompt
// with options shows it sized to the bar, one without hides it.
class TqStandAloneOptionToolBarTest : public TqOptionToolBarTest
{
protected:
    void BeforeMainWindow() override
    {
        m_profiles.m_aliasProfile.m_preferences.Display()->SetOptionsToolbarMode(1);
    }
};

TEST_F(TqStandAloneOptionToolBarTest, TheWindowShowsOnlyWhileThePromptHasOptions)
{
    auto* pWindow = m_pMainWindow->findChild<QDockWidget*>(QStringLiteral("OptionsWidget"));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(Bar()->IsStandAlone());
    EXPECT_EQ(Bar()->parentWidget(), pWindow);
    for (const char* name : {"Ann", "Bo"}) {
        SCOPED_TRACE(name);
        bool bShownAtChoose = false;
        QSize minimum;
        QSize maximum;
        QSize hint;
        QStringList buttons;
        bool bShownAtName = true;
        RunAsk(
            [&] {
                bShownAtChoose = pWindow->isVisible();
                minimum = pWindow->minimumSize();
                maximum = pWindow->maximumSize();
                hint = Bar()->sizeHint();
                buttons = State().buttons;
                ClickOption(QStringLiteral("Yes"));
            },
            [&] {
                bShownAtName = pWindow->isVisible();
                Type(name);
            });
        EXPECT_TRUE(bShownAtChoose);
        EXPECT_EQ(minimum, hint);
        EXPECT_EQ(maximum, hint);
        EXPECT_EQ(buttons, QStringList({"Yes", "No", "Maybe"}));
        EXPECT_EQ(Bar()->GetOptionsToolBar()->orientation(), Qt::Vertical);
        EXPECT_FALSE(bShownAtName);
        EXPECT_FALSE(pWindow->isVisible());
        EXPECT_EQ(m_chosen, QStringLiteral("0 _Yes"));
        EXPECT_EQ(m_name, QString::fromLatin1(name));
    }
}
