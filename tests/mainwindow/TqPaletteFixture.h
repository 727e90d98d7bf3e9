#pragma once

#include "support/TqFakeOneProfileManager.h"
#include "support/TqFakeSystemServices.h"

#include <mainwindow/TqPaletteWidget.h>

#include <kernel/TqPreferencesDisplay.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A shown main window to dock palettes in, the services hub with one
// profile whose display preferences give short palette delays, the light
// theme, and the remembered side widths unset.
class TqPaletteFixture : public testing::Test
{
protected:
    static constexpr int kShowDelay = 40;
    static constexpr int kHideDelay = 20;

    void SetUp() override
    {
        m_pOldServices = GetTqSystemServices();
        m_hub.m_pProfileManager = &m_profiles;
        SetTqSystemServices(&m_hub);
        CTqPreferencesDisplay* pDisplay = m_profiles.m_profile.m_preferences.Display();
        pDisplay->SetDisplayPaletteShowDelay(kShowDelay);
        pDisplay->SetDisplayPaletteHideDelay(kHideDelay);
        CTqPaletteWidget::resetRememberedWidths();
        m_pMainWindow = std::make_unique<QMainWindow>();
        m_pMainWindow->setCentralWidget(new QWidget);
        m_pMainWindow->resize(900, 600);
        m_pMainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pMainWindow.get()));
    }

    void TearDown() override
    {
        m_pMainWindow.reset();
        CTqPaletteWidget::resetRememberedWidths();
        SetTqSystemServices(m_pOldServices);
    }

    // A shown palette with a plain content widget, docked in the area.
    CTqPaletteWidget* NewPalette(Qt::DockWidgetArea area, const QString& title = QStringLiteral("Layers"))
    {
        auto* pPalette = new CTqPaletteWidget(m_pMainWindow.get());
        pPalette->setObjectName(title);
        pPalette->setWindowTitle(title);
        auto* pContent = new QWidget;
        pContent->setObjectName(title + QStringLiteral("Content"));
        pContent->resize(200, 300);
        pPalette->SetInternalWidget(pContent);
        m_pMainWindow->addDockWidget(area, pPalette);
        pPalette->show();
        // A plain content has no size hint of its own to widen the dock.
        const bool bSide = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        m_pMainWindow->resizeDocks({pPalette}, {bSide ? 250 : 120},
                                   bSide ? Qt::Horizontal : Qt::Vertical);
        QApplication::processEvents();
        return pPalette;
    }

    static void Hover(CTqPaletteWidget* pPalette, bool bEnter)
    {
        QEvent event(bEnter ? QEvent::Enter : QEvent::Leave);
        QApplication::sendEvent(pPalette, &event);
    }

    // An application-wide Ctrl+K of the main window, with the main window
    // made active; a shortcut the palette must hold back while it drags.
    QAction* AddApplicationShortcut()
    {
        auto* pAction = new QAction(m_pMainWindow.get());
        pAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_K));
        pAction->setShortcutContext(Qt::ApplicationShortcut);
        m_pMainWindow->addAction(pAction);
        m_pMainWindow->activateWindow();
        return pAction;
    }

    CTqFakeSystemServices m_hub;
    CTqFakeOneProfileManager m_profiles;
    std::unique_ptr<QMainWindow> m_pMainWindow;

private:
    CTqSystemServices* m_pOldServices = nullptr;
};
