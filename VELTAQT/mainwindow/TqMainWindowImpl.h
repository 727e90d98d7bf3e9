#pragma once

#include <QMainWindow>

class CTqStatusBarImpl;

// The program's main window. So far only the window itself and its status
// bar: the profiles send it the rebuild event, which it takes and ignores
// until the user interface is built into it.
class CTqMainWindowImpl : public QMainWindow
{
    Q_OBJECT
public:
    explicit CTqMainWindowImpl(QWidget* pParent = nullptr);
    ~CTqMainWindowImpl() override;

    CTqStatusBarImpl* GetStatusBarImpl() const { return m_pStatusBar; }

private:
    CTqStatusBarImpl* m_pStatusBar;     // owned by the window
};
