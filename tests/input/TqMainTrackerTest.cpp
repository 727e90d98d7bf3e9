#include "TqSelectionInputFixture.h"

#include "support/TqTestInputAnswers.h"

#include <input/TqMainSelectionSet.h>
#include <input/TqMainTracker.h>

#include <commands/TqBuiltInCommands.h>
#include <commandsbase/TqMouseWheelAccumulator.h>
#include <renderbase/TqGripPoint.h>
#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqSelectionSetImplPrivate.h>
#include <renderbase/TqViewWidget.h>

#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>

#include <kit/OdGsView.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

CTqHostAppServices* host()
{
    return GetTqSystemServices()->GetHostAppServices();
}

// The user-interface manager as the cursor tracker reaches it: the mouse
// calls are logged, the rest is not used here.
class CTqMouseLogUI : public CTqUI
{
public:
    bool HasWorkspace(const CTqString&) const override { return false; }
    bool HasCurrentWorkspace() const override { return false; }
    CTqString GetCurrentWorkspaceName() const override { return CTqString(); }
    void ResetWorkspace(const CTqString&) override {}
    void Load(CTqSettings*) override {}
    void Save(CTqSettings*) override {}
    void LoadToolBarLayout(CTqSettings*, const CTqString&) override {}
    void SaveToolBarLayout(CTqSettings*, const CTqString&) override {}
    void RestoreState() override {}
    void SaveState(CTqSettings*) override {}
    void TakeLayoutFromWorkspace() override {}
    void Update(bool) override {}
    void SetCleanScreenState(bool) override {}
    void CreateShortcutsForWidget(QWidget*) override {}
    CTqUIMenuItem* GetMenuSectionItem(int) const override { return nullptr; }
    void SetMenuSectionItem(int, CTqUIMenuItem*) override {}
    CTqUIMenuItem* FindMenuByAlias(const CTqString&) const override { return nullptr; }
    void PopupMenu(CTqUIMenuItem*, QWidget*, const QPoint&) override {}

    bool ProcessMouseClick(int button, int modifiers) override
    {
        m_log << QStringLiteral("ProcessMouseClick %1 %2").arg(button).arg(modifiers);
        return true;
    }
    bool ProcessDoubleClick(const CTqHitTestInfoImpl&) override
    {
        m_log << QStringLiteral("ProcessDoubleClick");
        return true;
    }
    bool DisplayContextMenu() override
    {
        m_log << QStringLiteral("DisplayContextMenu");
        return true;
    }

    QStringList m_log;
};

// A main frame whose command line holds text the user typed.
class CTqTypedLineFrame : public CTqMainFrame
{
public:
    CTqStatusBar* GetStatusBar() override { return nullptr; }
    QWidget* GetQWidget() override { return nullptr; }
    CTqString GetInput() const override { return CTqString(L"LINE"); }
};

// A send as text: items by type ("5005 ._MAINSELECT |5009 (5,0)") and the
// settings bytes set ("0 1 2 3 4 8").
QString Describe(const OdResBufPtr& pChain)
{
    QStringList items;
    for (const OdResBuf* pItem = pChain.get(); pItem; pItem = pItem->next()) {
        const int type = pItem->restype();
        switch (type) {
        case OdResBuf::kRtString:
            items << QStringLiteral("5005 ") + pItem->getString().toQString();
            break;
        case OdResBuf::kRtPoint3d:
            items << QStringLiteral("5009 (%1,%2)")
                         .arg(std::round(pItem->getPoint3d().x))
                         .arg(std::round(pItem->getPoint3d().y));
            break;
        case OdResBuf::kRtInt16:
            items << QStringLiteral("5003 %1").arg(pItem->getInt16());
            break;
        default:
            items << QString::number(type);
            break;
        }
    }
    return items.join(QLatin1Char('|'));
}

QString Bytes(const CTqMainTracker::ParserData& data)
{
    QStringList set;
    for (int byte = 0; byte < CTqMainTracker::ParserData::kByteCount; ++byte) {
        if (data.Get(static_cast<CTqMainTracker::ParserData::Byte>(byte)))
            set << QString::number(byte);
    }
    return set.join(QLatin1Char(' '));
}

// The drawing of the selection tests with its view; the document's cursor
// tracker sends into a log instead of running the commands, and the
// user-interface manager logs the mouse calls.
class TqMainTrackerTest : public TqSelectionInputFixture
{
protected:
    void SetUp() override
    {
        TqSelectionInputFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_saved = {host()->getSHORTCUTMENU(), host()->getMBUTTONPAN(), host()->getZOOMFACTOR(),
                   host()->getZOOMWHEEL()};
        m_pTracker = m_pDocument->GetMainTracker();
        ASSERT_TRUE(m_pDocument->GetTqUserIOImpl()->HasTracker(m_pTracker));
        SetTqUI(&m_ui);
        // The commands the clicks send, run for real where no sink is set.
        TqRegisterBuiltInCommands();
    }

    void TearDown() override
    {
        TqUnregisterBuiltInCommands();
        SetTqUI(nullptr);
        m_hub.m_pMainFrame = nullptr;
        if (m_pTracker)
            m_pTracker->SetSendSink(nullptr);
        host()->setSHORTCUTMENU(m_saved[0]);
        host()->setMBUTTONPAN(m_saved[1]);
        host()->setZOOMFACTOR(m_saved[2]);
        host()->setZOOMWHEEL(m_saved[3]);
        TqSelectionInputFixture::TearDown();
    }

    void RecordSends()
    {
        m_pTracker->SetSendSink([this](CTqDocument* pDocument,
                                       const CTqMainTracker::ParserData& data,
                                       OdResBufPtr pChain) {
            QString send = Describe(pChain) + QStringLiteral(" / ") + Bytes(data);
            if (pDocument != m_pDocument)
                send += QStringLiteral(" (other document)");
            if (MainSet()->IsToggleMode())
                send += QStringLiteral(" (toggling)");
            m_sends << send;
        });
    }

    // The view's pixel of a drawing point.
    QPoint Pixel(double x, double y) const
    {
        OdGePoint3d pixel(x, y, 0.0);
        pixel.transformBy(m_pView->GetView()->worldToDeviceMatrix());
        return QPoint(qRound(pixel.x), qRound(pixel.y));
    }

    void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers, const QPoint& at)
    {
        QMouseEvent event(type, at, m_pView->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(m_pView, &event);
    }

    CTqMainTracker* m_pTracker = nullptr;
    CTqMouseLogUI m_ui;
    CTqTypedLineFrame m_frame;
    QStringList m_sends;
    std::vector<int> m_saved;
};

} // namespace

// Each row is one user action in the idle view and what the cursor tracker
// sends for it (items, then the settings bytes of the send), and what it
// asks of the user-interface manager.
TEST_F(TqMainTrackerTest, EachIdleActionSendsItsCommand)
{
    struct Row
    {
        const char* why;
        std::function<void()> act;
        QStringList sends;
        QStringList uiCalls;
    };
    const Row rows[] = {
        {"a click on an entity picks at its point",
         [this] { QTest::mouseClick(m_pView, Qt::LeftButton, {}, Pixel(5, 0)); },
         {"5005 ._MAINSELECT |5009 (5,0) / "}, {}},
        {"a click in empty space picks there too (the window is the command's)",
         [this] { QTest::mouseClick(m_pView, Qt::LeftButton, {}, Pixel(50, 60)); },
         {"5005 ._MAINSELECT |5009 (50,60) / "}, {}},
        {"Shift makes the pick toggle",
         [this] {
             QTest::mouseClick(m_pView, Qt::LeftButton, Qt::ShiftModifier, Pixel(5, 0));
         },
         {"5005 ._MAINSELECT |5009 (5,0) /  (toggling)"}, {}},
        {"a click on a grip of the selection moves the grip",
         [this] {
             PreSelect({"L1"});
             const CTqGripPoint grip{Id("L1"), 1, OdGePoint3d(10, 0, 0)};
             m_pDocument->GetTqUserIOImpl()->SetGripPoint(&grip);
             QTest::mouseClick(m_pView, Qt::LeftButton, {}, Pixel(10, 0));
         },
         {"5005 ._SNAPGRIP |5009 (10,0) / "}, {}},
        {"with Shift a click on a grip neither moves it nor picks",
         [this] {
             PreSelect({"L1"});
             const CTqGripPoint grip{Id("L1"), 1, OdGePoint3d(10, 0, 0)};
             m_pDocument->GetTqUserIOImpl()->SetGripPoint(&grip);
             QTest::mouseClick(m_pView, Qt::LeftButton, Qt::ShiftModifier, Pixel(10, 0));
         },
         {}, {}},
        {"the middle button pans, quietly and as a hidden command",
         [this] {
             Send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {},
                    QPoint(50, 50));
             Send(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, {},
                    QPoint(50, 50));
         },
         {"5005 '._PAN_INTERNAL / 0 1 2 3 4 8"}, {}},
        {"Shift with the middle button runs the customised click, no pan",
         [this] {
             Send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton,
                    Qt::ShiftModifier, QPoint(50, 50));
         },
         {}, {"ProcessMouseClick 3 1"}},
        {"MBUTTONPAN 0 gives the middle button to the customisation",
         [this] {
             host()->setMBUTTONPAN(0);
             Send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {}, QPoint(50, 50));
         },
         {}, {"ProcessMouseClick 3 0"}},
        {"a middle double click zooms to the extents",
         [this] {
             Send(QEvent::MouseButtonDblClick, Qt::MiddleButton, Qt::MiddleButton, {},
                    QPoint(50, 50));
         },
         {"5005 '._ZOOM|5005 _FIT / 0 1 2 3 4"}, {}},
        {"SHORTCUTMENU 16: a quick right click is Enter on the command line's text",
         [this] {
             host()->setSHORTCUTMENU(16);
             m_hub.m_pMainFrame = &m_frame;
             QTest::mouseClick(m_pView, Qt::RightButton, {}, QPoint(50, 50));
         },
         {"5005 LINE\n / "}, {}},
        {"SHORTCUTMENU 16: holding the right button opens the menu, the release does no more",
         [this] {
             host()->setSHORTCUTMENU(16);
             Send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {}, QPoint(50, 50));
             Send(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {}, QPoint(52, 50));
             Send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {}, QPoint(52, 50));
         },
         {}, {"DisplayContextMenu"}},
        {"without SHORTCUTMENU 16 or 32 a right click shows the menu",
         [this] {
             host()->setSHORTCUTMENU(0);
             QTest::mouseClick(m_pView, Qt::RightButton, {}, QPoint(50, 50));
         },
         {}, {"DisplayContextMenu"}},
        {"Ctrl with the right button runs the customised click and shows no menu",
         [this] {
             host()->setSHORTCUTMENU(0);
             QTest::mouseClick(m_pView, Qt::RightButton, Qt::ControlModifier, QPoint(50, 50));
         },
         {}, {"ProcessMouseClick 2 2"}},
        {"a double click in the active view is the customisation's",
         [this] {
             Send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {}, Pixel(5, 0));
         },
         {}, {"ProcessDoubleClick"}},
        {"a double click in another viewport makes it current",
         [this] {
             OdGsViewPtr pOther = OdRxObjectImpl<OdGsView>::createObject();
             OdGsClientViewInfo info;
             info.acadWindowId = 3;
             pOther->setClientViewInfo(info);
             QMouseEvent click(QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
             CTqUserIOImpl* pInput = m_pDocument->GetTqUserIOImpl();
             pInput->InitializeHitTestInfo(pOther.get(), &click);
             EXPECT_TRUE(m_pTracker->DoAction(*pInput->GetHitTestInfoImpl()));
             pInput->InitializeHitTestInfo(nullptr, nullptr);
         },
         {"-5002|-5002|5005 _ACTIVATEVIEWPORT|5003 3 / "}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        RecordSends();
        m_sends.clear();
        m_ui.m_log.clear();
        row.act();
        EXPECT_EQ(m_sends, row.sends);
        EXPECT_EQ(m_ui.m_log, row.uiCalls);
        // Each row starts from a plain idle state.
        m_pDocument->GetTqUserIOImpl()->SetGripPoint(nullptr);
        MainSet()->Clear();
        host()->setSHORTCUTMENU(m_saved[0]);
        host()->setMBUTTONPAN(m_saved[1]);
        m_hub.m_pMainFrame = nullptr;
    }
}

// Escape in the idle state empties the main set and says so.
TEST_F(TqMainTrackerTest, EscapeEmptiesTheMainSet)
{
    RecordSends();
    PreSelect({"L1", "C1"});
    m_hub.m_exactOutput.clear();
    QTest::keyClick(m_pView, Qt::Key_Escape);
    EXPECT_TRUE(MainSetNames().isEmpty());
    EXPECT_TRUE(ExactOutput().join(QString()).contains(QLatin1String("Cancel")))
        << ExactOutput().join(QLatin1Char('/')).toStdString();
    EXPECT_TRUE(m_sends.isEmpty());
}

// Without a user-interface manager the right button's menu has nowhere to
// show: the click is left alone.
TEST_F(TqMainTrackerTest, WithoutAnInterfaceManagerTheRightClickIsNotTaken)
{
    SetTqUI(nullptr);
    host()->setSHORTCUTMENU(0);
    CTqUserIOImpl* pInput = m_pDocument->GetTqUserIOImpl();
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    pInput->InitializeHitTestInfo(m_pView->GetView(), &release);
    EXPECT_FALSE(m_pTracker->DoAction(*pInput->GetHitTestInfoImpl()));
}

// A left drag starts dragging the selection out only with something
// selected, the EntityMove preference off and no pick just changed the set.
TEST_F(TqMainTrackerTest, ALeftDragStartsADragOnlyWithASelection)
{
    RecordSends();
    CTqUserIOImpl* pInput = m_pDocument->GetTqUserIOImpl();
    QMouseEvent drag(QEvent::MouseMove, Pixel(5, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    pInput->InitializeHitTestInfo(m_pView->GetView(), &drag);
    EXPECT_FALSE(m_pTracker->DoAction(*pInput->GetHitTestInfoImpl())) << "nothing selected";
    PreSelect({"L1"});
    const auto pressThenDrag = [&](const QPoint& at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        pInput->InitializeHitTestInfo(m_pView->GetView(), &press);
        m_pTracker->DoAction(*pInput->GetHitTestInfoImpl());
        QMouseEvent drag(QEvent::MouseMove, at + QPoint(8, 8), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        pInput->InitializeHitTestInfo(m_pView->GetView(), &drag);
        return m_pTracker->DoAction(*pInput->GetHitTestInfoImpl());
    };
    EXPECT_FALSE(pressThenDrag(Pixel(-5, -5))) << "pressed beside L1: a window, not a drag";
    EXPECT_TRUE(pressThenDrag(Pixel(5, 0))) << "pressed on L1";
    EXPECT_FALSE(m_pTracker->IsSelectionChangedByClick()) << "cleared once the drag is made";
}

// The idle clicks run for real: two clicks on two entities leave both in
// the pickfirst set, highlighted.
TEST_F(TqMainTrackerTest, TwoClicksSelectTwoEntities)
{
    host()->setPICKFIRST(true);
    QTest::mouseClick(m_pView, Qt::LeftButton, {}, Pixel(5, 0));
    QTest::mouseClick(m_pView, Qt::LeftButton, {}, Pixel(28, 10));
    EXPECT_EQ(MainSetNames(), QStringList({"L1", "C2"}));
    EXPECT_TRUE(m_pView->IsHighlighted(Id("L1")));
    EXPECT_TRUE(m_pView->IsHighlighted(Id("C2")));
    EXPECT_TRUE(m_pTracker->IsSelectionChangedByClick());
    // A click on one already picked keeps the set and opens no window
    // (which would ask for its other corner).
    QTest::mouseClick(m_pView, Qt::LeftButton, {}, Pixel(5, 0));
    EXPECT_EQ(MainSetNames(), QStringList({"L1", "C2"}));
    EXPECT_FALSE(m_pTracker->IsSelectionChangedByClick());
    // Shift takes one out again.
    QTest::mouseClick(m_pView, Qt::LeftButton, Qt::ShiftModifier, Pixel(5, 0));
    EXPECT_EQ(MainSetNames(), QStringList({"C2"}));
}

// A press in empty space opens a window whose other corner the next click
// gives: from left to right it takes what lies inside, from right to left
// what it crosses.
TEST_F(TqMainTrackerTest, AClickInEmptySpaceStartsAWindowOrCrossing)
{
    host()->setPICKAUTO(1);
    QueueAnswers({"<click:12,12>"});
    QTest::mouseClick(m_pView, Qt::LeftButton, {}, Pixel(-5, -5));
    CTqTestInputAnswers::ExpectAllAnswersUsed();
    EXPECT_EQ(MainSetNames(), QStringList({"L1", "L2"})) << "window around both lines";

    MainSet()->Clear();
    QueueAnswers({"<click:20,-5>"});
    QTest::mouseClick(m_pView, Qt::LeftButton, {}, Pixel(29, 5));
    CTqTestInputAnswers::ExpectAllAnswersUsed();
    EXPECT_EQ(MainSetNames(), QStringList({"C1"})) << "crossing C1, which is not inside";
}

// With entities already picked, a press in empty space still opens a
// window (adding to them) rather than dragging the picked ones away.
TEST_F(TqMainTrackerTest, WithAPickedSetAPressInEmptySpaceStillOpensAWindow)
{
    host()->setPICKFIRST(true);
    host()->setPICKAUTO(1);
    QTest::mouseClick(m_pView, Qt::LeftButton, {}, Pixel(28, 10));
    ASSERT_EQ(MainSetNames(), QStringList({"C2"}));
    QueueAnswers({"<click:12,12>"});
    QTest::mousePress(m_pView, Qt::LeftButton, {}, Pixel(-5, -5));
    Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, Pixel(0, 0));
    QTest::mouseRelease(m_pView, Qt::LeftButton, {}, Pixel(0, 0));
    CTqTestInputAnswers::ExpectAllAnswersUsed();
    EXPECT_EQ(MainSetNames(), QStringList({"C2", "L1", "L2"}));
}

// The wheel's arithmetic: whole notches zoom by 1 / (1 - f) each (f =
// ZOOMFACTOR / 300), a part of a notch waits for the rest, ZOOMWHEEL 1
// turns the direction round.
TEST(TqMouseWheelAccumulatorTest, WholeNotchesZoomAndPartsWait)
{
    struct Row
    {
        const char* why;
        std::vector<int> deltas;
        int zoomFactor;
        bool bReversed;
        double factor;   // of the last delta
        int remainder;
    };
    const double in = 1.0 / 0.8;
    const Row rows[] = {
        {"three notches at ZOOMFACTOR 60", {360}, 60, false, in * in * in, 0},
        {"three notches one at a time", {120, 120, 120}, 60, false, in, 0},
        {"half a notch zooms nothing and waits", {60}, 60, false, 1.0, 60},
        {"two halves make a notch", {60, 60}, 60, false, in, 0},
        {"a notch out", {-120}, 60, false, 0.8, 0},
        {"ZOOMWHEEL 1 turns a notch in into one out", {120}, 60, true, 0.8, 0},
        {"the remainder keeps its sign", {-200}, 30, false, 0.9, -80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqMouseWheelAccumulator wheel;
        double factor = 0.0;
        for (const int delta : row.deltas)
            factor = wheel.Add(delta, row.zoomFactor, row.bReversed);
        EXPECT_NEAR(factor, row.factor, 1e-12);
        EXPECT_EQ(wheel.GetRemainder(), row.remainder);
    }
}

// A gesture's scale is softened by ZOOMFACTOR on either side of 1.
TEST(TqMainTrackerGestureTest, GestureScaleFollowsZoomFactor)
{
    EXPECT_NEAR(CTqMainTracker::GestureFactor(1.5, 60), 1.1, 1e-12);
    EXPECT_NEAR(CTqMainTracker::GestureFactor(0.5, 60), 0.9, 1e-12);
    EXPECT_NEAR(CTqMainTracker::GestureFactor(1.0, 60), 1.0, 1e-12);
}

// The wheel over the view goes through the cursor tracker: three notches
// zoom in by (1 / 0.8) cubed about the cursor, whose drawing point stays.
TEST_F(TqMainTrackerTest, TheWheelZoomsAboutTheCursor)
{
    host()->setZOOMFACTOR(60);
    host()->setZOOMWHEEL(0);
    const QPoint cursor(300, 80);
    const OdGePoint3d under = m_pView->DeviceToWorld(cursor);
    const double before = m_pView->GetView()->unitsPerPixel();
    QWheelEvent wheel(QPointF(cursor), QPointF(m_pView->mapToGlobal(cursor)), QPoint(),
                      QPoint(0, 360), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_pView, &wheel);
    EXPECT_NEAR(before / m_pView->GetView()->unitsPerPixel(), std::pow(1.0 / 0.8, 3), 1e-9);
    EXPECT_LT(m_pView->DeviceToWorld(cursor).distanceTo(under), 1e-9);
}
