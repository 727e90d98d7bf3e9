#include "support/TqScopedTestCustomization.h"

#include <mainwindow/TqFlyoutToolBar.h>
#include <mainwindow/TqFlyoutToolButton.h>

#include <kernel/TqMainFrame.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqUIGroup.h>
#include <kernel/TqUIToolbarItem.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStatusTipEvent>
#include <QTimerEvent>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// The strip as text: action texts, "|" for a separator and a nested strip
// in parentheses, so one string shows what was kept, left out and nested.
QString Describe(const CTqFlyoutToolBar* pStrip)
{
    QStringList parts;
    for (QAction* pAction : pStrip->actions()) {
        if (pAction->isSeparator()) {
            parts << QStringLiteral("|");
        } else if (auto* pNested =
                       qobject_cast<CTqFlyoutToolButton*>(pStrip->widgetForAction(pAction))) {
            parts << QStringLiteral("(") + Describe(pNested->flyoutToolBar()) + QStringLiteral(")");
        } else {
            parts << pAction->text();
        }
    }
    return parts.join(QLatin1Char(' '));
}

QAction* ActionNamed(const CTqFlyoutToolBar* pStrip, const QString& text)
{
    for (QAction* pAction : pStrip->actions()) {
        if (pAction->text() == text)
            return pAction;
    }
    return nullptr;
}

// The nested flyout button of a strip (the first one).
CTqFlyoutToolButton* NestedButton(const CTqFlyoutToolBar* pStrip)
{
    for (QAction* pAction : pStrip->actions()) {
        if (auto* pNested = qobject_cast<CTqFlyoutToolButton*>(pStrip->widgetForAction(pAction)))
            return pNested;
    }
    return nullptr;
}

// Where a popup moved to a point ends up, less that point: the platform
// may put a frame around it (the offscreen one does), which the strip's
// placement does not know of.
QPoint PopupFrameOffset()
{
    QWidget popup(nullptr, Qt::Popup);
    popup.resize(10, 10);
    popup.move(100, 100);
    popup.show();
    const QPoint offset = popup.pos() - QPoint(100, 100);
    popup.hide();
    return offset;
}

// Counts the times a flyout button's own empty menu opens; should it
// open, it closes again from its own event loop, so the fault shows as a
// count, not a hang.
void CountMenuShows(CTqFlyoutToolButton* pButton, int* pCount)
{
    QMenu* pMenu = pButton->menu();
    QObject::connect(pMenu, &QMenu::aboutToShow, pMenu, [pMenu, pCount]() {
        ++*pCount;
        QMetaObject::invokeMethod(pMenu, &QMenu::close, Qt::QueuedConnection);
    });
}

QPoint CentreOf(const QWidget* pWidget)
{
    return pWidget->mapToGlobal(pWidget->rect().center());
}

// A mouse event at a global point, delivered to pReceiver as Qt delivers
// it while a popup holds the mouse: to the popup, in its coordinates.
// (Offscreen, no real pointer moves, so the events are sent by hand.)
void SendMouse(QWidget* pReceiver, QEvent::Type type, const QPoint& global)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const QPoint local = pReceiver->mapFromGlobal(global);
    QMouseEvent event(type, local, pReceiver->window()->mapFromGlobal(global), global, button,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(pReceiver, &event);
}

// Counts the triggers of every action it watches.
class TriggerCount
{
public:
    void Watch(QAction* pAction)
    {
        QObject::connect(pAction, &QAction::triggered, &m_context,
                         [this, pAction]() { ++m_counts[pAction->text()]; });
    }
    std::map<QString, int> Counts() const { return m_counts; }

private:
    QObject m_context;
    std::map<QString, int> m_counts;
};

// Counts the enter and leave events a widget gets.
class HoverCount : public QObject
{
public:
    explicit HoverCount(QObject* pWatched) { pWatched->installEventFilter(this); }
    int m_nEnter = 0;
    int m_nLeave = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Enter)
            ++m_nEnter;
        else if (pEvent->type() == QEvent::Leave)
            ++m_nLeave;
        return false;
    }
};

// A style whose tool buttons pop up after the given delay.
class PopupDelayStyle : public QProxyStyle
{
public:
    explicit PopupDelayStyle(int delay) : m_nDelay(delay) {}
    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturn) const override
    {
        if (hint == QStyle::SH_ToolButton_PopupDelay)
            return m_nDelay;
        return QProxyStyle::styleHint(hint, pOption, pWidget, pReturn);
    }

private:
    int m_nDelay;
};

class RecordingStatusBar : public CTqStatusBar
{
public:
    CTqString GetText(bool bMain) const override { return bMain ? m_main : CTqString(); }
    void SetText(const CTqString& text, bool bMain) override
    {
        if (bMain)
            m_main = text;
    }
    QWidget* GetQWidget() override { return nullptr; }
    void StartProgressor(const CTqString&) override {}
    void MeterProgress(double) override {}
    void StopProgressor() override {}
    void OnORTHOButton(bool) override {}

    CTqString m_main;
};

// A plain main window that is also the kernel's main frame, with a status
// bar that keeps its main text.
class StatusFrame : public QMainWindow, public CTqMainFrame
{
public:
    CTqStatusBar* GetStatusBar() override { return &m_statusBar; }
    QWidget* GetQWidget() override { return this; }

    RecordingStatusBar m_statusBar;
};

// A hand-made customisation: the group "Main" (the base group) and the
// group "Extra", toolbars told apart by the name of their first button.
class TqFlyoutToolButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pMain = m_customization.AddGroup(L"Main");
        m_pExtra = m_customization.AddGroup(L"Extra");
        m_pHost = m_customization.AddToolbar(m_pMain, L"TB_HOST", L"Host");
        m_pExtraHost = m_customization.AddToolbar(m_pExtra, L"TB_EXTRAHOST", L"Extra host");
    }

    CTqUIToolbarItem* Toolbar(CTqUIGroup* pGroup, const CTqString& uid, const QString& firstButton,
                              const QStringList& aliases = {})
    {
        CTqUIToolbarItem* pToolbar = m_customization.AddToolbar(pGroup, uid, uid);
        m_customization.AddButton(pToolbar, CTqString(firstButton),
                                  CTqString(QStringLiteral("ID_") + firstButton));
        if (!aliases.isEmpty())
            m_customization.SetAliases(pToolbar, aliases);
        return pToolbar;
    }

    std::unique_ptr<CTqFlyoutToolButton> Button(CTqUIToolbarItem* pHost, const CTqString& id,
                                                QWidget* pParent = nullptr)
    {
        return std::make_unique<CTqFlyoutToolButton>(m_customization.AddFlyout(pHost, id),
                                                     pParent);
    }

    TqScopedTestCustomization m_customization;
    CTqUIGroup* m_pMain = nullptr;
    CTqUIGroup* m_pExtra = nullptr;
    CTqUIToolbarItem* m_pHost = nullptr;        // a toolbar of Main
    CTqUIToolbarItem* m_pExtraHost = nullptr;   // a toolbar of Extra
};

// The gesture fixture: a main window with a top toolbar whose flyout
// button opens "Draw" (Line, Move, a flyout to "Curves": Circle, Arc).
class TqFlyoutGestureTest : public TqFlyoutToolButtonTest
{
protected:
    void SetUp() override
    {
        TqFlyoutToolButtonTest::SetUp();
        CTqUIToolbarItem* pDraw = m_customization.AddToolbar(m_pMain, L"TB_DRAW", L"Draw");
        m_customization.AddButton(pDraw, L"Line", L"ID_Line", L"_LINE ");
        m_customization.AddButton(pDraw, L"Move", L"ID_Move", L"_MOVE ");
        m_customization.AddFlyout(pDraw, L"TB_CURVES");
        CTqUIToolbarItem* pCurves = m_customization.AddToolbar(m_pMain, L"TB_CURVES", L"Curves");
        m_customization.AddButton(pCurves, L"Circle", L"ID_Circle", L"_CIRCLE ");
        m_customization.AddButton(pCurves, L"Arc", L"ID_Arc", L"_ARC ");

        m_pToolBar = m_window.addToolBar(QStringLiteral("host"));
        m_pButton = new CTqFlyoutToolButton(m_customization.AddFlyout(m_pHost, L"TB_DRAW"),
                                            m_pToolBar);
        m_pToolBar->addWidget(m_pButton);
        m_pButton->setPopupMode(QToolButton::InstantPopup);
        m_window.resize(400, 300);
        m_window.show();

        m_pStrip = m_pButton->flyoutToolBar();
        ASSERT_NE(m_pStrip, nullptr);
        m_pNested = NestedButton(m_pStrip);
        ASSERT_NE(m_pNested, nullptr);
        CountMenuShows(m_pButton, &m_nMenuShown);
        CountMenuShows(m_pNested, &m_nMenuShown);
        for (QAction* pAction : m_pStrip->actions())
            m_triggers.Watch(pAction);
        for (QAction* pAction : m_pNested->flyoutToolBar()->actions())
            m_triggers.Watch(pAction);
    }

    void TearDown() override { EXPECT_EQ(m_nMenuShown, 0) << "only the strips pop up"; }

    QAction* Action(const QString& text) const
    {
        QAction* pAction = ActionNamed(m_pStrip, text);
        return pAction ? pAction : ActionNamed(m_pNested->flyoutToolBar(), text);
    }
    QWidget* Shower(const QString& text) const
    {
        QWidget* pWidget = m_pStrip->widgetForAction(Action(text));
        return pWidget ? pWidget : m_pNested->flyoutToolBar()->widgetForAction(Action(text));
    }

    void Press() { SendMouse(m_pButton, QEvent::MouseButtonPress, CentreOf(m_pButton)); }

    StatusFrame m_window;
    QToolBar* m_pToolBar = nullptr;
    CTqFlyoutToolButton* m_pButton = nullptr;
    CTqFlyoutToolBar* m_pStrip = nullptr;
    CTqFlyoutToolButton* m_pNested = nullptr;
    TriggerCount m_triggers;
    int m_nMenuShown = 0;
};

} // namespace

// Which toolbar a flyout id opens: "GROUP.name" in that group by alias,
// then by identifier; otherwise the whole id, first as an identifier in
// the flyout's own group, then by alias and identifier in every group in
// order. Each toolbar is named by its first button.
TEST_F(TqFlyoutToolButtonTest, FlyoutIdFindsItsToolbar)
{
    Toolbar(m_pExtra, L"TB_UID", "ExtraByUid");
    Toolbar(m_pExtra, L"dup", "ExtraDupUid");
    Toolbar(m_pExtra, L"TB_ALIASED", "ExtraDupAlias", {"dup", "nick"});
    Toolbar(m_pMain, L"Extra.zz", "MainWholeDotted");
    Toolbar(m_pMain, L".x", "MainDotFirst");
    Toolbar(m_pMain, L"TB_MAINSHARED", "MainAliasShared", {"shared"});
    Toolbar(m_pExtra, L"shared", "ExtraUidShared");
    Toolbar(m_pMain, L"TB_ORDER1", "MainOrder", {"order"});
    Toolbar(m_pExtra, L"TB_ORDER2", "ExtraOrder", {"order"});
    Toolbar(m_pMain, L"inmain", "MainUidOnly");
    CTqUIToolbarItem* pOld = Toolbar(m_pMain, L"TB_OLD", "Old");
    m_customization.SetObsolete(pOld, true);

    struct Case
    {
        const char* what;
        bool bHostInExtra;
        const wchar_t* id;
        QString found;   // empty: no strip
    } const cases[] = {
        {"group and alias", false, L"Extra.nick", "ExtraDupAlias"},
        {"group and identifier", false, L"Extra.TB_UID", "ExtraByUid"},
        {"alias before identifier in the named group", false, L"Extra.dup", "ExtraDupAlias"},
        {"unknown group: the whole id", false, L"Nowhere.TB_UID", ""},
        {"nothing in the group: the whole id", false, L"Extra.zz", "MainWholeDotted"},
        {"a leading dot is part of the id", false, L".x", "MainDotFirst"},
        {"own group's identifier before an earlier group's alias", true, L"shared",
         "ExtraUidShared"},
        {"groups in order", true, L"order", "MainOrder"},
        {"another group's identifier", true, L"inmain", "MainUidOnly"},
        {"identifiers are exact", false, L"tb_uid", ""},
        {"obsolete toolbar", false, L"TB_OLD", ""},
        {"unknown", false, L"TB_NONE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pButton = Button(c.bHostInExtra ? m_pExtraHost : m_pHost, c.id);
        if (c.found.isEmpty()) {
            EXPECT_FALSE(pButton->hasFlyoutToolbar());
            EXPECT_EQ(pButton->menu(), nullptr);
            EXPECT_EQ(pButton->defaultAction(), nullptr);
            continue;
        }
        ASSERT_TRUE(pButton->hasFlyoutToolbar());
        EXPECT_NE(pButton->menu(), nullptr);
        ASSERT_NE(pButton->defaultAction(), nullptr);
        EXPECT_EQ(pButton->defaultAction()->text(), c.found);
    }
}

// The strip holds the referred toolbar's commands and separators; controls,
// entries with nothing to run, flyouts without a toolbar and flyouts back
// to a toolbar open above (itself or an ancestor) are left out, so nesting
// ends. Its first command is the button's until another is picked.
TEST_F(TqFlyoutToolButtonTest, StripShowsTheToolbarWithoutLoops)
{
    CTqUIToolbarItem* pTools = m_customization.AddToolbar(m_pMain, L"TB_TOOLS", L"Tools");
    m_customization.AddSeparator(pTools);
    m_customization.AddControl(pTools, L"Layer", L"ID_Layer");
    m_customization.AddButton(pTools, L"Line", L"ID_Line");
    m_customization.AddBareButton(pTools, L"Nothing");
    m_customization.AddFlyout(pTools, L"TB_TOOLS");
    m_customization.AddFlyout(pTools, L"TB_NONE");
    m_customization.AddFlyout(pTools, L"TB_MORE");
    m_customization.AddSeparator(pTools);
    m_customization.AddButton(pTools, L"Erase", L"ID_Erase");

    CTqUIToolbarItem* pMore = m_customization.AddToolbar(m_pMain, L"TB_MORE", L"More");
    m_customization.AddFlyout(pMore, L"TB_LAST");
    m_customization.AddButton(pMore, L"Circle", L"ID_Circle");
    m_customization.AddFlyout(pMore, L"TB_TOOLS");

    CTqUIToolbarItem* pLast = m_customization.AddToolbar(m_pMain, L"TB_LAST", L"Last");
    m_customization.AddButton(pLast, L"Arc", L"ID_Arc");
    m_customization.AddFlyout(pLast, L"TB_MORE");
    m_customization.AddFlyout(pLast, L"TB_TOOLS");

    auto pButton = Button(m_pHost, L"TB_TOOLS");
    ASSERT_TRUE(pButton->hasFlyoutToolbar());
    EXPECT_EQ(Describe(pButton->flyoutToolBar()), QStringLiteral("| Line ((Arc) Circle) | Erase"));
    ASSERT_NE(pButton->defaultAction(), nullptr);
    EXPECT_EQ(pButton->defaultAction()->text(), QStringLiteral("Line"));

    CTqFlyoutToolButton* pMoreButton = NestedButton(pButton->flyoutToolBar());
    ASSERT_NE(pMoreButton, nullptr);
    ASSERT_NE(pMoreButton->defaultAction(), nullptr);
    EXPECT_EQ(pMoreButton->defaultAction()->text(), QStringLiteral("Circle"))
        << "a nested flyout is no command of its own";
    EXPECT_TRUE(pMoreButton->isAlreadyReferenced(L"TB_TOOLS"));
    EXPECT_TRUE(pMoreButton->isAlreadyReferenced(L"TB_MORE"));
    EXPECT_FALSE(pMoreButton->isAlreadyReferenced(L"TB_LAST"));
    EXPECT_EQ(pButton->flyoutToolBar()->objectName(), QStringLiteral("flyoutToolbar"));
    EXPECT_TRUE(pButton->flyoutToolBar()->windowFlags() & Qt::Popup);
    EXPECT_FALSE(pButton->flyoutToolBar()->isVisible());
}

// An entry's own action is shown as it is and stays its maker's: the strip
// neither takes it over nor hands the entry another, and deleting the
// button (even in the middle of a gesture, with the action chosen) leaves
// it alive. The actions made for the strip, and the empty menu, go with
// the button.
TEST_F(TqFlyoutToolButtonTest, SharedActionsOutliveTheButton)
{
    CTqUIToolbarItem* pTools = m_customization.AddToolbar(m_pMain, L"TB_TOOLS", L"Tools");
    CTqUIToolbarItem* pShared = m_customization.AddButton(pTools, L"Shared", L"ID_Shared");
    m_customization.AddButton(pTools, L"Made", L"ID_Made");
    QToolBar owner;
    auto* pOwn = new QAction(QStringLiteral("Owned elsewhere"), &owner);
    owner.addAction(pOwn);
    pShared->SetAction(pOwn);

    auto pButton = Button(m_pHost, L"TB_TOOLS");
    CTqFlyoutToolBar* pStrip = pButton->flyoutToolBar();
    ASSERT_NE(pStrip, nullptr);
    EXPECT_EQ(Describe(pStrip), QStringLiteral("Owned elsewhere Made"));
    EXPECT_EQ(pOwn->parent(), &owner);
    EXPECT_EQ(pShared->GetAction(), pOwn);
    EXPECT_EQ(pButton->defaultAction(), pOwn);

    QPointer<QAction> pMade = ActionNamed(pStrip, QStringLiteral("Made"));
    ASSERT_FALSE(pMade.isNull());
    EXPECT_EQ(pMade->parent(), pStrip);
    QPointer<QMenu> pMenu = pButton->menu();
    ASSERT_FALSE(pMenu.isNull());
    EXPECT_TRUE(pMenu->actions().isEmpty());

    pStrip->setChosenAction(pOwn);
    pButton.reset();
    EXPECT_TRUE(pMade.isNull());
    EXPECT_TRUE(pMenu.isNull());
    ASSERT_EQ(pShared->GetAction(), pOwn);
    EXPECT_TRUE(owner.actions().contains(pOwn));
}

// A press opens the strip at once with no popup delay or in instant mode,
// later (the press timer) in delayed mode, never in menu-button mode; no
// other timer opens it, and the button's own empty menu never pops up.
TEST_F(TqFlyoutToolButtonTest, PressOpensTheStripByPopupMode)
{
    Toolbar(m_pMain, L"TB_TOOLS", "Line");
    struct Case
    {
        const char* what;
        QToolButton::ToolButtonPopupMode mode;
        int delay;
        bool bOpensAtOnce;
    } const cases[] = {
        {"delayed", QToolButton::DelayedPopup, 600, false},
        {"delayed without delay", QToolButton::DelayedPopup, 0, true},
        {"instant", QToolButton::InstantPopup, 600, true},
        {"menu button", QToolButton::MenuButtonPopup, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupDelayStyle style(c.delay);
        QWidget parent;
        auto pButton = Button(m_pHost, L"TB_TOOLS", &parent);
        pButton->setStyle(&style);
        pButton->setPopupMode(c.mode);
        parent.show();
        int menuShown = 0;
        CountMenuShows(pButton.get(), &menuShown);

        SendMouse(pButton.get(), QEvent::MouseButtonPress, CentreOf(pButton.get()));
        EXPECT_EQ(pButton->flyoutToolBar()->isVisible(), c.bOpensAtOnce);
        EXPECT_EQ(QApplication::activePopupWidget(),
                  c.bOpensAtOnce ? static_cast<QWidget*>(pButton->flyoutToolBar()) : nullptr)
            << "only the strip pops up";
        QTimerEvent foreign(987654);
        QCoreApplication::sendEvent(pButton.get(), &foreign);
        EXPECT_EQ(pButton->flyoutToolBar()->isVisible(), c.bOpensAtOnce);
        EXPECT_EQ(menuShown, 0);
        pButton->flyoutToolBar()->hide();
        pButton->setStyle(nullptr);
    }
}

// Where the strip opens: away from the window edge of the button's
// toolbar, across the toolbar's orientation.
TEST_F(TqFlyoutToolButtonTest, StripOpensAwayFromTheToolbarsEdge)
{
    Toolbar(m_pMain, L"TB_TOOLS", "Line");
    m_customization.AddButton(m_customization.AddToolbar(m_pMain, L"TB_SPARE", L"Spare"), L"x",
                              L"ID_x");
    struct Case
    {
        const char* what;
        Qt::ToolBarArea area;   // NoToolBarArea: the button is on no toolbar
        Qt::Orientation strip;
        QPoint (*expected)(const QRect& button, const QSize& strip);
    } const cases[] = {
        {"top: below", Qt::TopToolBarArea, Qt::Vertical,
         [](const QRect& b, const QSize&) { return b.topLeft() + QPoint(0, b.height()); }},
        {"bottom: above", Qt::BottomToolBarArea, Qt::Vertical,
         [](const QRect& b, const QSize& s) { return b.topLeft() - QPoint(0, s.height()); }},
        {"right: to the left", Qt::RightToolBarArea, Qt::Horizontal,
         [](const QRect& b, const QSize& s) { return b.topLeft() - QPoint(s.width(), 0); }},
        {"left: to the right", Qt::LeftToolBarArea, Qt::Horizontal,
         [](const QRect& b, const QSize&) { return b.topLeft() + QPoint(b.width(), 0); }},
        {"on no toolbar: below", Qt::NoToolBarArea, Qt::Vertical,
         [](const QRect& b, const QSize&) { return b.topLeft() + QPoint(0, b.height()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        window.resize(500, 400);
        QWidget* pHolder = window.centralWidget();
        if (c.area != Qt::NoToolBarArea) {
            auto* pToolBar = new QToolBar;
            window.addToolBar(c.area, pToolBar);
            pHolder = pToolBar;
        }
        auto* pButton = new CTqFlyoutToolButton(m_customization.AddFlyout(m_pHost, L"TB_TOOLS"),
                                                pHolder);
        if (auto* pToolBar = qobject_cast<QToolBar*>(pHolder))
            pToolBar->addWidget(pButton);
        window.show();

        pButton->showMenu();
        CTqFlyoutToolBar* pStrip = pButton->flyoutToolBar();
        ASSERT_TRUE(pStrip->isVisible());
        EXPECT_EQ(pStrip->orientation(), c.strip);
        const QRect button(pButton->mapToGlobal(QPoint(0, 0)), pButton->size());
        EXPECT_EQ(pStrip->pos(), c.expected(button, pStrip->size()) + PopupFrameOffset());
        pButton->hideMenu();
        EXPECT_TRUE(pStrip->isVisible()) << "the strip closes with the gesture only";
        pStrip->hide();
    }
}

// Released on the button without reaching the strip, the button runs its
// own command, once.
TEST_F(TqFlyoutGestureTest, ReleaseOnTheButtonRunsItsCommand)
{
    Press();
    ASSERT_TRUE(m_pStrip->isVisible());
    SendMouse(m_pStrip, QEvent::MouseButtonRelease, CentreOf(m_pButton));

    EXPECT_FALSE(m_pStrip->isVisible());
    EXPECT_EQ(m_triggers.Counts(), (std::map<QString, int>{{"Line", 1}}));
    EXPECT_EQ(m_pButton->defaultAction(), Action("Line"));
    EXPECT_FALSE(m_pButton->isDown());

    // A quick click in delayed mode never opens the strip and runs the
    // command too.
    m_pButton->setPopupMode(QToolButton::DelayedPopup);
    Press();
    EXPECT_FALSE(m_pStrip->isVisible());
    SendMouse(m_pButton, QEvent::MouseButtonRelease, CentreOf(m_pButton));
    EXPECT_EQ(m_triggers.Counts(), (std::map<QString, int>{{"Line", 2}}));
}

// Moving over the strip hovers one button at a time; the release runs the
// command under the mouse once, and it becomes the button's command.
TEST_F(TqFlyoutGestureTest, PickInTheStripRunsItAndBecomesTheDefault)
{
    HoverCount line(Shower("Line"));
    HoverCount move(Shower("Move"));
    Press();
    SendMouse(m_pStrip, QEvent::MouseMove, CentreOf(Shower("Line")));
    SendMouse(m_pStrip, QEvent::MouseMove, CentreOf(Shower("Line")));
    SendMouse(m_pStrip, QEvent::MouseMove, CentreOf(Shower("Move")));
    EXPECT_EQ(m_pStrip->hoveredChild(), Shower("Move"));
    EXPECT_EQ(line.m_nEnter, 1);
    EXPECT_EQ(line.m_nLeave, 1);
    EXPECT_EQ(move.m_nEnter, 1);
    EXPECT_EQ(move.m_nLeave, 0);

    SendMouse(m_pStrip, QEvent::MouseButtonRelease, CentreOf(Shower("Move")));
    EXPECT_EQ(move.m_nLeave, 1);
    EXPECT_FALSE(m_pStrip->isVisible());
    EXPECT_EQ(m_triggers.Counts(), (std::map<QString, int>{{"Move", 1}}));
    EXPECT_EQ(m_pButton->defaultAction(), Action("Move"));
    EXPECT_EQ(m_pStrip->chosenAction(), nullptr);
    EXPECT_EQ(m_pStrip->hoveredChild(), nullptr);

    // The next release on the button runs the new command.
    Press();
    SendMouse(m_pStrip, QEvent::MouseButtonRelease, CentreOf(m_pButton));
    EXPECT_EQ(m_triggers.Counts(), (std::map<QString, int>{{"Move", 2}}));
}

// Hovering a nested flyout opens its strip; a pick there runs once,
// through the outermost button, and becomes every button's command.
TEST_F(TqFlyoutGestureTest, PickInANestedStripRunsOnceThroughTheOuterButton)
{
    CTqFlyoutToolBar* pInner = m_pNested->flyoutToolBar();
    Press();
    SendMouse(m_pStrip, QEvent::MouseMove, CentreOf(m_pNested));
    ASSERT_TRUE(pInner->isVisible());
    // A strip is a toolbar too, though in no window's area: the nested
    // strip lies across it, to the right of its button.
    EXPECT_EQ(pInner->orientation(), Qt::Horizontal);
    EXPECT_EQ(pInner->pos(),
              m_pNested->mapToGlobal(QPoint(m_pNested->width(), 0)) + PopupFrameOffset());

    // The inner strip holds the mouse now. Back on its own button it stays
    // open; on another button of the outer strip it closes, and hovering
    // the nested button opens it again.
    SendMouse(pInner, QEvent::MouseMove, CentreOf(m_pNested));
    EXPECT_TRUE(pInner->isVisible());
    SendMouse(pInner, QEvent::MouseMove, CentreOf(Shower("Line")));
    EXPECT_FALSE(pInner->isVisible());
    SendMouse(m_pStrip, QEvent::MouseMove, CentreOf(Shower("Line")));
    SendMouse(m_pStrip, QEvent::MouseMove, CentreOf(m_pNested));
    ASSERT_TRUE(pInner->isVisible());
    SendMouse(pInner, QEvent::MouseMove, CentreOf(Shower("Arc")));
    SendMouse(pInner, QEvent::MouseButtonRelease, CentreOf(Shower("Arc")));

    EXPECT_FALSE(pInner->isVisible());
    EXPECT_FALSE(m_pStrip->isVisible());
    EXPECT_EQ(m_triggers.Counts(), (std::map<QString, int>{{"Arc", 1}}));
    EXPECT_EQ(m_pNested->defaultAction(), Action("Arc"));
    EXPECT_EQ(m_pButton->defaultAction(), Action("Arc"));
    EXPECT_EQ(m_pStrip->chosenAction(), nullptr);
    EXPECT_FALSE(m_pButton->isDown());
}

// Released outside the strips and the button, nothing is picked: the
// strips close and the button keeps its command.
TEST_F(TqFlyoutGestureTest, ReleaseOutsidePicksNothing)
{
    const QPoint outside = m_window.mapToGlobal(QPoint(390, 290));
    Press();
    SendMouse(m_pStrip, QEvent::MouseMove, CentreOf(Shower("Move")));
    SendMouse(m_pStrip, QEvent::MouseMove, outside);
    SendMouse(m_pStrip, QEvent::MouseButtonRelease, outside);
    EXPECT_FALSE(m_pStrip->isVisible());
    EXPECT_TRUE(m_triggers.Counts().empty());
    EXPECT_EQ(m_pButton->defaultAction(), Action("Line"));
    EXPECT_FALSE(m_pButton->isDown());

    // Likewise from a nested strip.
    Press();
    SendMouse(m_pStrip, QEvent::MouseMove, CentreOf(m_pNested));
    CTqFlyoutToolBar* pInner = m_pNested->flyoutToolBar();
    ASSERT_TRUE(pInner->isVisible());
    SendMouse(pInner, QEvent::MouseButtonRelease, outside);
    EXPECT_FALSE(pInner->isVisible());
    EXPECT_FALSE(m_pStrip->isVisible());
    EXPECT_TRUE(m_triggers.Counts().empty());
    EXPECT_EQ(m_pButton->defaultAction(), Action("Line"));
    EXPECT_EQ(m_pNested->defaultAction(), Action("Circle"));
}

// A strip's status tips reach the main frame's status bar (a strip is a
// window of its own, the main window never sees them); without a frame
// they are dropped.
TEST_F(TqFlyoutGestureTest, StatusTipsReachTheMainFramesStatusBar)
{
    QWidget* pPrevious = GetTqMainWindow();
    SetTqMainWindow(&m_window);
    QStatusTipEvent tip(QStringLiteral("Draws a line"));
    EXPECT_TRUE(QCoreApplication::sendEvent(m_pStrip, &tip));
    EXPECT_EQ(m_window.m_statusBar.m_main, CTqString(L"Draws a line"));

    SetTqMainWindow(nullptr);
    QStatusTipEvent lost(QStringLiteral("Draws a circle"));
    QCoreApplication::sendEvent(m_pStrip, &lost);
    EXPECT_FALSE(lost.isAccepted());
    EXPECT_EQ(m_window.m_statusBar.m_main, CTqString(L"Draws a line"));
    SetTqMainWindow(pPrevious);
}
