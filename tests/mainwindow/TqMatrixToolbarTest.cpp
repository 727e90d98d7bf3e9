#include "TqToolBarFixture.h"

#include "support/TqFakeDocumentManager.h"

#include <mainwindow/TqMacStyleMatrixToolbar.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqMatrixToolbar.h>
#include <mainwindow/TqMatrixToolbarWidget.h>
#include <mainwindow/TqPaletteWidget.h>
#include <mainwindow/TqToolMatrixColumn.h>

#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqPreferencesMatrixToolbar.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUtils.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFrame>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The debug lines written while a scope lives.
class CapturedDebug
{
public:
    CapturedDebug() : m_previous(qInstallMessageHandler(&CapturedDebug::Handle)) { s_pLines = &m_lines; }
    ~CapturedDebug()
    {
        qInstallMessageHandler(m_previous);
        s_pLines = nullptr;
    }
    QStringList m_lines;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_pLines && type == QtDebugMsg && QLatin1String(context.category) == QLatin1String("default"))
            *s_pLines << text;
    }
    static QStringList* s_pLines;
    QtMessageHandler m_previous;
};

QStringList* CapturedDebug::s_pLines = nullptr;

QImage Picture(const QIcon& icon)
{
    return icon.pixmap(42, 15).toImage();
}

class TqMatrixToolbarTest : public TqToolBarFixture
{
protected:
    void TearDown() override
    {
        Undock();
        TqToolBarFixture::TearDown();
    }

    CTqPreferencesMatrixToolbar* Preferences()
    {
        return m_profiles.ProfileGetCurrent()->GetPreferences()->MatrixToolbar();
    }

    // A tool matrix of its own, in no dock.
    CTqMatrixToolbar* Make()
    {
        delete m_pMatrix.data();
        m_pMatrix = CTqMatrixToolbar::Create(nullptr);
        return m_pMatrix;
    }

    // A new tool matrix in a palette of the main window at the area.
    CTqMatrixToolbar* Dock(Qt::DockWidgetArea area)
    {
        Undock();
        m_pMatrix = CTqMatrixToolbar::Create(nullptr);
        m_pDockWidget = qobject_cast<QDockWidget*>(m_pMainWindow->AddDockableWidget(
            m_pMatrix, area, Qt::AllDockWidgetAreas, CTqString(L"Tool Matrix"),
            CTqString(L"TestMatrixWindow"), -1, -1, -1, -1, 200, 600, true, false, false,
            CTqString()));
        m_pDockWidget->show();
        QCoreApplication::processEvents();
        return m_pMatrix;
    }

    void Undock()
    {
        if (m_pDockWidget) {
            m_pMainWindow->RemoveDockableWidget(m_pDockWidget);
            delete m_pDockWidget.data();
        }
        delete m_pMatrix.data();
        FlushDeletes();
    }

    // The entry list by UID, "_" for a placeholder.
    static QString Names(const CTqMatrixToolbar& matrix)
    {
        QStringList names;
        for (CTqMatrixToolbarWidget* pEntry : matrix.GetEntries())
            names << (pEntry ? pEntry->objectName() : QStringLiteral("_"));
        return names.join(QLatin1Char(' '));
    }

    // The entries as the current view shows them, in order.
    static QString Shown(const CTqMatrixToolbar& matrix)
    {
        QStringList names;
        if (QVBoxLayout* pList = matrix.GetExpandedList()) {
            for (int i = 0; i < pList->count(); ++i) {
                if (QWidget* pWidget = pList->itemAt(i)->widget())
                    names << pWidget->objectName();
            }
        }
        for (CTqToolMatrixColumn* pColumn : matrix.GetColumns()) {
            for (int i = 0; i < pColumn->GetCount(); ++i)
                names << pColumn->GetAt(i)->objectName();
        }
        return names.join(QLatin1Char(' '));
    }

    QPointer<CTqMatrixToolbar> m_pMatrix;
    QPointer<QDockWidget> m_pDockWidget;
};

} // namespace

// An index past the end leaves placeholders before the entry; renumbering
// drops them.
TEST_F(TqMatrixToolbarTest, InsertingPastTheEndLeavesPlaceholders)
{
    CTqMatrixToolbar* pMatrix = Make();
    CTqUIToolbarItem* pA = AddToolbar(L"A", L"Draw");

    EXPECT_TRUE(pMatrix->InsertToolbar(pA, 5));
    EXPECT_EQ(Names(*pMatrix), QStringLiteral("_ _ _ _ _ A"));
    EXPECT_TRUE(pA->IsInMatrixToolbar());
    EXPECT_EQ(pA->GetMatrixToolbarIndex(), 5);
    EXPECT_EQ(pMatrix->GetIndexOf(L"A"), 5);

    pMatrix->UpdateToolbarsIndices();
    EXPECT_EQ(Names(*pMatrix), QStringLiteral("A"));
    EXPECT_EQ(pA->GetMatrixToolbarIndex(), 0);
}

// A placeholder is taken over, an entry is pushed back, a negative index
// appends; an item already in takes only the new index.
TEST_F(TqMatrixToolbarTest, PlaceholdersAreReplacedEntriesShifted)
{
    CTqMatrixToolbar* pMatrix = Make();
    CTqUIToolbarItem* pA = AddToolbar(L"A", L"A");
    CTqUIToolbarItem* pB = AddToolbar(L"B", L"B");
    CTqUIToolbarItem* pC = AddToolbar(L"C", L"C");
    CTqUIToolbarItem* pD = AddToolbar(L"D", L"D");

    pMatrix->InsertToolbar(pA, 2);
    pMatrix->InsertToolbar(pB, 0);
    EXPECT_EQ(Names(*pMatrix), QStringLiteral("B _ A"));
    pMatrix->InsertToolbar(pC, 0);
    EXPECT_EQ(Names(*pMatrix), QStringLiteral("C B _ A"));
    pMatrix->InsertToolbar(pD, -1);
    EXPECT_EQ(Names(*pMatrix), QStringLiteral("C B _ A D"));
    EXPECT_EQ(pD->GetMatrixToolbarIndex(), 4);

    EXPECT_FALSE(pMatrix->InsertToolbar(pA, 7));
    EXPECT_EQ(Names(*pMatrix), QStringLiteral("C B _ A D"));
    EXPECT_EQ(pA->GetMatrixToolbarIndex(), 7);

    pMatrix->UpdateToolbarsIndices();
    EXPECT_EQ(Names(*pMatrix), QStringLiteral("C B A D"));
    const CTqUIToolbarItem* items[] = {pC, pB, pA, pD};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(items[i]->GetMatrixToolbarIndex(), i);
}

// UIDs are compared as they are written; what is not found is left alone.
TEST_F(TqMatrixToolbarTest, LookupIsCaseSensitive)
{
    CTqMatrixToolbar* pMatrix = Make();
    pMatrix->InsertToolbar(AddToolbar(L"Draw", L"Draw"), 1);
    QPointer<CTqMatrixToolbarWidget> pEntry = pMatrix->GetMatrixTooBarWidget(L"Draw");
    ASSERT_TRUE(pEntry);

    EXPECT_EQ(pMatrix->GetIndexOf(L"Draw"), 1);
    EXPECT_EQ(pMatrix->GetIndexOf(L"draw"), -1);
    EXPECT_FALSE(pMatrix->HasToolbar(L"DRAW"));
    EXPECT_EQ(pMatrix->GetMatrixTooBarWidget(L"draw"), nullptr);

    pMatrix->RemoveToolbar(L"draw");
    pMatrix->setToolbarVisible(L"draw", false);
    pMatrix->InvalidateToolbar(L"draw");
    EXPECT_EQ(Names(*pMatrix), QStringLiteral("_ Draw"));

    pMatrix->RemoveAll();
    EXPECT_EQ(pMatrix->GetIndexOf(L"Draw"), -1);
    FlushDeletes();
    EXPECT_FALSE(pEntry);
}

// Entries inserted before the first drawing wait in the list; the first
// drawing or the dock's showing places them in order, the last drawing's
// closing stops placing without hiding anything.
TEST_F(TqMatrixToolbarTest, EntriesArePlacedOnceTheLayoutIsEnabled)
{
    for (const bool bByDrawing : {true, false}) {
        SCOPED_TRACE(bByDrawing ? "first drawing" : "dock shown");
        CTqMatrixToolbar* pMatrix = Make();
        ASSERT_FALSE(pMatrix->isSmallView());
        pMatrix->InsertToolbar(AddToolbar(bByDrawing ? L"A1" : L"A2", L"A"), 1);
        pMatrix->InsertToolbar(AddToolbar(bByDrawing ? L"B1" : L"B2", L"B"), 0);
        EXPECT_FALSE(pMatrix->IsLayoutEnabled());
        EXPECT_EQ(Shown(*pMatrix), QString());

        if (bByDrawing)
            pMatrix->DocumentCreated(m_pDocument);
        else
            pMatrix->visibilityChanged(true);
        EXPECT_TRUE(pMatrix->IsLayoutEnabled());
        EXPECT_EQ(Shown(*pMatrix), bByDrawing ? QStringLiteral("B1 A1") : QStringLiteral("B2 A2"));

        pMatrix->DocumentToBeDestroyed(m_pDocument);
        EXPECT_FALSE(pMatrix->IsLayoutEnabled());
        EXPECT_EQ(Shown(*pMatrix), bByDrawing ? QStringLiteral("B1 A1") : QStringLiteral("B2 A2"));
    }
}

// Switching to the small view and back keeps every entry, in order.
TEST_F(TqMatrixToolbarTest, TogglingTwiceKeepsEntriesAndOrder)
{
    CTqMatrixToolbar* pMatrix = Make();
    pMatrix->EnableLayout();
    for (const wchar_t* uid : {L"A", L"B", L"C"})
        pMatrix->InsertToolbar(AddToolbar(uid, uid), -1);
    ASSERT_EQ(Shown(*pMatrix), QStringLiteral("A B C"));

    pMatrix->toggleSmallView();
    EXPECT_TRUE(pMatrix->isSmallView());
    EXPECT_EQ(pMatrix->GetExpandedList(), nullptr);
    EXPECT_EQ(Shown(*pMatrix), QStringLiteral("A B C"));

    pMatrix->toggleSmallView();
    EXPECT_FALSE(pMatrix->isSmallView());
    EXPECT_TRUE(pMatrix->GetColumns().empty());
    EXPECT_EQ(Shown(*pMatrix), QStringLiteral("A B C"));
    EXPECT_EQ(Names(*pMatrix), QStringLiteral("A B C"));
}

// In a tab group the matrix shows the expanded view without its switch; the
// user's small view comes back with the second release only.
TEST_F(TqMatrixToolbarTest, LeavingATabGroupRestoresTheSmallViewSecondTime)
{
    CTqMatrixToolbar* pMatrix = Make();
    pMatrix->EnableLayout();
    pMatrix->InsertToolbar(AddToolbar(L"A", L"A"), 0);
    pMatrix->toggleSmallView();
    ASSERT_TRUE(pMatrix->isSmallView());

    pMatrix->onDockWidgetTabified(true);
    EXPECT_FALSE(pMatrix->isSmallView());
    EXPECT_TRUE(pMatrix->GetSwitchButton()->isHidden());
    EXPECT_TRUE(pMatrix->GetSeparator()->isHidden());
    pMatrix->setSmallView(true);
    EXPECT_FALSE(pMatrix->isSmallView());

    pMatrix->onDockWidgetTabified(false);
    EXPECT_FALSE(pMatrix->isSmallView());
    EXPECT_FALSE(pMatrix->GetSwitchButton()->isHidden());
    EXPECT_FALSE(pMatrix->GetSeparator()->isHidden());

    pMatrix->onDockWidgetTabified(false);
    EXPECT_TRUE(pMatrix->isSmallView());
    EXPECT_EQ(Shown(*pMatrix), QStringLiteral("A"));
}

// Allowing only the expanded view turns the flag off without a rebuild; the
// next rebuild then takes the entries out of the columns still standing.
TEST_F(TqMatrixToolbarTest, RebuildAfterTheViewWasForbiddenKeepsTheEntries)
{
    CTqMatrixToolbar* pMatrix = Make();
    pMatrix->EnableLayout();
    pMatrix->InsertToolbar(AddToolbar(L"A", L"A"), 0);
    pMatrix->InsertToolbar(AddToolbar(L"B", L"B"), 1);
    pMatrix->toggleSmallView();
    ASSERT_FALSE(pMatrix->GetColumns().empty());

    pMatrix->allowOnlyExtendedView(false);
    EXPECT_FALSE(pMatrix->isSmallView());
    EXPECT_TRUE(pMatrix->GetSwitchButton()->isHidden());
    EXPECT_TRUE(pMatrix->GetSeparator()->isHidden());

    pMatrix->UpdateLayout();
    FlushDeletes();
    EXPECT_TRUE(pMatrix->GetColumns().empty());
    EXPECT_EQ(Shown(*pMatrix), QStringLiteral("A B"));
    EXPECT_EQ(Names(*pMatrix), QStringLiteral("A B"));
}

// Entries that no view holds still go with the matrix.
TEST_F(TqMatrixToolbarTest, DestructionTakesEntriesOutsideTheView)
{
    CTqMatrixToolbar* pMatrix = Make();
    pMatrix->InsertToolbar(AddToolbar(L"A", L"A"), 0);
    pMatrix->toggleSmallView();   // layout disabled: the entry is left without parent
    QPointer<CTqMatrixToolbarWidget> pEntry = pMatrix->GetMatrixTooBarWidget(L"A");
    ASSERT_TRUE(pEntry);
    ASSERT_EQ(pEntry->parent(), nullptr);

    delete pMatrix;
    FlushDeletes();
    EXPECT_FALSE(pEntry);
}

// The view and the column count come from the preferences and go back to
// them when the matrix goes; the last drawing's closing counts the open
// columns.
TEST_F(TqMatrixToolbarTest, ViewAndColumnCountPersist)
{
    Preferences()->SetExtendedView(false);
    Preferences()->SetPreferredColumnCount(3);
    CTqMatrixToolbar* pMatrix = Make();
    EXPECT_TRUE(pMatrix->isSmallView());
    EXPECT_EQ(pMatrix->GetPreferredColumnCount(), 3);

    pMatrix->toggleSmallView();
    delete pMatrix;
    EXPECT_TRUE(Preferences()->GetExtendedView());
    EXPECT_EQ(Preferences()->GetPreferredColumnCount(), 3u);
    EXPECT_FALSE(Make()->isSmallView());
    delete m_pMatrix.data();

    Preferences()->SetExtendedView(false);
    pMatrix = Make();
    pMatrix->DocumentCreated(m_pDocument);
    pMatrix->show();
    pMatrix->DocumentToBeDestroyed(m_pDocument);
    EXPECT_EQ(pMatrix->GetPreferredColumnCount(), 1);
    delete pMatrix;
    EXPECT_FALSE(Preferences()->GetExtendedView());
    EXPECT_EQ(Preferences()->GetPreferredColumnCount(), 1u);
}

// Showing the dock places the entries, reports each placeholder, and shows
// the entries their toolbars want shown; hidden ones stay hidden.
TEST_F(TqMatrixToolbarTest, ShowingTheDockShowsEntriesAndReportsPlaceholders)
{
    CTqMatrixToolbar* pMatrix = Make();
    CTqUIToolbarItem* pA = AddToolbar(L"A", L"A");
    CTqUIToolbarItem* pB = AddToolbar(L"B", L"B");
    pMatrix->InsertToolbar(pA, 1);
    pMatrix->InsertToolbar(pB, 2);
    pMatrix->EnableLayout();
    pMatrix->setToolbarVisible(L"A", false);
    pMatrix->setToolbarVisible(L"B", false);
    EXPECT_FALSE(pA->IsVisibleInMatrixToolbar());
    pA->SetVisibleInMatrixToolbar(true);

    CapturedDebug debug;
    pMatrix->visibilityChanged(true);
    EXPECT_EQ(debug.m_lines, QStringList{QStringLiteral("NULL toolbar pointer inside toolmatrix")});
    EXPECT_FALSE(pMatrix->GetMatrixTooBarWidget(L"A")->isHidden());
    EXPECT_TRUE(pMatrix->GetMatrixTooBarWidget(L"B")->isHidden());
}

// The switch button's arrow points to the side the view grows to.
TEST_F(TqMatrixToolbarTest, SwitchIconFollowsDockSideAndView)
{
    const QImage left = Picture(CTqUtils::GetIcon(82, true, false));
    const QImage right = Picture(CTqUtils::GetIcon(83, true, false));
    if (left.isNull() || left == right)
        GTEST_SKIP() << "the kernel has no arrow pictures yet";

    struct Case
    {
        Qt::DockWidgetArea area;
        bool bFloating;
        QImage small;
        QImage expanded;
    };
    const Case cases[] = {
        {Qt::RightDockWidgetArea, false, right, left},
        {Qt::LeftDockWidgetArea, false, left, right},
        {Qt::RightDockWidgetArea, true, left, right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("area %1 floating %2").arg(c.area).arg(c.bFloating).toStdString());
        CTqMatrixToolbar* pMatrix = Dock(c.area);
        if (c.bFloating)
            m_pDockWidget->setFloating(true);
        pMatrix->EnableLayout();
        if (pMatrix->isSmallView())
            pMatrix->toggleSmallView();
        EXPECT_EQ(Picture(pMatrix->GetSwitchButton()->icon()), c.expanded);
        pMatrix->toggleSmallView();
        EXPECT_EQ(Picture(pMatrix->GetSwitchButton()->icon()), c.small);
    }
}

// Auto-hide sends the small view to the expanded one and greys the switch
// out until auto-hide ends.
TEST_F(TqMatrixToolbarTest, AutoHideForcesTheExpandedView)
{
    CTqMatrixToolbar* pMatrix = Dock(Qt::RightDockWidgetArea);
    pMatrix->EnableLayout();
    if (!pMatrix->isSmallView())
        pMatrix->toggleSmallView();

    pMatrix->onAutohideStateChanged(true);
    EXPECT_FALSE(pMatrix->isSmallView());
    EXPECT_FALSE(pMatrix->isSmallViewButtonEnabled());
    EXPECT_TRUE(pMatrix->GetSwitchButton()->autoFillBackground());
    EXPECT_EQ(pMatrix->GetSwitchButton()->palette().color(QPalette::Button), QColor(Qt::darkGray));

    pMatrix->onAutohideStateChanged(false);
    EXPECT_FALSE(pMatrix->isSmallView());
    EXPECT_TRUE(pMatrix->isSmallViewButtonEnabled());
    EXPECT_FALSE(pMatrix->GetSwitchButton()->autoFillBackground());
}

// Docked, the small view is one column wide and the dock no wider; the
// expanded view only asks for room for six buttons.
TEST_F(TqMatrixToolbarTest, AdjustSizeSetsTheDockLimitsOfTheView)
{
    CTqMatrixToolbar* pMatrix = Dock(Qt::LeftDockWidgetArea);
    auto* pPalette = qobject_cast<CTqPaletteWidget*>(m_pDockWidget.data());
    ASSERT_NE(pPalette, nullptr);
    pMatrix->EnableLayout();
    if (!pMatrix->isSmallView())
        pMatrix->toggleSmallView();

    const QMargins margins = pMatrix->layout()->contentsMargins();
    const int width = margins.left() + pMatrix->getSmallMinWidth() + margins.right();
    EXPECT_EQ(pPalette->GetRecordedMaximumSize().width(), width);
    EXPECT_EQ(pPalette->GetRecordedMinimumSize().width(), width);
    // The column's width counts the palette's strip, which the dock lays
    // out beside the matrix.
    QApplication::processEvents();
    EXPECT_EQ(pMatrix->width(), width - pPalette->getTitleBarWidth());

    pMatrix->toggleSmallView();
    EXPECT_EQ(pPalette->GetRecordedMaximumSize(), QSize(16777215, 16777215));
    EXPECT_EQ(pPalette->GetRecordedMinimumSize().height(), 100);
    EXPECT_GT(pPalette->GetRecordedMinimumSize().width(),
              pMatrix->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// Without a dock nothing is sized and the matrix is neither tabbed nor
// accepting toolbars.
TEST_F(TqMatrixToolbarTest, WithoutADockNothingIsSized)
{
    CTqMatrixToolbar* pMatrix = Make();
    const QSize before = pMatrix->size();
    pMatrix->AdjustSize();
    EXPECT_EQ(pMatrix->size(), before);
    EXPECT_FALSE(pMatrix->IsTabified());
    EXPECT_FALSE(pMatrix->isAcceptingToolbars());

    pMatrix = Dock(Qt::RightDockWidgetArea);
    EXPECT_TRUE(pMatrix->IsTabified());
    EXPECT_TRUE(pMatrix->isAcceptingToolbars());
}

// The matrix paints like a toolbar through its own style.
TEST_F(TqMatrixToolbarTest, PaintsAsAToolbarInItsStyle)
{
    CTqMatrixToolbar* pMatrix = Make();
    EXPECT_EQ(pMatrix->style(), CTqMacStyleMatrixToolbar::GetInstance());
    QStyleOptionToolBar option;
    pMatrix->initStyleOption(&option);
    pMatrix->initStyleOption(nullptr);
    EXPECT_EQ(option.toolBarArea, Qt::NoToolBarArea);
    EXPECT_EQ(option.lineWidth, pMatrix->style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, pMatrix));
    pMatrix->resize(120, 200);
    EXPECT_FALSE(pMatrix->grab().isNull());
}

// The column width follows the toolbar icon size of the display
// preferences, measured again only when that size changes.
TEST_F(TqMatrixToolbarTest, WidthsFollowTheToolbarIconSize)
{
    CTqPreferencesDisplay* pDisplay = m_profiles.ProfileGetCurrent()->GetPreferences()->Display();
    pDisplay->SetSmallToolbarsIconSize(16);
    pDisplay->SetLargeToolbarsIconSize(32);
    pDisplay->SetUseLargeToolbarsButtons(false);
    CTqMatrixToolbar* pMatrix = Make();
    const int small = pMatrix->getSmallMinWidth();
    const int large = pMatrix->getLargeMinWidth();

    pDisplay->SetUseLargeToolbarsButtons(true);
    EXPECT_GT(pMatrix->getSmallMinWidth(), small);
    EXPECT_GT(pMatrix->getLargeMinWidth(), large);

    pDisplay->SetUseLargeToolbarsButtons(false);
    EXPECT_EQ(pMatrix->getSmallMinWidth(), small);
    EXPECT_EQ(pMatrix->getLargeMinWidth(), large);
}

// The matrix hears the hub's document manager from its making to its end.
TEST_F(TqMatrixToolbarTest, ListensToTheDocumentManager)
{
    CTqFakeDocumentManager manager;
    CTqDocumentManager* pBefore = m_hub.m_pDocumentManager;
    m_hub.m_pDocumentManager = &manager;
    CTqMatrixToolbar* pMatrix = Make();
    EXPECT_EQ(manager.m_reactors, std::vector<CTqDocumentManagerReactor*>{pMatrix});
    delete pMatrix;
    EXPECT_TRUE(manager.m_reactors.empty());
    m_hub.m_pDocumentManager = pBefore;
}

// The context menu is the main window's own popup menu, opened at the
// point the user asked at.
TEST_F(TqMatrixToolbarTest, ContextMenuIsTheMainWindowsPopup)
{
    CTqMatrixToolbar* pMatrix = Dock(Qt::RightDockWidgetArea);
    std::unique_ptr<QMenu> pExpected(static_cast<QMainWindow*>(m_pMainWindow.get())->createPopupMenu());
    ASSERT_TRUE(pExpected);
    QStringList seen;
    QPoint at;
    QTimer::singleShot(0, [&] {
        if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* pAction : pMenu->actions())
                seen << pAction->text();
            at = pMenu->pos();
            pMenu->close();
        }
    });
    pMatrix->OnContextMenuRequested(QPoint(5, 7));

    QStringList expected;
    for (QAction* pAction : pExpected->actions())
        expected << pAction->text();
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(seen.isEmpty());
    // The menu keeps to the screen sideways; its top is the point's.
    EXPECT_EQ(at.y(), pMatrix->mapToGlobal(QPoint(5, 7)).y());
}
