#pragma once

#include <kernel/TqUserIO.h>

#include <vector>

class CTqDocument;
class CTqInputContextReactor;
class CTqMainTracker;

// The input engine of one document. The requests (points, values, names,
// selections) and the nested input loop come with the input engine's own
// work; what the document needs of it now is its default tracker and the
// observers of its input requests.
class CTqUserIOImpl : public CTqUserIO
{
public:
    explicit CTqUserIOImpl(CTqDocument* pDocument);
    ~CTqUserIOImpl();

    CTqUserIOImpl(const CTqUserIOImpl&) = delete;
    CTqUserIOImpl& operator=(const CTqUserIOImpl&) = delete;

    CTqDocument* GetDocument() const { return m_pDocument; }

    // The tracker that follows the cursor while no request runs; null for
    // none. Not owned.
    void SetDefaultTracker(CTqMainTracker* pTracker) { m_pDefaultTracker = pTracker; }
    CTqMainTracker* GetDefaultTracker() const { return m_pDefaultTracker; }

    // Observers of the input requests, told in the order they were added;
    // adding one twice keeps one entry. Not owned.
    void AddInputContextReactor(CTqInputContextReactor* pReactor);
    void RemoveInputContextReactor(CTqInputContextReactor* pReactor);
    bool HasInputContextReactor(const CTqInputContextReactor* pReactor) const;

    // Tells every observer that no command runs any more.
    void Fire_BeginQuiescentState();

    // No request runs yet, so none of these is ever under way.
    bool IsInsideSelect() const { return false; }
    bool IsInsideEntsel() const { return false; }
    bool IsInsideDragSelectSequence() const { return false; }
    bool IsInsideDragDropSequence() const { return false; }

    // The document's drawing is going: no observer is told any more.
    void FinalRelease();

private:
    CTqDocument* m_pDocument;
    CTqMainTracker* m_pDefaultTracker = nullptr;
    std::vector<CTqInputContextReactor*> m_inputContextReactors;
};
