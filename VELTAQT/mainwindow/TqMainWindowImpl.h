#pragma once

#include "documents/TqDocumentModesView.h"

#include <QMainWindow>

#include <kernel/TqString.h>

class CTqCommandLine;
class CTqCommandWindow;
class CTqStatusBarImpl;
class QDockWidget;

// The program's main window: the window itself, the program's menu bar,
// its status bar and its command window, docked at the bottom. The
// profiles send it the rebuild event, which it takes and ignores; the
// report of missing external references it shows in an information box.
// TODO(customization): the user interface built into the window, rebuilt
// on the rebuild event.
class CTqMainWindowImpl : public QMainWindow, public CTqDocumentModesView
{
    Q_OBJECT
public:
    explicit CTqMainWindowImpl(QWidget* pParent = nullptr);
    ~CTqMainWindowImpl() override;

    CTqStatusBarImpl* GetStatusBarImpl() const { return m_pStatusBar; }
    // The status bar's mode buttons show the document's modes.
    void ShowModesOf(CTqDocument* pDocument) override;

    // The command window, registered for the other subsystems
    // (GetTqCommandWindow) while the main window lives.
    CTqCommandWindow* GetCommandWindow() const { return m_pCommandWindow; }
    QWidget* GetQWidget() { return this; }
    // The command line, and the text typed on it and not yet handed on.
    CTqCommandLine* GetCommandLine() const;
    CTqString GetInput() const;
    // Whether the floating text window exists and has the keyboard focus.
    bool IsTextWindowVisible() const;
    // How many input events (the ones that carry typed input to a waiting
    // request) the window took.
    int GetInputEventCount() const { return m_nInputEvents; }

protected:
    bool event(QEvent* pEvent) override;

private:
    CTqStatusBarImpl* m_pStatusBar;     // owned by the window
    QDockWidget* m_pCommandDock;        // owned by the window
    CTqCommandWindow* m_pCommandWindow; // owned by its dock
    int m_nInputEvents = 0;
};
