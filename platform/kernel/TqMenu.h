#pragma once

#include <kit/TqExport.h>

#include <QMenu>

// The program's menus: context menus and the menus of its windows.
class TQ_EXPORT CTqMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CTqMenu(QWidget* pParent = nullptr);
    CTqMenu(const QString& title, QWidget* pParent);
};
