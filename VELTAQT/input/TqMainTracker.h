#pragma once

#include <kernel/TqTracker.h>
#include <kit/TqExport.h>

#include <kit/OdRxObject.h>
#include <kit/OdSmartPtr.h>

#include <kernel/TqString.h>

#include <QObject>
#include <QString>

#include <functional>

class CTqDocument;
class CTqDraggingPreview;
class CTqHitTestInfoImpl;
class OdGeMatrix3d;
class OdGePoint3d;
class QDrag;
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
    // Packs the document's main set into a temporary drawing and runs the
    // drag of the data a document window accepts as dropped geometry;
    // basePoint is where the button went down. Proxy entities refuse the
    // drag; a failure is reported on the command line and drags nothing.
    void PrepareForDropGeom(const OdGePoint3d& basePoint) const;
    // Draws what is dragged over the view at the cursor: entities of this
    // drawing, or a drawing file dragged in (its INSBASE at the cursor);
    // nothing from another open drawing, and nothing with DRAGMODE below 2.
    void DrawDragDropPreview(QPainter& painter, const OdGeMatrix3d& worldToDevice,
                             const CTqHitTestInfoImpl& hitTest) const;
    // The preview of the last drag goes (a left release, the next drag).
    void ReleaseDraggingPreview() const;
    // Runs a drag that PrepareForDropGeom built; the default runs it as a
    // copy. Tests replace it, since a real drag loop waits for the user.
    // Returns the runner replaced.
    using DragRunner = std::function<void(QDrag& drag)>;
    static DragRunner SetDragRunner(DragRunner runner);

private:
    CTqDocument* m_pDocument;
    // Made by the drag, kept until the button is released or the next drag.
    mutable OdSmartPtr<CTqDraggingPreview> m_pDraggingPreview;
    // The temporary drawing of the last drag: removed when the next drag
    // replaces it and when the tracker goes, so drags leave no files behind.
    struct CDragFile
    {
        CDragFile() = default;
        CDragFile(const CDragFile&) = delete;
        CDragFile& operator=(const CDragFile&) = delete;
        ~CDragFile() { Replace(QString()); }
        void Replace(const QString& path);
        QString m_path;
    };
    mutable CDragFile m_dragFile;
    // A drawing file dragged in, read once for the paints of its drag.
    mutable QString m_loadedPath;
    mutable OdRxObjectPtr m_pLoadedDatabase;   // the CTqDatabase read
};

// The name of a new, empty file kept in folder (made from "XXXXXX.dxf"),
// for a drawing written out; empty when none could be made.
TQ_EXPORT CTqString tqGetTempFileName(const CTqString& folder);
