#pragma once

#include <kit/TqExport.h>

class QDropEvent;

// A window around a drawing view that places what is dropped on the view.
// Qt hands a drop only to the widget that took the drag, and the view takes
// drags of the program's own geometry to preview them; it then passes the
// drop to the nearest window around it that is such a target.
class TQ_EXPORT CTqDropTarget
{
public:
    virtual ~CTqDropTarget() = default;

    // Handles the drop as if it had been made on the target itself; the
    // event's position stays the view's.
    virtual void TakeDrop(QDropEvent* pEvent) = 0;
};
