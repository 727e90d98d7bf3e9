#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdGsView.h>

#include <QColor>
#include <QPoint>
#include <QTimer>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class CTqDisplayList;
class CTqDocument;
class CTqViewRecordLink;
class CTqInputPointManagerImpl;

// The drawing view of a document: paints the entities of the drawing's
// model space through its view's camera on a dark background, in drawing
// order (a later one covers an earlier one), in their colours, linetypes
// and (with LWDISPLAY) lineweights, highlighted entities dashed and
// brighter, the grid when GRIDMODE is on, then what the input-point
// manager's trackers show. What it paints comes from a display
// list that follows the drawing's changes, so an entity added, changed or
// erased shows at the next paint, which every change asks for. Pointer,
// wheel, key and gesture events go to the input-point manager's trackers,
// whose cursor tracker zooms and pans through the primitives here; a view
// without a manager zooms with the wheel and pans with a middle-button drag
// on its own. Zoom and pan move the view's camera, and while they go on
// lines are drawn without antialiasing so the view keeps up. It never edits the drawing, and keeps the view's
// device size equal to its own. When its view shows a viewport record of
// the drawing (its client information names one), the record holds the
// camera: every change of the camera here (the view made or fitted by its
// device, resized, the wheel, a pan) is written into it as the view shown,
// quietly, and the camera follows every change of the record made in the
// drawing (a command's zoom or pan, an undo).
class TQ_EXPORT CTqViewWidget : public QWidget
{
    Q_OBJECT
public:
    // Answers whether an entity is drawn highlighted.
    using HighlightTest = std::function<bool(const OdDbObjectId& id)>;

    // The wheel zooms by this factor per notch (120 eighths of a degree).
    static constexpr double kZoomPerNotch = 1.25;

    // pDocument gives the drawing; pView is the camera, held while the
    // widget lives. Neither may be null.
    CTqViewWidget(CTqDocument* pDocument, OdGsView* pView, QWidget* pParent = nullptr);
    ~CTqViewWidget() override;

    OdGsView* GetView() const { return m_pView.get(); }

    // Null: nothing is highlighted.
    void SetHighlightTest(HighlightTest test) { m_highlightTest = std::move(test); }
    bool IsHighlighted(const OdDbObjectId& id) const
    {
        return m_highlightTest && m_highlightTest(id);
    }
    // Whose trackers are painted over the drawing and follow the cursor;
    // null paints none. Not owned: it must outlive the widget or be
    // unset first.
    void SetInputPointManager(CTqInputPointManagerImpl* pManager) { m_pManager = pManager; }
    CTqInputPointManagerImpl* GetInputPointManager() const { return m_pManager; }

    // The drawing point under a pixel of the widget.
    OdGePoint3d DeviceToWorld(const QPointF& devicePoint) const;

    // What is painted, kept in step with the document's drawing; null
    // without a drawing.
    CTqDisplayList* GetDisplayList() const;

    // The background; colour 7 is drawn in whichever of black and white
    // stands out from it.
    void SetBackground(const QColor& background);
    QColor GetBackground() const { return m_background; }

    // The view as it is painted, scaled to fit width x height (its
    // proportions kept); null for a size below 1.
    QImage getThumbnail(int width, int height) const;

    // A line weight (hundredths of a millimetre) as drawn with LWDISPLAY on.
    static int LineWeightPixels(int lineWeight);

    // The zoom and pan primitives of the wheel, gestures and the middle
    // button. ZoomAbout magnifies by factor (above 1 zooms in) keeping the
    // drawing point under devicePoint where it is; PanPixels moves the
    // drawing on screen by delta pixels. Both store the camera, repaint and
    // announce the change.
    void ZoomAbout(const QPointF& devicePoint, double factor);
    void PanPixels(const QPointF& delta);
    // The drawing follows the cursor from devicePoint while the middle
    // button stays down.
    void BeginDragPan(const QPoint& devicePoint);
    bool IsDragPanning() const { return m_bPanning; }

    // The view's camera was set by the widget's owner (fitted to the
    // extents): the viewport record takes it, and the widget repaints.
    void StoreCamera();

signals:
    // The user zoomed or panned: here, or by a change of the viewport
    // record (a command's zoom, an undo).
    void cameraChanged();
    // The drawing asked its views to build what they show again: the
    // display list measures every entity again at the next paint.
    void regenerated();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    // Drag data of a drawing dragged over the view fills the input-point
    // manager's hit-test state, and the view repaints so its trackers draw
    // what is dragged; leaving clears it.
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    // Puts the drag data of pEvent into the hit-test state; false when it
    // carries no drawing's.
    bool TakeDragOver(QDropEvent* pEvent);
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool event(QEvent* pEvent) override;

private:
    // Hands a pointer, wheel, key or gesture event to the input-point
    // manager's trackers (the document's cursor tracker among them), which
    // act on it; true when one took it. Without a manager none does.
    bool GiveToTrackers(QEvent* pEvent);
    // The view's device takes the widget's size: a hidden widget hears of
    // a resize only when it is shown or painted.
    void FollowSize() const;
    void PaintGrid(QPainter& painter) const;
    void PaintDrawing(QPainter& painter) const;
    void PaintTrackers(QPainter& painter) const;
    // A pan or zoom is going on: the view is drawn for speed until it rests.
    void StartMotion();
    // The record, when the view shows one, takes the camera.
    void WriteCamera() const;
    // The camera takes the record's view after the drawing changed it.
    void FollowRecord();

    CTqDocument* m_pDocument;
    OdGsViewPtr m_pView;
    HighlightTest m_highlightTest;
    CTqInputPointManagerImpl* m_pManager = nullptr;
    bool m_bPanning = false;
    QPoint m_panFrom;
    QColor m_background;
    bool m_bInMotion = false;
    QTimer m_restTimer;
    mutable std::unique_ptr<CTqDisplayList> m_pDisplayList;
    // Null when the view shows no viewport record.
    std::unique_ptr<CTqViewRecordLink> m_pRecordLink;
    // The camera is following the record: nothing is written back.
    bool m_bFollowing = false;
    int m_nChangeListener = 0;   // the view's key of the widget's change listener
};
