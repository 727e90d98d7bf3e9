#pragma once

#include <kernel/TqUserIO.h>

#include <renderbase/TqInputPointManagerImpl.h>

class CTqDocument;
class CTqMainTracker;

// The input engine of one document, on the input-point manager that holds
// its trackers and the observers of its requests. The requests (points,
// values, names, selections) and the nested input loop come with the input
// engine's own work; what the document needs of it now is its default
// tracker, the trackers and the observers.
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

    // Tells every observer that no command runs any more.
    void Fire_BeginQuiescentState();

    // No request runs yet, so none of these is ever under way.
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
    CTqMainTracker* m_pDefaultTracker = nullptr;
};
