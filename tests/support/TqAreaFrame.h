#pragma once

#include <kernel/TqMainFrame.h>

#include <QWidget>

// The main window as the drawing tabs find it: a window and its document
// area, both the test's own.
class CTqAreaFrame : public CTqMainFrame
{
public:
    CTqStatusBar* GetStatusBar() override { return nullptr; }
    QWidget* GetQWidget() override { return m_pWindow; }
    QWidget* GetWorkspace() override { return m_pArea; }

    QWidget* m_pWindow = nullptr;
    QWidget* m_pArea = nullptr;
};
