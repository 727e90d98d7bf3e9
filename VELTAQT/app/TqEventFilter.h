#pragma once

#include <QObject>

#include <vector>

class CTqDocument;
class CTqModalEventLoop;

// The application's event filter. While commands wait for input in nested
// loops, it hands every event to the newest waiting loop of one document:
// the event's own document for the program's custom events that name one,
// the active document for every other event. A loop's filter never
// consumes ordinary events, so the view, the command line and the trackers
// still see every click and key.
// It also gives the posted expressions their turn (the event that says so
// runs the oldest in the active document) and turns the main window's
// close into the exit command.
// TODO(application): the program's other custom events are handled here too.
class CTqEventFilter : public QObject
{
    Q_OBJECT
public:
    CTqEventFilter();
    ~CTqEventFilter() override;

    // Puts the filter on the running application object, once.
    void Install();

    // A loop registers as it is made and unregisters as it goes (not
    // owned). The first registration installs the filter on the running
    // application object.
    void RegisterModalLoop(CTqModalEventLoop* pLoop);
    void UnregisterModalLoop(CTqModalEventLoop* pLoop);
    const std::vector<CTqModalEventLoop*>& GetModalLoops() const { return m_loops; }
    // The most recently registered loop of pDocument; null for none.
    CTqModalEventLoop* GetNewestLoopOf(const CTqDocument* pDocument) const;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    static void RunPostedExpr();

    std::vector<CTqModalEventLoop*> m_loops;
    bool m_bInstalled = false;
};
