#pragma once

#include "TqUserIOContext.h"

#include <optional>

class CTqSelectionSetImplPrivate;
class CTqUserIOImpl;
struct zpk_resbufW;

// What a selection request changes on its set, its context and the engine
// for its time, put back on every way out: a command's error raised in a
// wait must not leave the set filtering, removing or reaching into blocks
// for the next request, nor PICKDRAG switched off in the profile. It opens
// the request's context and closes it last.
class CTqSelectionRequestScope
{
public:
    CTqSelectionRequestScope(CTqUserIOImpl* pUserIO, CTqSelectionSetImplPrivate* pSet,
                             int inputKind);
    ~CTqSelectionRequestScope();
    CTqSelectionRequestScope(const CTqSelectionRequestScope&) = delete;
    CTqSelectionRequestScope& operator=(const CTqSelectionRequestScope&) = delete;

    // What the queued-value hook of the request fills.
    CTqUserIOContext::PendingSelection& Pending() { return m_pending; }

    // PICKDRAG is 0 for the request (a pick must not start a drag).
    void SuspendPickDrag();
    // The set's own filter is not the request's to restore.
    void KeepFilter() { m_bKeepFilter = true; }
    // The request switches nested selection: it is switched back.
    void RestoreNested() { m_bRestoreNested = true; }
    // Members the remove flags exclude go when the request ends.
    void DropInvalidAtEnd(bool bDrop) { m_bDropInvalid = bDrop; }

    // The set as it was, once (the end of a request tells its observers
    // after this; an error leaving the request gets it from the destructor).
    void Restore();

private:
    CTqUserIOImpl* m_pUserIO;
    CTqSelectionSetImplPrivate* m_pSet;
    CTqSelectionSetImplPrivate* m_pOuterSet = nullptr;
    CTqUserIOContext::PendingSelection m_pending;
    int m_nRemoveFlags = 0;
    const zpk_resbufW* m_pFilter = nullptr;
    bool m_bNested = false;
    bool m_bRestoreNested = false;
    bool m_bKeepFilter = false;
    bool m_bDropInvalid = false;
    bool m_bRestored = false;
    std::optional<int> m_pickdrag;
};
