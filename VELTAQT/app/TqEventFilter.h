#pragma once

#include <kit/TqExport.h>

#include <kernel/TqApplicationEventFilter.h>

#include <QObject>

#include <exception>
#include <vector>

class CTqDocument;
class CTqModalEventLoop;

// The application's event filter, installed on the application object so
// that it sees every event of the GUI thread first. It hands the input
// notifications to the input-point manager of their document, runs a few
// of the program's events itself (the posted expressions, a synthetic
// cursor move, the exit request, the check for missing references), and,
// while commands wait for input in nested loops, hands every event to the
// newest waiting loop of one document: the event's own document for the
// program's events that name an open one, the active document for every
// other event. A loop's filter never consumes ordinary events, so the view,
// the command line and the trackers still see every click and key.
class TQ_EXPORT CTqEventFilter : public QObject, public CTqApplicationEventFilter
{
    Q_OBJECT
public:
    // The filter registers itself with the kernel as it is made, and
    // unregisters as it goes.
    CTqEventFilter();
    ~CTqEventFilter() override;

    // Puts the filter on the running application object, once.
    void Install() override;

    // A loop registers as it is made and unregisters as it goes (not
    // owned). The first registration installs the filter on the running
    // application object.
    void RegisterModalLoop(CTqModalEventLoop* pLoop) override;
    void UnregisterModalLoop(CTqModalEventLoop* pLoop) override;
    const std::vector<CTqModalEventLoop*>& GetModalLoops() const { return m_loops; }
    // The most recently registered loop of pDocument; null for none.
    CTqModalEventLoop* GetNewestLoopOf(const CTqDocument* pDocument) const;
    // Ends the innermost waiting loop with a kit error raised while an
    // event was handled in it: the loop raises it again in the command
    // that waits, so the error never crosses Qt's event dispatch. False
    // when no loop waits for an answer.
    bool EndInnermostWaitWith(std::exception_ptr pError);

    // Runs the oldest posted expression as typed input of the active
    // drawing; nothing when none is queued. The others wait for the end of
    // the command it starts.
    static void ProcessPosponedExpression();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    // Gives pEvent to the newest loop of its document and returns that
    // loop's answer; bDefault when no loop serves the document.
    bool RouteToModalLoop(QObject* pObject, QEvent* pEvent, bool bDefault);

    std::vector<CTqModalEventLoop*> m_loops;
    bool m_bInstalled = false;
};
