#include "TqMenu.h"

CTqMenu::CTqMenu(QWidget* pParent) : QMenu(pParent) {}

CTqMenu::CTqMenu(const QString& title, QWidget* pParent) : QMenu(title, pParent) {}
