#pragma once

#include <QPoint>

// The stored placement of one toolbar in the main window.
struct ToolBarData
{
    bool recorded = false;   // a real placement: recorded, read, converted or the item's default
    bool visible = false;
    int area = 0;            // Qt::ToolBarArea: 1 left, 2 right, 4 top, 8 bottom
    int row = -1;            // line of toolbars within the area; -1 unset
    int column = -1;         // place within the line; -1 unset
    bool floating = true;
    QPoint position;         // where the toolbar floats

    // By row, then column; two entries at the same place are equivalent.
    bool operator<(const ToolBarData& other) const
    {
        return row != other.row ? row < other.row : column < other.column;
    }
};
