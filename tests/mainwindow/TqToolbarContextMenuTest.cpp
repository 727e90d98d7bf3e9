#include "TqToolBarFixture.h"

#include <mainwindow/TqDockWidgetImpl.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqToolBarImpl.h>
#include <mainwindow/TqToolBarsImpl.h>

#include <kernel/TqMenu.h>
#include <kernel/TqUIToolbarItem.h>

#include <QAction>
#include <QDockWidget>
#include <QMenu>

#include <memory>

namespace {

// The menu's entries: "-" for a separator, "Title[a, b]" for a submenu,
// "[x]" before a checked entry.
QStringList Entries(const QMenu* pMenu)
{
    QStringList entries;
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->isSeparator()) {
            entries << QStringLiteral("-");
        } else if (QMenu* pSub = pAction->menu()) {
            entries << pSub->title() + QLatin1Char('[') + Entries(pSub).join(QStringLiteral(", "))
                           + QLatin1Char(']');
        } else {
            entries << (pAction->isChecked() ? QStringLiteral("[x]") : QString()) + pAction->text();
        }
    }
    return entries;
}

} // namespace

class TqToolbarContextMenuTest : public TqToolBarFixture
{
protected:
    // The menu the window offers now; owned by the test.
    std::unique_ptr<QMenu> Menu() const
    {
        QMainWindow* pWindow = m_pMainWindow.get();
        return std::unique_ptr<QMenu>(pWindow->createPopupMenu());
    }

    // Takes the window's docks out of it for the scope of a test step.
    class WithoutDocks
    {
    public:
        explicit WithoutDocks(CTqMainWindowImpl* pWindow) : m_pWindow(pWindow)
        {
            for (CTqDockWidgetImpl* pDock : pWindow->GetDockWidgetList()) {
                auto* pDockWidget = qobject_cast<QDockWidget*>(pDock->GetQWidget());
                pWindow->removeDockWidget(pDockWidget);
                pDockWidget->setParent(nullptr);
                m_docks.push_back(pDockWidget);
            }
        }
        ~WithoutDocks()
        {
            for (QDockWidget* pDock : m_docks) {
                pDock->setParent(m_pWindow);
                m_pWindow->addDockWidget(Qt::LeftDockWidgetArea, pDock);
            }
        }

    private:
        CTqMainWindowImpl* m_pWindow;
        std::vector<QDockWidget*> m_docks;
    };
};

// No drawing, no menu: toolbars and palettes are switched only while one
// is open.
TEST_F(TqToolbarContextMenuTest, NoMenuWithoutADrawing)
{
    ASSERT_NE(Menu(), nullptr);
    m_pManager->CloseDocument(m_pDocument);
    EXPECT_EQ(Menu(), nullptr);
    m_pDocument = Open(true);
    EXPECT_NE(Menu(), nullptr);
}

// The palettes in the order they were added, ticked when shown, then one
// submenu per group in group order with its toolbars by name (of two with
// the same name the later), without obsolete ones, toolbars the set does
// not know or groups left empty; then the lock and the commands.
TEST_F(TqToolbarContextMenuTest, PalettesThenGroupsThenTheLockAndCommands)
{
    CTqUIToolbarItem* pModify = AddToolbar(L"M", L"Modify");
    AddToolbar(L"D1", L"Draw");
    CTqUIToolbarItem* pDraw = AddToolbar(L"D2", L"Draw");
    CTqUIToolbarItem* pOld = AddToolbar(L"OLD", L"Old");
    m_ui.SetObsolete(pOld, true);
    AddToolbar(L"NOWRAP", L"Unknown");
    CTqUIToolbarItem* pOptional = AddToolbar(L"id_tbvsta", L"Optional");
    CTqUIGroup* pEmpty = m_ui.AddGroup(L"Empty", L"EMPTY");
    m_ui.AddToolbar(pEmpty, L"E", L"Nothing");
    CTqUIGroup* pAlpha = m_ui.AddGroup(L"Alpha", L"ALPHA");
    CTqUIToolbarItem* pZoom = m_ui.AddToolbar(pAlpha, L"Z", L"Zoom");
    for (CTqUIToolbarItem* pItem : {pModify, pDraw, pOld, pOptional, pZoom})
        new CTqToolBarImpl(pItem);
    WrapperOf(pDraw)->GetAction()->setText(QStringLiteral("Draw (second)"));
    Show(pZoom);
    m_pMainWindow->ShowPropertiesWindow(true);

    const QStringList tail = {QStringLiteral("-"),
                              QStringLiteral("Lock Location[Floating Toolbars, Docking Toolbars]"),
                              QStringLiteral("Toolbars..."), QStringLiteral("Customize Interface...")};
    struct Row
    {
        const char* why;
        const char* switches;
        QStringList groups;
        QStringList end;
    };
    const Row rows[] = {
        {"no flags", "", {"Test[Draw (second), Modify]", "Alpha[[x]Zoom]"}, tail},
        {"the optional toolbar",
         "OptionalToolbar=yes",
         {"Test[Draw (second), Modify, Optional]", "Alpha[[x]Zoom]"},
         tail},
        {"the style switch",
         "SwitchableStyle=yes",
         {"Test[Draw (second), Modify]", "Alpha[[x]Zoom]"},
         tail + QStringList({"-", "Switch UI Style"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        UseResources(QString::fromLatin1(row.switches));
        const std::unique_ptr<QMenu> pMenu = Menu();
        ASSERT_NE(pMenu, nullptr);
        EXPECT_NE(qobject_cast<CTqMenu*>(pMenu.get()), nullptr);
        EXPECT_EQ(pMenu->parent(), m_pMainWindow.get());
        const QStringList expected = QStringList({"[x]Properties", "Command window",
                                                  "Options Toolbar", "Tool Matrix", "-"})
                                     + row.groups + row.end;
        EXPECT_EQ(Entries(pMenu.get()), expected);
    }
}

// Without palettes the menu begins with the groups; a restricted product
// lists only its own palettes and no toolbars; two palettes of the same
// index show the later.
TEST_F(TqToolbarContextMenuTest, PaletteEntriesFollowDocksAndRestriction)
{
    new CTqToolBarImpl(AddToolbar(L"D", L"Draw"));
    {
        WithoutDocks none(m_pMainWindow.get());
        const std::unique_ptr<QMenu> pMenu = Menu();
        ASSERT_NE(pMenu, nullptr);
        ASSERT_FALSE(Entries(pMenu.get()).isEmpty());
        EXPECT_EQ(Entries(pMenu.get()).first(), QStringLiteral("Test[Draw]"));
    }

    UseResources(QStringLiteral("PaletteRestriction=yes\nSwitchableStyle=yes"));
    EXPECT_EQ(Entries(Menu().get()),
              QStringList({"Properties", "-", "-", "Switch UI Style"}));

    UseResources(QString());
    std::vector<CTqDockWidgetImpl*> docks = m_pMainWindow->GetDockWidgetList();
    ASSERT_GE(docks.size(), 3u);
    docks[2]->GetQWidget()->setProperty("index", docks[0]->GetQWidget()->property("index"));
    const QStringList entries = Entries(Menu().get());
    EXPECT_FALSE(entries.contains(QStringLiteral("Properties")));
    EXPECT_EQ(entries.mid(0, 4),
              QStringList({"Options Toolbar", "Command window", "Tool Matrix", "-"}));
}

// "Floating Toolbars" is ticked while LOCKUI has bit 4, "Docking
// Toolbars" while it has bit 1.
TEST_F(TqToolbarContextMenuTest, LockEntriesFollowLOCKUI)
{
    for (int lock = 0; lock < 16; ++lock) {
        SCOPED_TRACE(lock);
        m_pHost->setLOCKUI(static_cast<short>(lock));
        const std::unique_ptr<QMenu> pMenu = Menu();
        QMenu* pLock = nullptr;
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->menu() && pAction->menu()->title() == QStringLiteral("Lock Location"))
                pLock = pAction->menu();
        }
        ASSERT_NE(pLock, nullptr);
        ASSERT_EQ(pLock->actions().size(), 2);
        const bool bFloating = (lock >= 4 && lock <= 7) || lock >= 12;
        EXPECT_EQ(pLock->actions()[0]->isChecked(), bFloating);
        EXPECT_EQ(pLock->actions()[1]->isChecked(), lock % 2 == 1);
    }
    m_pHost->setLOCKUI(0);
}
