#pragma once

#include <QMainWindow>

class CTqStatusBarImpl;

// The program's main window. So far only the window itself and its status
// bar: the profiles send it the rebuild event, which it takes and ignores
// until the user interface is built into it; the report of missing
// external references it shows in an information box.
class CTqMainWindowImpl : public QMainWindow
{
    Q_OBJECT
public:
    explicit CTqMainWindowImpl(QWidget* pParent = nullptr);
    ~CTqMainWindowImpl() override;

    CTqStatusBarImpl* GetStatusBarImpl() const { return m_pStatusBar; }

protected:
    bool event(QEvent* pEvent) override;

private:
    CTqStatusBarImpl* m_pStatusBar;     // owned by the window
};
