#pragma once

#include "TqSelectedEntity.h"

#include <kit/OdGePoint3dArray.h>

#include <vector>

class CTqDocument;
class CTqInputPointManagerImpl;
class CTqTemporarySet;
class OdGsView;

// The selection set of a document: its members in the order they came,
// each with its markers and entity-data flags, whether a selection is under
// way, and the highlighting of its members. Subclasses (the pickfirst set,
// the working set) react through the virtual hooks: a selection starts and
// ends (OnSelectionStarted / OnSelectionEnded), an entity comes or goes
// (OnObjectAppended / OnObjectRemoved). The document owns its sets.
class CTqSelectionSetImplPrivate
{
public:
    enum SelectionStatus
    {
        kIdle = 0,
        kSelecting = 1,
    };

    // How a set behaves from the start; combined with |.
    enum Options : unsigned
    {
        kNoOptions = 0,
        kHighlight = 1,     // members are highlighted as they come (SetHighlightEnabled
                            // changes it later)
        kTellObjects = 2,   // additions and removals call OnObjectAppended and
                            // OnObjectRemoved
    };

    // pDocument: the document whose entities the set takes (null: any).
    CTqSelectionSetImplPrivate(CTqDocument* pDocument, unsigned options);
    virtual ~CTqSelectionSetImplPrivate();

    CTqSelectionSetImplPrivate(const CTqSelectionSetImplPrivate&) = delete;
    CTqSelectionSetImplPrivate& operator=(const CTqSelectionSetImplPrivate&) = delete;

    CTqDocument* GetDocument() const { return m_pDocument; }

    // Adds one entity as a whole (no markers, no flags); highlighted when
    // bHighlight and the set highlights. False for a null id or a member.
    virtual bool Append(const OdDbObjectId& id, bool bHighlight);
    // Takes every entity of pSet in; members already here gain its markers
    // and flags. Returns how many entities were new.
    int MergeImpl(const CTqTemporarySet& set);
    // False when id is no member.
    bool Remove(const OdDbObjectId& id);
    // Removes every member, newest first.
    void Clear();

    // Drops the members that are no longer there to select: an id that
    // names no object any more, or an erased object (a command erased it
    // while the set was being built). Each goes through Remove, newest
    // first; returns how many went. flags are the set's remove flags
    // (GetRemoveFlags): the further kinds of member a request excludes;
    // this library models none of them yet, so they drop nothing more.
    // pInput (may be null) and bReport ask for a report of what went on
    // the command line, which this library does not write.
    // TODO(selection sets): the kinds of member the remove flags exclude.
    int RemoveInvalid(int flags, CTqInputPointManagerImpl* pInput, bool bReport);
    // The remove flags a selection request hands the set.
    int GetRemoveFlags() const { return m_nRemoveFlags; }
    void SetRemoveFlags(int flags) { m_nRemoveFlags = flags; }

    int numEntities() const { return static_cast<int>(m_entities.size()); }
    bool IsEmpty() const { return m_entities.empty(); }
    bool IsMember(const OdDbObjectId& id) const { return find(id) != nullptr; }
    std::vector<OdDbObjectId> GetIdArray() const;
    // The member's markers and flags; null when id is no member.
    const CTqSelectedEntity* GetEntity(const OdDbObjectId& id) const { return find(id); }

    // A selection step begins or ends; steps may nest, the set is idle again
    // when the outermost one ends. An end without a start is ignored.
    virtual void OnSelectionStarted(bool bRemoving, int method, const OdGePoint3dArray* pPoints,
                                    OdGsView* pView, int nonGraphicalMethod);
    virtual void OnSelectionEnded(bool bCancelled);
    SelectionStatus GetSelectionStatus() const
    {
        return m_nSelectionDepth > 0 ? kSelecting : kIdle;
    }
    // The method and removing flag of the step under way, or of the last one.
    int GetSelectionMethod() const { return m_nMethod; }
    bool IsRemoving() const { return m_bRemoving; }

    // An entity came into or left the set (only with bTellObjects), after
    // the set changed. The base has no reaction of its own.
    virtual void OnObjectAppended(const OdDbObjectId& id);
    virtual void OnObjectRemoved(const OdDbObjectId& id);

    void SetHighlightEnabled(bool bEnabled) { m_bHighlight = bEnabled; }
    bool IsHighlightEnabled() const { return m_bHighlight; }
    bool IsHighlighted(const OdDbObjectId& id) const;

    // Whether a cancel may end the selection under way.
    bool IsAbortAllowed() const { return m_bAbortAllowed; }
    void SetIsAbortAllowed(bool bAllowed) { m_bAbortAllowed = bAllowed; }

private:
    const CTqSelectedEntity* find(const OdDbObjectId& id) const;
    void added(const OdDbObjectId& id, bool bHighlight);
    void unhighlight(const OdDbObjectId& id);

    CTqDocument* m_pDocument;
    bool m_bHighlight;
    bool m_bTellObjects;
    bool m_bAbortAllowed = true;
    int m_nSelectionDepth = 0;
    int m_nMethod = 0;
    bool m_bRemoving = false;
    int m_nRemoveFlags = 0;
    std::vector<CTqSelectedEntity> m_entities;
    std::vector<OdDbObjectId> m_highlighted;
};
