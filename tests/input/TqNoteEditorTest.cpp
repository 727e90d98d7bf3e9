#include "support/TqNoteEditCommand.h"
#include "support/TqPointInputFixture.h"
#include "support/TqScopedCommandWindow.h"

#include <commands/TqCommandWindow.h>
#include <input/TqModalEventLoop.h>

#include <commandsbase/TqNoteEditorTracker.h>
#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kernel/TqResult.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbText.h>
#include <kit/OdGsView.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// A note-editor tracker that writes down every event it is given for one
// object; it takes the key presses of "a" and ends the edit with 5100 at
// the press of "q".
class CTqRecordingNoteTracker : public CTqNoteEditorTracker
{
public:
    CTqRecordingNoteTracker(OdSmartPtr<OdDbEntity>& pEntity, QObject* pWatched)
        : CTqNoteEditorTracker(pEntity, 0, CTqWorkingPlane(), false, 0), m_pWatched(pWatched)
    {
    }
    bool eventFilter(QObject* pObject, QEvent* pEvent, bool& bDone, OdResBufPtr& pResult) override
    {
        if (pObject != m_pWatched)
            return false;
        const QString seen = Describe(pEvent);
        if (!seen.isEmpty())
            m_seen << seen;
        if (pEvent->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(pEvent)->text();
        if (text == QLatin1String("q")) {
            pResult = OdResBuf::newRb(TqResult::kSuccess);
            bDone = true;
            return true;
        }
        return text == QLatin1String("a");
    }
    static QString Describe(QEvent* pEvent)
    {
        switch (pEvent->type()) {
        case QEvent::KeyPress:
            return "press " + static_cast<QKeyEvent*>(pEvent)->text();
        case QEvent::KeyRelease:
            return "release " + static_cast<QKeyEvent*>(pEvent)->text();
        case QEvent::MouseButtonPress:
            return QStringLiteral("mouse press");
        case QEvent::MouseButtonRelease:
            return QStringLiteral("mouse release");
        default:
            return QString();
        }
    }

    QObject* m_pWatched;
    QStringList m_seen;
};

// Writes down the key and mouse events that reach a widget.
class CTqEventsThatArrive : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        const QString text = CTqRecordingNoteTracker::Describe(pEvent);
        if (!text.isEmpty())
            m_seen << text;
        return false;
    }
    QStringList m_seen;
};

// The active drawing's view, 300 x 200 pixels, looking at (100, 50) with 40
// drawing units from top to bottom (x 70 to 130, y 30 to 70 in sight), and
// the test's command NOTEEDIT, which edits a text in place through the
// document's user-input interface.
class TqNoteEditorTest : public TqPointInputFixture
{
protected:
    void SetUp() override
    {
        TqPointInputFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ShowView(kTarget, kField));
        m_pNoteEdit = OdRxObjectImpl<CTqNoteEditCommand>::createObject();
        odedRegCmds()->addCommand(m_pNoteEdit);
    }
    void TearDown() override
    {
        odedRegCmds()->removeGroup(CTqNoteEditCommand::kGroup);
        m_hub.m_bExiting = false;
        TqPointInputFixture::TearDown();
    }

    OdDbObjectId Append(OdDbEntity* pEntity)
    {
        return OdDbBlockTableRecord::cast(
                   m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pEntity);
    }
    // A text of height 2 whose base line starts at position.
    OdDbObjectId AddText(const OdGePoint3d& position, const wchar_t* text)
    {
        OdDbTextPtr pText = OdDbText::createObject();
        pText->setPosition(position);
        pText->setHeight(2.0);
        pText->setTextString(text);
        return Append(pText.get());
    }
    QString TextOf(const OdDbObjectId& id) const
    {
        OdDbTextPtr pText = OdDbText::cast(id.openObject().get());
        return pText.isNull() ? QString() : pText->textString().toQString();
    }

    // Runs NOTEEDIT on id; what the user does at its wait is action, which
    // also sees the interface switches made so far.
    void Edit(const OdDbObjectId& id, int mode, std::function<void(QWidget*)> action)
    {
        m_pNoteEdit->m_textId = id;
        m_pNoteEdit->m_mode = mode;
        m_hub.m_interfaceSwitches.clear();
        m_switchesDuringEdit.clear();
        CTqViewWidget* pView = m_pView;
        if (action) {
            CTqTestInputAnswers::Answer("edit", [this, pView, action](CTqDocument*) {
                m_switchesDuringEdit = m_hub.m_interfaceSwitches;
                m_trackersDuringEdit.clear();
                for (CTqTracker* pTracker : m_pUserIO->GetTrackers())
                    m_trackersDuringEdit << pTracker->GetName();
                action(pView);
            });
        }
        TqSendCommand(true, m_pDocument, nullptr, 1000, L"NOTEEDIT\n", 5000);
        CTqTestInputAnswers::ExpectAllAnswersUsed();
    }

    // Everything the edit changed around it is back: the interface enabled
    // (the command window with it), the request's context closed, the
    // note-editor tracker gone.
    void ExpectRestored()
    {
        EXPECT_EQ(m_hub.m_interfaceSwitches,
                  std::vector<QString>({"disable+command window", "enable+command window"}));
        EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1);
        for (CTqTracker* pTracker : m_pUserIO->GetTrackers())
            EXPECT_NE(pTracker->GetName(), QStringLiteral("CTqNoteEditorTracker"));
    }

    static inline const OdGePoint3d kTarget{100, 50, 0};
    static constexpr double kField = 40.0;

    OdSmartPtr<CTqNoteEditCommand> m_pNoteEdit;
    std::vector<QString> m_switchesDuringEdit;
    QStringList m_trackersDuringEdit;   // the names of those listed
};

} // namespace

// The ways an edit ends, each with the text it leaves: typed characters
// and Backspace change it and Enter keeps it (5100); a click outside the
// text ends the edit with a point (5000); a click on the text does not end
// it; Escape ends it cancelled (-5002) with the text as it was. The
// interface, command window included, is off during the edit and on after.
TEST_F(TqNoteEditorTest, TheEditEndsByEnterClickOrEscape)
{
    struct Case
    {
        const char* name;
        std::function<void(QWidget*)> keys;
        int code;
        QString text;
    };
    // The text "ab" sits at (100, 50): its pixels are right of the centre.
    const QPoint outside(20, 20);
    const QPoint onText(155, 95);
    const std::vector<Case> cases = {
        {"typing and Enter",
         [](QWidget* pView) {
             QTest::keyClicks(pView, "xy");
             QTest::keyClick(pView, Qt::Key_Return);
         },
         5100, "abxy"},
        {"Backspace",
         [](QWidget* pView) {
             QTest::keyClick(pView, Qt::Key_Backspace);
             QTest::keyClicks(pView, "z");
             QTest::keyClick(pView, Qt::Key_Enter);
         },
         5100, "az"},
        {"click outside",
         [outside](QWidget* pView) {
             QTest::keyClicks(pView, "c");
             QTest::mouseClick(pView, Qt::LeftButton, Qt::NoModifier, outside);
         },
         5000, "abc"},
        {"click on the text, then Enter",
         [onText](QWidget* pView) {
             QTest::mouseClick(pView, Qt::LeftButton, Qt::NoModifier, onText);
             QTest::keyClicks(pView, "d");
             QTest::keyClick(pView, Qt::Key_Return);
         },
         5100, "abd"},
        {"Escape",
         [](QWidget* pView) {
             QTest::keyClicks(pView, "zz");
             QTest::keyClick(pView, Qt::Key_Escape);
         },
         -5002, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OdDbObjectId id = AddText(OdGePoint3d(100, 50, 0), L"ab");
        Edit(id, 0, c.keys);
        ASSERT_TRUE(m_pNoteEdit->m_code.has_value());
        EXPECT_EQ(*m_pNoteEdit->m_code, c.code);
        EXPECT_EQ(TextOf(id), c.text);
        EXPECT_EQ(m_switchesDuringEdit, std::vector<QString>({"disable+command window"}));
        ASSERT_FALSE(m_trackersDuringEdit.empty());
        EXPECT_EQ(m_trackersDuringEdit.back(), QStringLiteral("CTqNoteEditorTracker"));
        ExpectRestored();
    }
}

// A text out of sight is brought into view, its box at half the view's
// height; the view comes back afterwards unless the user moved it during
// the edit. A text in sight, or any text in mode 3, is not zoomed to.
TEST_F(TqNoteEditorTest, ATextOutOfSightIsZoomedToAndTheViewComesBack)
{
    struct Case
    {
        const char* name;
        OdGePoint3d position;
        int mode;
        bool bPan;
        bool bZoomed;
    };
    const Case cases[] = {
        {"out of sight", {400, 300, 0}, 0, false, true},
        {"out of sight, panned during the edit", {400, 300, 0}, 0, true, true},
        {"out of sight, mode 3", {400, 300, 0}, 3, false, false},
        {"in sight", {100, 50, 0}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OdGsView* pView = m_pView->GetView();
        pView->setView(kTarget, kField);
        const OdDbObjectId id = AddText(c.position, L"far");
        OdGeExtents3d box;
        ASSERT_EQ(OdDbEntity::cast(id.openObject().get())->getGeomExtents(box), eOk);
        const OdGePoint3d middle = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0;
        const double fitted = std::max(box.maxPoint().y - box.minPoint().y,
                                       (box.maxPoint().x - box.minPoint().x) / 1.5)
            * 2.0;
        OdGePoint3d shownTarget;
        double shownField = 0.0;
        OdGePoint3d pannedTarget;
        Edit(id, c.mode, [&](QWidget*) {
            shownTarget = pView->target();
            shownField = pView->fieldHeight();
            if (c.bPan)
                m_pView->PanPixels(QPointF(30, 0));
            pannedTarget = pView->target();
            QTest::keyClick(m_pView, Qt::Key_Return);
        });
        EXPECT_EQ(m_pNoteEdit->m_code.value_or(0), 5100);
        if (c.bZoomed) {
            EXPECT_TRUE(IsNear(shownTarget, OdGePoint3d(middle.x, middle.y, 0)));
            EXPECT_NEAR(shownField, fitted, 1e-9);
        } else {
            EXPECT_TRUE(IsNear(shownTarget, kTarget));
            EXPECT_EQ(shownField, kField);
        }
        if (c.bPan) {
            EXPECT_TRUE(IsNear(pView->target(), pannedTarget)) << "the user's view stays";
            EXPECT_FALSE(IsNear(pView->target(), kTarget));
        } else {
            EXPECT_TRUE(IsNear(pView->target(), kTarget)) << "the view before the edit is back";
            EXPECT_EQ(pView->fieldHeight(), kField);
        }
        ExpectRestored();
    }
}

// A kit error of the tracker (here: an entity that is no text) reaches the
// command as it was raised, with the interface enabled, the request closed
// and the tracker gone; an exit of the program during the edit, or before
// it, ends it cancelled.
TEST_F(TqNoteEditorTest, AnErrorOrAnExitLeavesNothingDisabled)
{
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(95, 45, 0));
    pLine->setEndPoint(OdGePoint3d(105, 55, 0));
    const OdDbObjectId lineId = Append(pLine.get());
    Edit(lineId, 0, [](QWidget* pView) { QTest::keyClicks(pView, "x"); });
    EXPECT_FALSE(m_pNoteEdit->m_code.has_value());
    ASSERT_TRUE(m_pNoteEdit->m_error.has_value());
    EXPECT_EQ(*m_pNoteEdit->m_error, eNotThatKindOfClass);
    ExpectRestored();

    const OdDbObjectId id = AddText(OdGePoint3d(100, 50, 0), L"ab");
    Edit(id, 0, [this](QWidget* pView) {
        QTest::keyClicks(pView, "x");
        m_hub.ExitApplication(0);
        QTest::keyClicks(pView, "y");
    });
    EXPECT_EQ(m_pNoteEdit->m_code.value_or(0), -5002);
    EXPECT_EQ(TextOf(id), QStringLiteral("abx"));
    ExpectRestored();

    // Already exiting: no wait at all.
    Edit(id, 0, nullptr);
    EXPECT_EQ(m_pNoteEdit->m_code.value_or(0), -5002);
    ExpectRestored();
}

// In note-editor mode the loop gives every event to the tracker first; what
// it takes goes no further, and when it says done the loop ends with its
// result.
TEST_F(TqNoteEditorTest, TheTrackerSeesEveryEventFirst)
{
    QWidget further;
    further.resize(50, 50);
    further.show();
    CTqEventsThatArrive arrived;
    further.installEventFilter(&arrived);
    OdSmartPtr<OdDbEntity> pNone;
    CTqRecordingNoteTracker tracker(pNone, &further);

    CTqModalEventLoop loop(m_pDocument, true, true, &tracker);
    EXPECT_TRUE(loop.IsNoteEditorMode());
    CTqTestInputAnswers::Answer("keys and a click", [&further](CTqDocument*) {
        QTest::keyClicks(&further, "ab");
        QTest::mouseClick(&further, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::keyClicks(&further, "qz");
    });
    loop.Wait(QStringLiteral("Edit: "));
    CTqTestInputAnswers::ExpectAllAnswersUsed();

    EXPECT_EQ(tracker.m_seen, QStringList({"press a", "release a", "press b", "release b",
                                           "mouse press", "mouse release", "press q"}))
        << "nothing after done";
    EXPECT_EQ(arrived.m_seen, QStringList({"release a", "press b", "release b", "mouse press",
                                           "mouse release", "release q", "press z",
                                           "release z"}))
        << "the taken presses of a and q go no further";
    EXPECT_TRUE(loop.IsDone());
    EXPECT_EQ(loop.GetResult()->restype(), 5100);
}

// While the command window's floating copy is the active window, only key
// presses and releases reach the tracker: its clicks are its own.
TEST_F(TqNoteEditorTest, WhileTheFloatingCommandWindowIsActiveOnlyKeysReachTheTracker)
{
    CTqCommandWindow window(false, nullptr);
    CTqScopedCommandWindow scoped(&window);
    window.ShowSecondWindow(true);
    CTqCommandWindow* pSecond = window.GetSecondCommandWindow();
    ASSERT_NE(pSecond, nullptr);
    QApplication::setActiveWindow(pSecond);
    ASSERT_TRUE(pSecond->isActiveWindow());

    OdSmartPtr<OdDbEntity> pNone;
    CTqRecordingNoteTracker tracker(pNone, pSecond);
    CTqModalEventLoop loop(m_pDocument, true, true, &tracker);
    CTqTestInputAnswers::Answer("a click and keys", [pSecond](CTqDocument*) {
        QTest::mouseClick(pSecond, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::keyClicks(pSecond, "bq");
    });
    loop.Wait(QStringLiteral("Edit: "));
    CTqTestInputAnswers::ExpectAllAnswersUsed();
    EXPECT_EQ(tracker.m_seen, QStringList({"press b", "release b", "press q"}));
    EXPECT_EQ(loop.GetResult()->restype(), 5100);
    window.ShowSecondWindow(false);
}
