#pragma once

#include <commandsbase/TqMouseWheelAccumulator.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTracker.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObject.h>
#include <kit/OdSmartPtr.h>
#include <kit/TqExport.h>

#include <QObject>
#include <QString>
#include <QPoint>
#include <QPointF>

#include <functional>

class CTqDocument;
class CTqDraggingPreview;
class CTqHitTestInfoImpl;
class CTqViewWidget;
class OdGeMatrix3d;
class OdGePoint3d;
class QDrag;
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
    // A right press with Shift or Ctrl ran its action: the release shows
    // no menu. From the press to the next release.
    bool m_bModifierMenuShown = false;
    // The last pick changed the main set's length (or a drag of the
    // selection is being prepared): a drag that follows must not start one.
    bool m_bSelectionChangedByClick = false;
    // The last left press was on an entity of the main set, so a drag may
    // carry the set out.
    bool m_bPressOnMainSet = false;
    // Where a native zoom gesture was last, in pixels.
    QPoint m_gestureStart;
    CTqMouseWheelAccumulator m_wheel;
    SendSink m_sendSink;
};

// The name of a new, empty file kept in folder (made from "XXXXXX.dxf"),
// for a drawing written out; empty when none could be made.
TQ_EXPORT CTqString tqGetTempFileName(const CTqString& folder);
