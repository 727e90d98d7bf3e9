#pragma once

#include "documents/TqDocumentModesView.h"

#include <QMainWindow>

class CTqCommandWindowBase;
class CTqStatusBarImpl;

// The program's main window: the window itself and its status bar. The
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

    // The command window, null while there is none.
    CTqCommandWindowBase* GetCommandWindow() const { return m_pCommandWindow; }
    // TODO(command window): the window builds and owns its command window;
    // until it does, the one it hands out is given to it here (not owned),
    // and registered for the other subsystems (GetTqCommandWindow).
    void SetCommandWindow(CTqCommandWindowBase* pCommandWindow);

protected:
    bool event(QEvent* pEvent) override;

private:
    CTqStatusBarImpl* m_pStatusBar;     // owned by the window
    CTqCommandWindowBase* m_pCommandWindow = nullptr;
};
