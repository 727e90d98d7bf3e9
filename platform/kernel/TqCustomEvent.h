#pragma once

#include <kit/TqExport.h>

#include <QEvent>
#include <QPointF>

class CTqDocument;

// The event of the program's own notifications: a type number, the
// document it concerns (null for none) and data for the handler. The event
// never frees the data: the handler that takes the event does, as its
// number says.
class TQ_EXPORT CTqCustomEvent : public QEvent
{
public:
    // The program's events that concern one document run from here to
    // kLastDocumentEvent.
    static constexpr int kFirstDocumentEvent = 1257;
    // For the document's input-point manager: ORTHOMODE of its drawing
    // changed. No data.
    static constexpr int kOrthoModeChanged = 1257;
    // Command input for the request that waits in the event's document.
    static constexpr int kInputToken = 1264;
    // Given to a document's input-point manager before and after a request
    // waits in its nested loop.
    static constexpr int kWaitBegins = 1265;
    static constexpr int kWaitEnds = 1266;
    // A plain event for the application's event filter: the oldest posted
    // expression runs.
    static constexpr int kRunPostedExpression = 1267;
    // From the main window's close: the active drawing is asked to exit.
    static constexpr int kExitRequest = 1284;
    // For the update manager: the command window became visible.
    static constexpr int kCommandWindowShown = 1269;
    // The cursor stands at the event's point of the active document's view
    // (a point event): the trackers follow it as if the mouse moved there.
    static constexpr int kCursorMove = 1275;
    // For the document's input-point manager: a command or a modeless
    // operation ended.
    static constexpr int kCommandEnded = 1292;
    // For the main window: a drawing's external references or underlays
    // were not all found. Data: a heap QString with the message.
    static constexpr int kMissingReferences = 1293;
    // For the document's input-point manager: a command was cancelled.
    static constexpr int kCommandCancelled = 1295;
    static constexpr int kLastDocumentEvent = 1297;
    // The active drawing's external references are looked for, and the
    // missing ones reported.
    static constexpr int kCheckMissingReferences = 1304;

    static bool IsDocumentEvent(int type)
    {
        return type >= kFirstDocumentEvent && type <= kLastDocumentEvent;
    }

    CTqCustomEvent(int type, CTqDocument* pDocument, void* pPayload = nullptr)
        : QEvent(static_cast<QEvent::Type>(type)), m_pDocument(pDocument), m_pPayload(pPayload)
    {
    }

    // A point event: in place of data it carries a position in the view,
    // x then y, in pixels.
    CTqCustomEvent(int type, CTqDocument* pDocument, double x, double y)
        : QEvent(static_cast<QEvent::Type>(type)), m_pDocument(pDocument), m_pPayload(nullptr),
          m_point(x, y), m_bHasPoint(true)
    {
    }

    CTqDocument* GetDocument() const { return m_pDocument; }
    void* GetPayload() const { return m_pPayload; }
    bool HasPoint() const { return m_bHasPoint; }
    // (0, 0) unless it is a point event.
    const QPointF& GetPoint() const { return m_point; }

private:
    CTqDocument* m_pDocument;
    void* m_pPayload;
    QPointF m_point;
    bool m_bHasPoint = false;
};
