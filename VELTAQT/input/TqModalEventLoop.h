#pragma once

#include <kit/TqExport.h>

#include <kit/OdResBuf.h>

#include <QEventLoop>

#include <exception>

class CTqDocument;
class CTqNoteEditorTracker;

// The nested event loop in which one input request of a document waits for
// its answer: a left click in the document's view (on press, or on release),
// or input sent to the waiting request (event 1264). While it lives it is
// registered with the application event filter, which hands it the events
// of its document; it never consumes an ordinary event, so the view, the
// command line and the trackers still see every click and key.
// In note-editor mode (a text edited in place) every event goes to the
// note-editor tracker first, and what it takes goes no further.
class TQ_EXPORT CTqModalEventLoop : public QEventLoop
{
    Q_OBJECT
public:
    CTqModalEventLoop(CTqDocument* pDocument, bool bPointOnPress, bool bPointOnRelease);
    // A loop in note-editor mode: pTracker (not owned; may be null, and
    // then the loop waits for nothing but an end from outside) sees every
    // event first, and its done flag and result are the loop's. While the
    // command window's floating copy is the active window only key presses
    // and releases reach it, so the floating window keeps its clicks.
    CTqModalEventLoop(CTqDocument* pDocument, bool bPointOnPress, bool bPointOnRelease,
                      CTqNoteEditorTracker* pTracker);
    ~CTqModalEventLoop() override;

    CTqDocument* GetDocument() const { return m_pDocument; }
    // Runs the loop until its answer came. In an automated run every wait
    // must be answered by input arranged for it (the modal script): a wait
    // that nothing answers, now or after an answer that left it waiting,
    // is reported with its prompt and ends cancelled instead of hanging.
    // So does every wait while no application event filter is registered
    // (GetTqApplicationEventFilter): nothing would hand it an event.
    void Wait(const QString& prompt);
    // The answer: 5009 a point, 5000 none, -5001 an error, -5002 a cancel,
    // or what the document's parser made of the sent input.
    const OdResBufPtr& GetResult() const { return m_pResult; }
    bool IsDone() const { return m_bDone; }
    bool IsNoteEditorMode() const { return m_bNoteEditor; }
    CTqNoteEditorTracker* GetNoteEditorTracker() const { return m_pNoteEditorTracker; }
    // An error raised while an event was handled: the loop ended with
    // -5001 and the error is to be raised again once the loop has returned
    // (it must not pass through Qt's event dispatch). Null for none.
    std::exception_ptr TakeError();
    // A kit error raised by some other handler of an event delivered while
    // the loop waits: it ends the wait like an error of the loop's own and
    // is raised again where the loop returns. False when the loop had its
    // answer already; the error is then the caller's to report.
    bool EndWithError(std::exception_ptr pError);

    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void HandleEvent(CTqDocument* pDocument, QObject* pObject, QEvent* pEvent);
    bool NoteEditorFilter(QObject* pObject, QEvent* pEvent);
    // A left click in pDocument's window gives the cursor's point.
    void TakePoint(CTqDocument* pDocument, QEvent* pEvent);
    void SetResultType(int type);
    // Whether the modal script has input for the wait; if not, the wait
    // ends cancelled.
    bool ExpectAnswer();

    CTqDocument* m_pDocument;   // not owned
    bool m_bPointOnPress;
    bool m_bPointOnRelease;
    OdResBufPtr m_pResult;
    bool m_bDone = false;
    std::exception_ptr m_pError;
    QString m_prompt;
    bool m_bNoteEditor = false;
    CTqNoteEditorTracker* m_pNoteEditorTracker = nullptr;   // not owned
};
