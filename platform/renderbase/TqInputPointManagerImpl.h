#pragma once

#include "TqHitTestInfoImpl.h"
#include "TqKeywordsResolver.h"

#include <vector>

class CTqDocument;
class CTqExpressionParser;
class CTqInputContextReactor;
class CTqTracker;
class QEvent;

// The per-document part of the input engine that follows the cursor: the
// trackers it calls, the observers of the input requests and what it
// learnt of the last event (the hit-test information). A tracker added as
// permanent stays when a request ends (FinalRelease); the others belong to
// the request under way. Trackers and observers are not owned.
// TODO(input engine): the point calculations (snaps, tracking, working
// plane), with the input requests.
class CTqInputPointManagerImpl
{
public:
    explicit CTqInputPointManagerImpl(CTqDocument* pDocument);
    virtual ~CTqInputPointManagerImpl();

    CTqInputPointManagerImpl(const CTqInputPointManagerImpl&) = delete;
    CTqInputPointManagerImpl& operator=(const CTqInputPointManagerImpl&) = delete;

    CTqDocument* GetInputPointManagerDocument() const { return m_pDocument; }

    // Adds pTracker at the end of the list; one already listed keeps its
    // place and becomes permanent when bPermanent (it never turns back).
    // A null tracker is ignored.
    void AddTracker(CTqTracker* pTracker, bool bPermanent);
    // False when pTracker is not listed.
    bool RemoveTracker(CTqTracker* pTracker);
    bool HasTracker(const CTqTracker* pTracker) const;
    bool IsPermanentTracker(const CTqTracker* pTracker) const;
    // The listed trackers, eager ones first, each group in the order added.
    std::vector<CTqTracker*> GetTrackers() const;
    // Tells every listed tracker, in GetTrackers order, that the main
    // selection set changed; one taken off the list meanwhile is not told.
    void UpdateOnMainSelectionChanged();
    // Hands a keyboard or pointer event to the trackers; true when one took
    // it, so the caller does not handle it again.
    // TODO(input engine): trackers that react to events; until then none
    // takes one.
    bool UpdateTrackers(QEvent* pEvent);

    // Observers of the input requests, told in the order they were added;
    // adding one twice keeps one entry.
    void AddInputContextReactor(CTqInputContextReactor* pReactor);
    void RemoveInputContextReactor(CTqInputContextReactor* pReactor);
    bool HasInputContextReactor(const CTqInputContextReactor* pReactor) const;

    // The parser whose input answers the request under way; null when the
    // request reads from the user. Not owned.
    CTqExpressionParser* GetParameterParser() const { return m_pParameterParser; }
    void SetParameterParser(CTqExpressionParser* pParser) { m_pParameterParser = pParser; }

    // The keywords of the request under way.
    CTqKeywordsResolver* GetKeywordsResolver() { return &m_keywordsResolver; }
    const CTqKeywordsResolver* GetKeywordsResolver() const { return &m_keywordsResolver; }

    CTqHitTestInfoImpl* GetHitTestInfoImpl() { return &m_hitTestInfo; }
    const CTqHitTestInfoImpl* GetHitTestInfoImpl() const { return &m_hitTestInfo; }

    // The requests are over (the drawing goes): the trackers that are not
    // permanent are dropped and no observer is told any more.
    virtual void FinalRelease();

protected:
    // The observers as they are now (a copy: one may remove itself while
    // it is told).
    std::vector<CTqInputContextReactor*> InputContextReactors() const { return m_inputContextReactors; }

private:
    struct TrackerEntry
    {
        CTqTracker* pTracker;
        bool bPermanent;
    };

    CTqDocument* m_pDocument;
    CTqHitTestInfoImpl m_hitTestInfo;
    std::vector<TrackerEntry> m_trackers;
    std::vector<CTqInputContextReactor*> m_inputContextReactors;
    CTqExpressionParser* m_pParameterParser = nullptr;
    CTqKeywordsResolver m_keywordsResolver;
};
