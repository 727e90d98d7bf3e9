#pragma once

// The stored state of one dock of the main window. The field names are
// also the keys under which the main window's layout stores them.
struct DockWidgetData
{
    int x = 0;
    int y = 0;
    int w = 0;       // the dock; for a separated palette the strip and content
    int h = 0;
    int widW = 0;    // the panel (the content widget)
    int widH = 0;
    bool visible = false;
    bool ontop = false;        // the shown tab of its group, or not covered
    int docktabindex = -1;     // -1: not in a tab group
    bool floating = false;
    int dockpos = -1;          // Qt::DockWidgetArea: 1 left, 2 right, 4 top, 8 bottom; -1 unset
    bool isautohideenabled = false;
};
