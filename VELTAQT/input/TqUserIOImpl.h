#pragma once

#include <kernel/TqString.h>
#include <kernel/TqUserIO.h>

#include <renderbase/TqInputPointManagerImpl.h>

#include <vector>

class CTqDocument;
class CTqExecutionContext;
class CTqMainTracker;
class CTqSelectionSetImplPrivate;

// The input engine of one document, on the input-point manager that holds
// its trackers and the observers of its requests: its default tracker, the
// trackers and the observers.
// TODO(input engine): the requests (points, values, names, selections) and
// the nested input loop.
class CTqUserIOImpl : public CTqUserIO, public CTqInputPointManagerImpl
{
public:
    explicit CTqUserIOImpl(CTqDocument* pDocument);
    ~CTqUserIOImpl();

    CTqUserIOImpl(const CTqUserIOImpl&) = delete;
    CTqUserIOImpl& operator=(const CTqUserIOImpl&) = delete;

    CTqDocument* GetDocument() const { return m_pDocument; }

    // The tracker that follows the cursor while no request runs; null for
    // none. Not owned. It is listed as a permanent tracker (it stays when
    // requests end); the one it replaces is taken off the list.
    void SetDefaultTracker(CTqMainTracker* pTracker);
    CTqMainTracker* GetDefaultTracker() const { return m_pDefaultTracker; }

    // Tells every observer that no command runs any more, or that one
    // starts.
    void Fire_BeginQuiescentState();
    void Fire_EndQuiescentState();

    // Whether an input request waits for an answer, and the execution
    // context that was active when it began. No request runs before the
    // requests themselves exist.
    bool IsPending() const { return false; }
    CTqExecutionContext* GetLastExecutionContext() const { return nullptr; }

    // The prompt of the request that runs now (empty for none).
    // TODO(command window): with bShow the prompt is shown on the command line
    // as well.
    const CTqString& GetCurrentPrompt() const { return m_currentPrompt; }
    void SetCurrentPrompt(const CTqString& prompt, bool bShow);
    // The input flags and keywords of the next request, as a command set
    // them; the keywords go to the keyword resolver.
    int GetInitGetFlags() const { return m_nInitGetFlags; }
    void Initget(int flags, const std::vector<CTqString>& keywords,
                 const std::vector<CTqString>& localKeywords);

    // Command-line output of the document.
    void Write(const CTqString& text) const;

    // The selection set the running command works on: the document's main
    // (pickfirst) set; null while the document has no drawing.
    // TODO(selection sets): the set a selection request is filling comes
    // first.
    CTqSelectionSetImplPrivate* GetTqCurrentSelectionSet() const { return m_pMainSelectionSet; }
    // The document hands its main set over as it makes it and takes it
    // back before it goes; not owned.
    void SetMainSelectionSet(CTqSelectionSetImplPrivate* pSet) { m_pMainSelectionSet = pSet; }

    // TODO(input engine): no request runs yet, so none of these is ever under
    // way.
    bool IsInsideSelect() const { return false; }
    bool IsInsideEntsel() const { return false; }
    bool IsInsideDragSelectSequence() const { return false; }
    bool IsInsideDragDropSequence() const { return false; }

    // The document's drawing is going: the manager's release (no observer
    // is told any more, the request trackers go), then the hit-test
    // information forgets the document (the next drawing gives it again).
    void FinalRelease() override;

private:
    CTqDocument* m_pDocument;
    CTqSelectionSetImplPrivate* m_pMainSelectionSet = nullptr;
    CTqMainTracker* m_pDefaultTracker = nullptr;
    CTqString m_currentPrompt;
    int m_nInitGetFlags = 0;
};
