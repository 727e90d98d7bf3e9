#include "TqToolBarFixture.h"

#include <mainwindow/TqCloseButton.h>
#include <mainwindow/TqFlyoutToolBar.h>
#include <mainwindow/TqFlyoutToolButton.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqToolBarWidget.h>

#include <kernel/TqUIToolbarItem.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

class TqToolbarScreenshotTest : public TqToolBarFixture
{
protected:
    CTqUIToolbarItem* Button(CTqUIToolbarItem* pToolbar, const wchar_t* name, const wchar_t* id,
                             QStyle::StandardPixmap icon)
    {
        CTqUIToolbarItem* pButton = m_ui.AddButton(pToolbar, name, id);
        m_ui.SetIcon(pButton, QApplication::style()->standardIcon(icon));
        return pButton;
    }

    static void Settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace

// The real main window under a display, for a person to look at: two docked
// rows of toolbars, a flyout strip open below its button, a floating
// toolbar with its close button and the toolbar context menu. Taken only
// when TQ_SCREENSHOT_DIR names where to put it.
TEST_F(TqToolbarScreenshotTest, ToolbarsFlyoutFloatingToolbarAndContextMenu)
{
    const QString target = qEnvironmentVariable("TQ_SCREENSHOT_DIR");
    if (target.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "TQ_SCREENSHOT_DIR is not set, or there is no display";
    m_pMainWindow->setGeometry(40, 40, 1000, 640);

    CTqUIToolbarItem* pDraw = AddToolbar(L"TB_DRAW", L"Draw", 4, 0, 0);
    Button(pDraw, L"Line", L"ID_LINE", QStyle::SP_ArrowRight);
    Button(pDraw, L"Polyline", L"ID_PLINE", QStyle::SP_ArrowForward);
    Button(pDraw, L"Circle", L"ID_CIRCLE", QStyle::SP_DialogHelpButton);
    m_ui.AddSeparator(pDraw);
    m_ui.AddFlyout(pDraw, L"Test.zoom");
    CTqUIToolbarItem* pModify = AddToolbar(L"TB_MODIFY", L"Modify", 4, 0, 1);
    Button(pModify, L"Move", L"ID_MOVE", QStyle::SP_ArrowUp);
    Button(pModify, L"Copy", L"ID_COPY", QStyle::SP_FileIcon);
    Button(pModify, L"Erase", L"ID_ERASE", QStyle::SP_TrashIcon);
    CTqUIToolbarItem* pLayers = AddToolbar(L"TB_LAYERS", L"Layers", 4, 1, 0);
    Button(pLayers, L"Layer Manager", L"ID_LAYER", QStyle::SP_DirIcon);
    m_ui.AddControl(pLayers, L"Layer", L"ID_LAYERCOMBO");
    CTqUIToolbarItem* pZoom = AddToolbar(L"TB_ZOOM", L"Zoom", 4, 2, 0);
    m_ui.SetAliases(pZoom, {QStringLiteral("zoom")});
    Button(pZoom, L"Zoom Extents", L"ID_ZOOMEXT", QStyle::SP_TitleBarMaxButton);
    Button(pZoom, L"Zoom Window", L"ID_ZOOMWIN", QStyle::SP_TitleBarNormalButton);
    Button(pZoom, L"Zoom Previous", L"ID_ZOOMPREV", QStyle::SP_ArrowBack);
    CTqUIToolbarItem* pStyles = AddToolbar(L"TB_STYLES", L"Styles", 16);
    m_ui.SetDefaultLocation(pStyles, 640, 330);
    Button(pStyles, L"Text Style", L"ID_TEXTSTYLE", QStyle::SP_FileDialogDetailedView);
    Button(pStyles, L"Dimension Style", L"ID_DIMSTYLE", QStyle::SP_FileDialogListView);

    for (CTqUIToolbarItem* pItem : {pDraw, pModify, pLayers, pStyles})
        Show(pItem);
    Settle();
    // The floating toolbar belongs to the top area too, where it would dock.
    ASSERT_EQ(AreaText(Qt::TopToolBarArea), QStringLiteral("Draw Modify | Layers Styles"));

    auto* pFlyout = WidgetOf(pDraw)->findChild<CTqFlyoutToolButton*>();
    ASSERT_NE(pFlyout, nullptr);
    pFlyout->showFlyout();
    QMenu* pMenu = static_cast<QMainWindow*>(m_pMainWindow.get())->createPopupMenu();
    ASSERT_NE(pMenu, nullptr);
    pMenu->popup(m_pMainWindow->mapToGlobal(QPoint(420, 90)));
    Settle();

    EXPECT_TRUE(pFlyout->flyoutToolBar()->isVisible());
    EXPECT_TRUE(WidgetOf(pStyles)->isFloating());
    auto* pClose = WidgetOf(pStyles)->findChild<CTqCloseButton*>();
    ASSERT_NE(pClose, nullptr);
    EXPECT_TRUE(pClose->isVisible());

    const QString path = m_folder.filePath(QStringLiteral("toolbars.png"));
    ASSERT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(path));
    const QString copy = QDir(target).filePath(QStringLiteral("toolbars.png"));
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(path, copy));
    pMenu->close();
    delete pMenu;
}
