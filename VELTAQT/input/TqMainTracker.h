#pragma once

#include <kernel/TqTracker.h>
#include <kit/TqExport.h>

#include <commandsbase/TqMouseWheelAccumulator.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdResBuf.h>
#include <kit/OdSmartPtr.h>

#include <QObject>
#include <QPoint>
#include <QPointF>

#include <functional>

class CTqDocument;
class CTqDraggingPreview;
class CTqHitTestInfoImpl;
class OdGeMatrix3d;
class OdGePoint3d;
class CTqViewWidget;
class QPainter;

// The default cursor tracker of one document, named "CTqMainTracker": the
// input engine keeps it listed for good, and it turns the events of the
// drawing view into actions while no request asks for input: picks and
// windows into the main set, grips, the shortcut menu or Enter on the right
// button, double clicks, Escape. Nearly every action is command text sent
// to the document, so scripts, history and undo see it; wheel, gesture and
// middle-button zoom and pan act on the view, and go on while a request
// waits.
class TQ_EXPORT CTqMainTracker : public QObject, public CTqTracker
{
    Q_OBJECT
public:
    using ParserData = CTqSystemServices::CTqExpressionParserData;
    // Where the actions' command text goes: TqSendCommand with the raw flag
    // unless a test sets another.
    using SendSink =
        std::function<void(CTqDocument* pDocument, const ParserData& data, OdResBufPtr pChain)>;

    explicit CTqMainTracker(CTqDocument* pDocument);
    ~CTqMainTracker() override;

    CTqDocument* GetDocument() const { return m_pDocument; }

    // Takes a view event of the document through the input-point manager's
    // hit-test state (DoAction); while a request waits only zoom and pan.
    bool TrackEvent(QEvent* pEvent) override;
    // Shows what is dragged over the view.
    void Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const override;

    // Acts on the event the hit-test state describes; true when handled.
    bool DoAction(CTqHitTestInfoImpl& hitTest);
    // A long regeneration lets events through, input only while the display
    // is not busy drawing.
    void CheckRegenAbort(CTqHitTestInfoImpl& hitTest);
    // Whether the running command is a view command (zoom, pan ...): it
    // keeps clicks in other viewports from switching the viewport.
    bool IsViewCommandActive(const CTqHitTestInfoImpl& hitTest) const;
    // Pans pView by offset pixels and zooms it by scale about position
    // (pixels), keeping the drawing point under position where it is.
    static void ProcessGesture(CTqViewWidget* pView, const QPoint& position,
                               const QPointF& offset, double scale);
    // The zoom of a gesture's scale s, softened by ZOOMFACTOR: f (s - 1) + 1
    // above 1, 1 - f (1 - s) below, f = ZOOMFACTOR / 300.
    static double GestureFactor(double scale, int zoomFactor);

    void SetSendSink(SendSink sink) { m_sendSink = std::move(sink); }
    bool IsModifierMenuShown() const { return m_bModifierMenuShown; }
    bool IsSelectionChangedByClick() const { return m_bSelectionChangedByClick; }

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
    bool OnWheel(CTqHitTestInfoImpl& hitTest);
    bool OnGesture(CTqHitTestInfoImpl& hitTest);
    bool OnLeftPress(CTqHitTestInfoImpl& hitTest);
    bool OnEscape(CTqHitTestInfoImpl& hitTest);
    bool OnMiddlePress(CTqHitTestInfoImpl& hitTest);
    bool OnRightPress(CTqHitTestInfoImpl& hitTest);
    bool OnRightRelease(CTqHitTestInfoImpl& hitTest);
    bool OnDoubleClick(CTqHitTestInfoImpl& hitTest);
    bool OnMotion(CTqHitTestInfoImpl& hitTest);
    // The shortcut menu, or the right button's customised click without one.
    void ShowShortcutMenu();
    void Send(CTqDocument* pDocument, const ParserData& data, OdResBufPtr pChain);

    CTqDocument* m_pDocument;
    // Made by the drag, kept until the button is released or the next drag.
    mutable OdSmartPtr<CTqDraggingPreview> m_pDraggingPreview;
    // A right press with Shift or Ctrl ran its action: the release shows
    // no menu. From the press to the next release.
    bool m_bModifierMenuShown = false;
    // The last pick changed the main set's length (or a drag of the
    // selection is being prepared): a drag that follows must not start one.
    bool m_bSelectionChangedByClick = false;
    // Where a native zoom gesture was last, in pixels.
    QPoint m_gestureStart;
    CTqMouseWheelAccumulator m_wheel;
    SendSink m_sendSink;
};
