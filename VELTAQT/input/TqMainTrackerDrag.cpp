#include "TqMainTracker.h"

#include <kernel/TqModule.h>

// TODO(dragging the selection out): the drag data and the preview.
void CTqMainTracker::PrepareForDropGeom(const OdGePoint3d&) const
{
}

void CTqMainTracker::DrawDragDropPreview(QPainter&, const OdGeMatrix3d&, const CTqHitTestInfoImpl&) const
{
}

void CTqMainTracker::ReleaseDraggingPreview() const
{
    m_pDraggingPreview.release();
}
