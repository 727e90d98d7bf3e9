#pragma once

#include <kernel/TqTracker.h>
#include <kit/TqExport.h>

#include <kit/OdSmartPtr.h>

#include <QObject>

class CTqDocument;
class CTqDraggingPreview;
class CTqHitTestInfoImpl;
class OdGeMatrix3d;
class OdGePoint3d;
class QPainter;

// The default cursor tracker of one document, named "CTqMainTracker": it
// follows the cursor while no input request runs, so the input engine keeps
// it listed for good.
// TODO(input engine): its idle mouse handling.
class TQ_EXPORT CTqMainTracker : public QObject, public CTqTracker
{
    Q_OBJECT
public:
    explicit CTqMainTracker(CTqDocument* pDocument);
    ~CTqMainTracker() override;

    CTqDocument* GetDocument() const { return m_pDocument; }

    // Dragging the selection out of a view.
    // Packs the active document's main set into a temporary drawing and
    // builds the drag data a document window accepts as dropped geometry;
    // basePoint is where the button went down.
    void PrepareForDropGeom(const OdGePoint3d& basePoint) const;
    // Draws what is dragged over the view at the cursor.
    void DrawDragDropPreview(QPainter& painter, const OdGeMatrix3d& worldToDevice,
                             const CTqHitTestInfoImpl& hitTest) const;
    // The preview of the last drag goes (a left release, the next drag).
    void ReleaseDraggingPreview() const;

private:
    CTqDocument* m_pDocument;
    // Made by the drag, kept until the button is released or the next drag.
    mutable OdSmartPtr<CTqDraggingPreview> m_pDraggingPreview;
};
