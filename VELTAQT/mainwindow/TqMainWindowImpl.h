#pragma once

#include <QMainWindow>

// The program's main window. So far only the window itself: the profiles
// send it the rebuild event, which it takes and ignores until the user
// interface is built into it.
class CTqMainWindowImpl : public QMainWindow
{
    Q_OBJECT
public:
    explicit CTqMainWindowImpl(QWidget* pParent = nullptr);
    ~CTqMainWindowImpl() override;
};
