#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>

#include <functional>

// Keeps the drawing windows in step with the open documents: a new
// document's window goes to the main window's window manager, an activated
// one is shown, enabled and focused and the status bar follows it, a
// deactivated one is disabled (so that a press on it turns into an
// activation), and a destroyed one's window leaves the manager. It also
// empties the performance counters when a document starts and tells the
// loaded modules when drawings are attached and detached. Without a main
// window or a window manager the steps that need them are skipped. The hub
// holds one and adds it to the document manager while the kit runs.
class TQ_EXPORT CTqDocumentManagerReactorImpl : public CTqDocumentManagerReactor
{
public:
    // Whether the program was started hidden: activation then shows no
    // frame. Without it the start counts as shown.
    using StartedHidden = std::function<bool()>;

    explicit CTqDocumentManagerReactorImpl(StartedHidden startedHidden = {});

    void DocumentCreateStarted(CTqDocument* pDocument) override;
    void DocumentCreated(CTqDocument* pDocument) override;
    void DocumentToBeDestroyed(CTqDocument* pDocument) override;
    void DocumentDestroyed(CTqDocument* pDocument, const CTqString& fileName) override;
    void DatabaseAttached(CTqDocument* pDocument) override;
    void DatabaseDetached(CTqDocument* pDocument) override;
    void DocumentToBeDeactivated(CTqDocument* pDocument) override;
    // Works on the document manager's active document, not the argument.
    void DocumentActivated(CTqDocument* pDocument) override;
    void DocumentCreateCanceled(CTqDocument* pDocument) override;

private:
    bool IsStartedHidden() const { return m_startedHidden && m_startedHidden(); }

    StartedHidden m_startedHidden;
};
