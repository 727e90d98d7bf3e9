#pragma once

#include <QListWidget>
#include <QStringList>

// The texts of a list's rows, in order.
inline QStringList TqListRows(const QListWidget* pList)
{
    QStringList rows;
    for (int i = 0; i < pList->count(); ++i)
        rows << pList->item(i)->text();
    return rows;
}
