#pragma once

#include "TqUIObject.h"

// The dock the main window made for a view, as the add-on keeps it: the
// area it was asked for and, as its handle, the dock's widget.
class CTqUIDockWidget : public CTqUIObject
{
public:
    explicit CTqUIDockWidget(int area) : m_area(area) {}

    int GetArea() const { return m_area; }

private:
    int m_area;   // Qt::DockWidgetArea
};
