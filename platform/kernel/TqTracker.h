#pragma once

#include <kit/TqExport.h>

#include <QString>

class OdGeMatrix3d;
class OdGePoint3d;
class QEvent;
class QPainter;

// Base of every cursor tracker: an object the input-point manager calls
// while the cursor moves, to compute and show what an input would give.
// Each tracker has a fixed name, by which it is told apart in the manager's
// list. A tracker that shows something paints it over the drawing view.
class TQ_EXPORT CTqTracker
{
public:
    explicit CTqTracker(const QString& name);
    virtual ~CTqTracker();

    CTqTracker(const CTqTracker&) = delete;
    CTqTracker& operator=(const CTqTracker&) = delete;

    virtual QString GetName() const;
    // An eager tracker is called before the others; the base is not.
    virtual bool IsEager() const;
    // The document's main selection set changed (grips and highlights may
    // follow it); the base has no reaction of its own.
    virtual void OnMainSelectionSetChanged();
    // The input-point manager hands each keyboard or pointer event to its
    // trackers in turn; true takes it, so no later tracker nor the command
    // line sees it. The base takes none.
    virtual bool TrackEvent(QEvent* pEvent);

    // The cursor moved to point (drawing coordinates) in the view; a
    // tracker that follows the cursor keeps it. The base follows nothing.
    virtual void SetValue(const OdGePoint3d& point);
    // Paints what the tracker shows over the drawing, through the view's
    // drawing-to-pixel matrix. The base shows nothing.
    virtual void Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const;

private:
    QString m_name;
};
