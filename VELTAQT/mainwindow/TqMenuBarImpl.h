#pragma once

#include <kit/TqExport.h>

#include <QMenuBar>

// The program's menu bar. One exists for the program (GetShared): every
// main window shows it, and the user-interface manager fills it with the
// menus of the current workspace. It is never deleted: a main window that
// goes hands it back instead of destroying it with its children.
class TQ_EXPORT CTqMenuBarImpl : public QMenuBar
{
    Q_OBJECT
public:
    explicit CTqMenuBarImpl(QWidget* pParent = nullptr);

    // The program's menu bar, made at the first call, with no parent.
    static CTqMenuBarImpl* GetShared();
};
