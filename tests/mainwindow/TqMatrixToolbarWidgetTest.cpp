#include "TqToolBarFixture.h"

#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqMatrixToolbarWidget.h>
#include <mainwindow/TqMatrixToolbarWidgetHeader.h>
#include <mainwindow/TqMatrixToolbarWidgetNameLabel.h>
#include <mainwindow/TqStatusBarImpl.h>
#include <mainwindow/TqToolBarImpl.h>
#include <mainwindow/TqToolBarsImpl.h>
#include <mainwindow/Ui_TqMatrixToolbarWidget.h>

#include <commandsbase/TqUndoRedoControl.h>
#include <kernel/TqUIItemDefinition.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUIToolbarItemCollection.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusTipEvent>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

// The buttons of a face in layout order.
std::vector<QToolButton*> ButtonsOf(QWidget* pFace)
{
    std::vector<QToolButton*> buttons;
    QLayout* pLayout = pFace->layout();
    for (int i = 0; pLayout && i < pLayout->count(); ++i) {
        if (auto* pButton = qobject_cast<QToolButton*>(pLayout->itemAt(i)->widget()))
            buttons.push_back(pButton);
    }
    return buttons;
}

QString TextOf(const QAction* pAction)
{
    return pAction ? pAction->text() : QStringLiteral("-");
}

// The small face as text: each group button's face, and its menu in
// brackets when it has one: "A[A,B] C[C,D,E]".
QString SmallFace(CTqMatrixToolbarWidget& entry)
{
    QStringList groups;
    for (QToolButton* pButton : ButtonsOf(entry.getGroupButtonWidget())) {
        QString text = TextOf(pButton->defaultAction());
        if (QMenu* pMenu = pButton->menu()) {
            QStringList entries;
            for (const QAction* pAction : pMenu->actions())
                entries << TextOf(pAction);
            text += QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        groups << text;
    }
    return groups.join(QLatin1Char(' '));
}

QString ExpandedFace(CTqMatrixToolbarWidget& entry)
{
    QStringList buttons;
    for (QToolButton* pButton : ButtonsOf(entry.getButtonWidget()))
        buttons << TextOf(pButton->defaultAction());
    return buttons.join(QLatin1Char(' '));
}

void SendMouse(QWidget* pWidget, QEvent::Type type, QPoint pos,
               Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, pos, pWidget->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// An entry whose drag-out is recorded instead of handed to the wrapper.
class CRecordingEntry : public CTqMatrixToolbarWidget
{
public:
    CRecordingEntry() : CTqMatrixToolbarWidget(false, nullptr) {}

    std::vector<CTqToolBarImpl*> m_wrappers;
    std::vector<QPoint> m_positions;
    bool m_bTaken = false;   // what the wrapper answers

protected:
    bool StartDragOut(CTqToolBarImpl* pToolBar, const QPoint& globalPosition) override
    {
        m_wrappers.push_back(pToolBar);
        m_positions.push_back(globalPosition);
        return m_bTaken;
    }
};

} // namespace

// The main window with a hand-made customisation (toolbar "MX" of the
// group "Test"); entries are built here from its toolbars.
class TqMatrixToolbarWidgetTest : public TqToolBarFixture
{
protected:
    // A toolbar of single-letter buttons: "|" a separator, a digit a
    // flyout to the toolbar "FLY<digit>" (made by AddFlyoutToolbar).
    CTqUIToolbarItem* MakeToolbar(const CTqString& uid, const QString& children)
    {
        CTqUIToolbarItem* pToolbar = AddToolbar(uid, uid);
        for (const QChar c : children) {
            if (c == QLatin1Char('|'))
                m_ui.AddSeparator(pToolbar);
            else if (c.isDigit())
                m_ui.AddFlyout(pToolbar, CTqString(QStringLiteral("FLY") + c));
            else
                m_ui.AddButton(pToolbar, CTqString(QString(c)),
                               CTqString(QStringLiteral("ID_") + c));
        }
        return pToolbar;
    }
    // The toolbar a flyout digit opens, with its own buttons.
    void AddFlyoutToolbar(int digit, const QString& buttons)
    {
        CTqUIToolbarItem* pToolbar =
            AddToolbar(CTqString(QStringLiteral("FLY%1").arg(digit)), L"Flyout");
        for (const QChar c : buttons)
            m_ui.AddButton(pToolbar, CTqString(QString(c)), CTqString(QStringLiteral("ID_") + c));
    }
    std::unique_ptr<CTqMatrixToolbarWidget> MakeEntry(CTqUIToolbarItem* pItem)
    {
        auto pEntry = std::make_unique<CTqMatrixToolbarWidget>(false, nullptr);
        pEntry->setToolbarItem(pItem);
        return pEntry;
    }
};

// The form holds the object tree the entry and its style look for, and a
// new entry starts on its expanded face with the rows open.
TEST_F(TqMatrixToolbarWidgetTest, FormAndStartState)
{
    CTqMatrixToolbarWidget entry(false, nullptr);
    const Ui_CTqMatrixToolbarWidget* pForm = entry.GetForm();
    ASSERT_TRUE(pForm);
    EXPECT_EQ(entry.objectName(), QStringLiteral("CTqMatrixToolbarWidget"));
    EXPECT_FALSE(entry.autoFillBackground());
    EXPECT_FALSE(entry.testAttribute(Qt::WA_QuitOnClose));
    for (const char* name : {"frame", "textFrame", "name", "toolButton", "buttonWidget",
                             "separator", "frame_2", "groupButtonWidget"})
        EXPECT_TRUE(entry.findChild<QWidget*>(QString::fromLatin1(name))) << name;
    EXPECT_EQ(pForm->name->parentWidget(), pForm->textFrame);
    EXPECT_EQ(pForm->textFrame->parentWidget(), pForm->frame);
    EXPECT_EQ(pForm->name->font().weight(), 75);
    EXPECT_EQ(pForm->toolButton->maximumSize(), QSize(18, 18));
    EXPECT_FALSE(pForm->frame_2->isEnabled());
    EXPECT_EQ(pForm->frame_2->frameShape(), QFrame::HLine);
    EXPECT_EQ(entry.windowTitle(), QStringLiteral("CTqMatrixToolbarTreeWidget"));
    EXPECT_EQ(entry.getSeparatorHeight(), pForm->separator->sizeHint().height());
    EXPECT_EQ(entry.getGroupButtonWidget(), pForm->groupButtonWidget);

    EXPECT_TRUE(entry.isExpanded());
    EXPECT_FALSE(entry.isWrapped());
    EXPECT_TRUE(CTqMatrixToolbarWidget(true, nullptr).isWrapped());
    EXPECT_EQ(pForm->toolButton->arrowType(), Qt::UpArrow);
    EXPECT_TRUE(pForm->buttonWidget->isVisibleTo(&entry));
    EXPECT_TRUE(pForm->frame->isVisibleTo(&entry));
    EXPECT_FALSE(pForm->groupButtonWidget->isVisibleTo(&entry));
    EXPECT_FALSE(pForm->separator->isVisibleTo(&entry));
}

// Groups are the runs between separators: the first button of each shows
// in the small face, with a menu of the whole run when it has company. The
// expanded face shows every button.
TEST_F(TqMatrixToolbarWidgetTest, GroupsBetweenSeparators)
{
    const struct
    {
        const char* children;
        const char* smallFace;
        const char* expandedFace;
    } rows[] = {
        {"AB|CDE", "A[A,B] C[C,D,E]", "A B C D E"},
        {"A|B", "A B", "A B"},                  // one-button groups, no menus
        {"AB|C", "A[A,B] C", "A B C"},          // the last child starts a group
        {"||A||", "A", "A"},
        {"", "", ""},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.children);
        CTqUIToolbarItem* pToolbar =
            MakeToolbar(CTqString(QStringLiteral("MX%1").arg(n++)), QString::fromLatin1(row.children));
        auto pEntry = MakeEntry(pToolbar);
        EXPECT_EQ(SmallFace(*pEntry), QString::fromLatin1(row.smallFace));
        EXPECT_EQ(ExpandedFace(*pEntry), QString::fromLatin1(row.expandedFace));
        EXPECT_EQ(pEntry->objectName(), pToolbar->GetUID().toQString());
        for (QToolButton* pButton : ButtonsOf(pEntry->getGroupButtonWidget()))
            EXPECT_EQ(pButton->popupMode() == QToolButton::MenuButtonPopup,
                      pButton->menu() != nullptr);
    }
}

// Switching faces shows the header and rows or the line and the groups.
TEST_F(TqMatrixToolbarWidgetTest, SmallViewSwitchesFaces)
{
    auto pEntry = MakeEntry(MakeToolbar(L"MX", QStringLiteral("AB|C")));
    const Ui_CTqMatrixToolbarWidget* pForm = pEntry->GetForm();
    pEntry->setSmallView(true);
    EXPECT_FALSE(pForm->frame->isVisibleTo(pEntry.get()));
    EXPECT_FALSE(pForm->buttonWidget->isVisibleTo(pEntry.get()));
    EXPECT_TRUE(pForm->separator->isVisibleTo(pEntry.get()));
    EXPECT_TRUE(pForm->groupButtonWidget->isVisibleTo(pEntry.get()));
    pEntry->expandToolbar(false);
    pEntry->setSmallView(false);
    EXPECT_TRUE(pForm->frame->isVisibleTo(pEntry.get()));
    EXPECT_FALSE(pForm->buttonWidget->isVisibleTo(pEntry.get())) << "rows stay closed";
    EXPECT_FALSE(pForm->groupButtonWidget->isVisibleTo(pEntry.get()));
}

// A command picked from a group's menu becomes the group's face, unless it
// is disabled.
TEST_F(TqMatrixToolbarWidgetTest, PickedCommandBecomesGroupFace)
{
    auto pEntry = MakeEntry(MakeToolbar(L"MX", QStringLiteral("AB|CDE")));
    QToolButton* pGroup = ButtonsOf(pEntry->getGroupButtonWidget()).at(1);
    QMenu* pMenu = pGroup->menu();
    ASSERT_TRUE(pMenu);
    QAction* pD = pMenu->actions().at(1);
    QAction* pE = pMenu->actions().at(2);
    pE->setEnabled(false);
    emit pMenu->triggered(pE);
    EXPECT_EQ(TextOf(pGroup->defaultAction()), QStringLiteral("C"));
    emit pMenu->triggered(pD);
    EXPECT_EQ(TextOf(pGroup->defaultAction()), QStringLiteral("D"));
    EXPECT_EQ(SmallFace(*pEntry), QStringLiteral("A[A,B] D[C,D,E]")) << "the menu keeps its order";
}

// The item's stored state is taken over once and every change written
// back; opening an open entry changes nothing.
TEST_F(TqMatrixToolbarWidgetTest, ExpandStateFollowsAndUpdatesTheItem)
{
    CTqUIToolbarItem* pToolbar = MakeToolbar(L"MX", QStringLiteral("AB"));
    pToolbar->SetExpanded(false);
    auto pEntry = MakeEntry(pToolbar);
    const Ui_CTqMatrixToolbarWidget* pForm = pEntry->GetForm();
    EXPECT_FALSE(pEntry->isExpanded());
    EXPECT_EQ(pForm->toolButton->arrowType(), Qt::DownArrow);
    EXPECT_FALSE(pForm->buttonWidget->isVisibleTo(pEntry.get()));

    pForm->toolButton->click();
    EXPECT_TRUE(pEntry->isExpanded());
    EXPECT_TRUE(pToolbar->IsExpanded());
    EXPECT_EQ(pForm->toolButton->arrowType(), Qt::UpArrow);

    // Changed behind the entry's back: a second opening must not write.
    pToolbar->SetExpanded(false);
    pEntry->expandToolbar(true);
    EXPECT_FALSE(pToolbar->IsExpanded());
    EXPECT_TRUE(pEntry->isExpanded());
    EXPECT_TRUE(pForm->buttonWidget->isVisibleTo(pEntry.get()));

    pEntry->expandToolbar(false);
    EXPECT_FALSE(pEntry->isExpanded());
    EXPECT_EQ(pForm->toolButton->arrowType(), Qt::DownArrow);
}

// A click on the header (press and release at one point) opens or closes
// the rows; a press that moves before its release does not.
TEST_F(TqMatrixToolbarWidgetTest, HeaderClickTogglesRows)
{
    CTqUIToolbarItem* pToolbar = MakeToolbar(L"MX", QStringLiteral("AB"));
    pToolbar->SetExpanded(true);
    auto pEntry = MakeEntry(pToolbar);
    pEntry->resize(200, 120);
    pEntry->show();
    CTqMatrixToolbarWidgetHeader* pHeader = pEntry->GetForm()->textFrame;
    const QPoint at(5, pHeader->height() / 2);
    ASSERT_TRUE(pEntry->isExpanded());

    SendMouse(pHeader, QEvent::MouseButtonPress, at);
    SendMouse(pHeader, QEvent::MouseButtonRelease, at);
    EXPECT_FALSE(pEntry->isExpanded());

    SendMouse(pHeader, QEvent::MouseButtonPress, at);
    SendMouse(pHeader, QEvent::MouseMove, at + QPoint(2, 0));
    SendMouse(pHeader, QEvent::MouseButtonRelease, at + QPoint(2, 0));
    EXPECT_FALSE(pEntry->isExpanded()) << "moved";

    SendMouse(pHeader, QEvent::MouseButtonPress, at);
    SendMouse(pHeader, QEvent::MouseButtonRelease, at);
    EXPECT_TRUE(pEntry->isExpanded());
}

// A long name is cut at the right with the whole name as tool tip; wide
// enough again, the whole name shows and the tip goes.
TEST_F(TqMatrixToolbarWidgetTest, LongNameIsElided)
{
    const QString name = QStringLiteral("A rather long toolbar name for a narrow matrix");
    CTqMatrixToolbarWidgetNameLabel label;
    label.SetText(name);
    const int full = QFontMetrics(label.font()).horizontalAdvance(name);
    label.resize(full / 3, 20);
    label.show();
    QApplication::processEvents();
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
    EXPECT_LT(label.text().size(), name.size());
    EXPECT_EQ(label.toolTip(), name);
    EXPECT_EQ(label.GetFullText(), name);
    EXPECT_EQ(label.minimumSizeHint().width(), 0);

    label.resize(full + 20, 20);
    QApplication::processEvents();
    EXPECT_EQ(label.text(), name);
    EXPECT_TRUE(label.toolTip().isEmpty());

    // A new text replaces the full one.
    label.setText(QStringLiteral("Short"));
    label.UpdateText(label.width());
    EXPECT_EQ(label.GetFullText(), QStringLiteral("Short"));
    EXPECT_EQ(label.text(), QStringLiteral("Short"));
}

// A move of the pressed mouse beyond the start-drag distance hands the
// toolbar to its wrapper (the set's, or a new one registered there). While
// the wrapper refuses, the press stays pending; once it takes the
// toolbar, the gesture is over.
TEST_F(TqMatrixToolbarWidgetTest, DragBeyondDistanceStartsDragOnWrapper)
{
    CTqUIToolbarItem* pShown = MakeToolbar(L"SHOWN", QStringLiteral("AB"));
    CTqUIToolbarItem* pNotShown = MakeToolbar(L"NOTSHOWN", QStringLiteral("AB"));
    CTqToolBarImpl* pShownWrapper = Show(pShown);
    ASSERT_TRUE(pShownWrapper);
    ASSERT_FALSE(WrapperOf(pNotShown));
    const int distance = QApplication::startDragDistance();
    const QPoint press(20, 20);

    for (CTqUIToolbarItem* pItem : {pShown, pNotShown}) {
        SCOPED_TRACE(pItem->GetUID().toQString().toStdString());
        CRecordingEntry entry;
        entry.setToolbarItem(pItem);
        entry.resize(200, 120);
        SendMouse(&entry, QEvent::MouseButtonPress, press);
        SendMouse(&entry, QEvent::MouseMove, press + QPoint(distance, 0));
        EXPECT_TRUE(entry.m_wrappers.empty()) << "not beyond the distance";
        SendMouse(&entry, QEvent::MouseMove, press + QPoint(distance / 2 + 1, distance / 2 + 1));
        ASSERT_EQ(entry.m_wrappers.size(), 1u);
        EXPECT_EQ(entry.m_wrappers.front(), WrapperOf(pItem));
        EXPECT_EQ(entry.m_positions.front(),
                  entry.mapToGlobal(press + QPoint(distance / 2 + 1, distance / 2 + 1)));
        entry.m_bTaken = true;
        SendMouse(&entry, QEvent::MouseMove, press + QPoint(distance + 5, 0));
        EXPECT_EQ(entry.m_wrappers.size(), 2u) << "refused: still pending";
        SendMouse(&entry, QEvent::MouseMove, press + QPoint(distance + 9, 0));
        EXPECT_EQ(entry.m_wrappers.size(), 2u) << "taken: the gesture is over";
    }
    EXPECT_EQ(WrapperOf(pShown), pShownWrapper);

    // Released or pressed with another button: nothing pending.
    CRecordingEntry entry;
    entry.setToolbarItem(pShown);
    SendMouse(&entry, QEvent::MouseButtonPress, press);
    SendMouse(&entry, QEvent::MouseButtonRelease, press);
    SendMouse(&entry, QEvent::MouseMove, press + QPoint(distance + 5, 0));
    SendMouse(&entry, QEvent::MouseButtonPress, press, Qt::RightButton);
    SendMouse(&entry, QEvent::MouseMove, press + QPoint(distance + 5, 0));
    EXPECT_TRUE(entry.m_wrappers.empty());

    // The entry's own hand-over reaches the real wrapper: a fixed toolbar
    // is not dragged, which the wrapper reports as done.
    CTqUIToolbarItem* pFixed = MakeToolbar(L"FIXED", QStringLiteral("A"));
    m_ui.SetMovable(pFixed, false);
    auto pEntry = MakeEntry(pFixed);
    SendMouse(pEntry.get(), QEvent::MouseButtonPress, press);
    SendMouse(pEntry.get(), QEvent::MouseMove, press + QPoint(distance + 5, 0));
    EXPECT_TRUE(WrapperOf(pFixed)) << "a wrapper was made for the toolbar";
}

// The status tip of a button goes to the main window's status bar; without
// a main frame the event is left for others.
TEST_F(TqMatrixToolbarWidgetTest, StatusTipGoesToStatusBar)
{
    auto pEntry = MakeEntry(MakeToolbar(L"MX", QStringLiteral("AB")));
    QStatusTipEvent tip(QStringLiteral("Draws a line"));
    QApplication::sendEvent(pEntry.get(), &tip);
    EXPECT_EQ(m_pMainWindow->GetStatusBarImpl()->GetText(true).toQString(),
              QStringLiteral("Draws a line"));

    m_hub.m_pMainFrame = nullptr;
    QStatusTipEvent lost(QStringLiteral("Nowhere"));
    QApplication::sendEvent(pEntry.get(), &lost);
    EXPECT_FALSE(lost.isAccepted());
    m_hub.m_pMainFrame = m_pMainWindow.get();
    EXPECT_EQ(m_pMainWindow->GetStatusBarImpl()->GetText(true).toQString(),
              QStringLiteral("Draws a line"));
}

// Rebuilding an entry again and again leaves no widget behind, and every
// group's menu keeps its entries, also those a flyout's strip made.
TEST_F(TqMatrixToolbarWidgetTest, RebuildsLeaveNoWidgetsAndKeepMenus)
{
    AddFlyoutToolbar(1, QStringLiteral("XY"));
    AddFlyoutToolbar(2, QStringLiteral("Z"));
    auto pEntry = MakeEntry(MakeToolbar(L"MX", QStringLiteral("A1|C2B|2A")));
    const QString smallFace = QStringLiteral("A[A,X] C[C,Z,B] Z[Z,A]");
    const QString expandedFace = QStringLiteral("A X C Z B Z A");
    ASSERT_EQ(SmallFace(*pEntry), smallFace);
    ASSERT_EQ(ExpandedFace(*pEntry), expandedFace);

    QApplication::processEvents();
    const int widgets = QApplication::allWidgets().size();
    for (int i = 0; i < 100; ++i)
        pEntry->syncToolbar();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(SmallFace(*pEntry), smallFace);
    EXPECT_EQ(ExpandedFace(*pEntry), expandedFace);

    // The moved actions still run what their strip ran.
    QToolButton* pFirst = ButtonsOf(pEntry->getGroupButtonWidget()).front();
    QAction* pX = pFirst->menu()->actions().at(1);
    EXPECT_EQ(pX->parent(), pFirst);
}

namespace {

// A definition whose toolbar action is the undo button; and the least of a
// toolbar to hold one entry with it.
class CUndoDefinition : public CTqUIItemDefinition
{
public:
    CTqString GetId() const override { return L"ID_U"; }
    QAction* CreateToolbarAction() override
    {
        m_pMade = new CTqUndoRedoControl(this, false);
        m_pMade->setText(QStringLiteral("Undo"));
        return m_pMade;
    }
    QWidget* CreateControl(QWidget*, bool) override { return nullptr; }
    QIcon GetIcon(int) const override { return QIcon(); }
    CTqUndoRedoControl* m_pMade = nullptr;
};

class CItem : public CTqUIToolbarItem, public CTqUIToolbarItemCollection
{
public:
    CTqString GetObjectName() const override
    {
        return CTqString(QStringLiteral("TEST_") + m_uid.toQString());
    }
    CTqString GetName() const override { return m_uid; }
    CTqString GetUID() const override { return m_uid; }
    int GetType() const override { return kButton; }
    bool IsSeparator() const override { return false; }
    bool IsRuntime() const override { return false; }
    bool IsObsolete() const override { return false; }
    bool GetMovable() const override { return true; }
    void SetOrientation(int) override {}
    ToolBarData GetData() const override { return ToolBarData(); }
    CTqUIToolbarItemCollection* GetChildren() const override
    {
        return m_children.empty() ? nullptr : const_cast<CItem*>(this);
    }
    CTqUIItemDefinition* GetDefinition() const override { return m_pDefinition; }
    CTqString GetFlyoutID() const override { return CTqString(); }
    CTqUIGroup* GetGroup() const override { return nullptr; }
    QAction* GetAction() const override { return nullptr; }
    QWidget* GetControl() const override { return nullptr; }
    void SetAction(QAction*) override {}
    void SetAction(QWidget*) override {}
    void destroy() override {}
    bool IsInMatrixToolbar() const override { return true; }
    void SetInMatrixToolbar(bool) override {}
    int GetMatrixToolbarIndex() const override { return 0; }
    void SetMatrixToolbarIndex(int) override {}
    bool IsVisibleInMatrixToolbar() const override { return true; }
    void SetVisibleInMatrixToolbar(bool) override {}
    bool IsExpanded() const override { return true; }
    void SetExpanded(bool) override {}
    int GetCount() const override { return static_cast<int>(m_children.size()); }
    CTqUIToolbarItem* GetItem(int index) const override
    {
        return index >= 0 && index < GetCount() ? m_children[index] : nullptr;
    }
    CTqUIToolbarItem* FindByAliases(const CTqString&) const override { return nullptr; }

    CTqString m_uid;
    CTqUIItemDefinition* m_pDefinition = nullptr;
    std::vector<CTqUIToolbarItem*> m_children;
};

} // namespace

// An undo button made for the entry is told it lives in the tool matrix,
// and goes with the entry's buttons.
TEST_F(TqMatrixToolbarWidgetTest, UndoButtonIsReadiedForTheMatrix)
{
    CUndoDefinition definition;
    CItem button;
    button.m_uid = L"UNDO";
    button.m_pDefinition = &definition;
    CItem toolbar;
    toolbar.m_uid = L"EDIT";
    toolbar.m_children = {&button};

    auto pEntry = std::make_unique<CTqMatrixToolbarWidget>(false, nullptr);
    pEntry->setToolbarItem(&toolbar);
    ASSERT_TRUE(definition.m_pMade);
    EXPECT_TRUE(definition.m_pMade->IsMatrixToolbarWidget());
    EXPECT_EQ(ExpandedFace(*pEntry), QStringLiteral("Undo"));
    EXPECT_EQ(SmallFace(*pEntry), QStringLiteral("Undo"));

    QPointer<QAction> pMade = definition.m_pMade;
    pEntry->syncToolbar();
    EXPECT_TRUE(pMade.isNull()) << "the last build's action went with its buttons";
}
