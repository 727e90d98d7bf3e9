#pragma once

#include <kit/TqExport.h>

#include "TqSelectedEntity.h"

#include <kit/OdDbFullSubentPath.h>
#include <kit/OdGePoint3dArray.h>

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CTqDocument;
struct zpk_resbufW;
class CTqInputPointManagerImpl;
class CTqOutlineHitTest;
class CTqTemporarySet;
class OdDbDatabase;
class OdGsView;

// The selection set of a document: its members in the order they came,
// each with its markers and entity-data flags, whether a selection is under
// way, and the highlighting of its members. Subclasses (the pickfirst set,
// the working set) react through the virtual hooks: a selection starts and
// ends (OnSelectionStarted / OnSelectionEnded), an entity comes or goes
// (OnObjectAppended / OnObjectRemoved). The document owns its sets.
class TQ_EXPORT CTqSelectionSetImplPrivate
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

    // What the remove flags exclude. Members that are no longer there to
    // select (an id that names no object any more, an erased object) always
    // go; the flags add further kinds. A request hands its flags to the set
    // (SetRemoveFlags) and they act on every step of it; RemoveInvalid
    // applies a given mask to the members afterwards. Other bits mean
    // nothing to the set.
    enum RemoveFlags
    {
        kRemoveOnLockedLayer = 0x1,   // entities on a locked layer
        kRemoveOnHiddenLayer = 0x4,   // entities on a frozen or switched-off layer
        kRemoveNested = 0x8,          // only whole entities of model space: a find
                                      // inside a block reference counts as the
                                      // reference, a nested member goes
    };

    // Drops the members that are no longer there to select and those flags
    // exclude, each through Remove, newest first; returns how many went.
    // With pInput and bReport, "<n> removed" goes on pInput's document's
    // command line when some went.
    int RemoveInvalid(int flags, CTqInputPointManagerImpl* pInput, bool bReport);
    // The remove flags a selection request hands the set (RemoveFlags).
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

    // ---- Selection operations ----
    //
    // Each is one selection step in the document's drawing (model space,
    // as the view shows it in plan): the step starts and ends
    // (OnSelectionStarted / OnSelectionEnded), and what it finds is added,
    // or removed while the set is in remove mode, or, in toggle mode,
    // removed when it is a member and added when not. Erased entities are
    // never found, and neither are those pFilter (may be null: every
    // entity) or an object filter refuses. With nested selection on, a
    // find inside a block reference is the innermost entity under the
    // pick, and its entity data hold the path to it. A pick style of 1
    // takes every member of a selectable group when one member is found.
    // pView (may be null for the steps that need no view) is the view the
    // points were given in. Only entities of model space of the document's
    // drawing are found.
    // TODO(layouts): picks in a layout's paper space.
    //
    // Each step tells OnSelectionStarted which of these it is, with the
    // points it was given (graphical methods) or its kind (non-graphical).
    enum SelectionMethod
    {
        kNoMethod = 0,
        kByPoint = 1,
        kByWindow = 2,
        kByCrossingWindow = 3,
        kByPolygon = 4,
        kByCrossingPolygon = 5,
        kByFence = 6,
    };
    enum NonGraphicalMethod
    {
        kNoNonGraphical = 0,
        kAllEntities = 1,
        kLastEntity = 2,
        kGroupMembers = 3,
        kPreviousSet = 4,
        kGivenIds = 5,
    };

    // The entities within radius (drawing units) of point; with
    // bTopmostOnly only the one drawn last. True when the set changed.
    bool SelectByPoint(const OdGePoint3d& point, double radius, OdGsView* pView,
                       const zpk_resbufW* pFilter, bool bTopmostOnly);
    // The entities wholly inside the rectangle of the two corners, or (the
    // crossing forms) inside it or crossing its edges.
    void SelectByWindow(const OdGePoint3d& first, const OdGePoint3d& second, OdGsView* pView,
                        const zpk_resbufW* pFilter);
    void SelectByCrossingWindow(const OdGePoint3d& first, const OdGePoint3d& second,
                                OdGsView* pView, const zpk_resbufW* pFilter);
    // A window when the second corner lies right of the first, else a
    // crossing window.
    void SelectByBox(const OdGePoint3d& first, const OdGePoint3d& second, OdGsView* pView,
                     const zpk_resbufW* pFilter);
    // The entities wholly inside the closed polygon, or inside it or
    // crossing it; the entities a fence (open polyline) crosses.
    void SelectByPolygon(const OdGePoint3dArray& points, OdGsView* pView,
                         const zpk_resbufW* pFilter);
    void SelectByCrossingPolygon(const OdGePoint3dArray& points, OdGsView* pView,
                                 const zpk_resbufW* pFilter);
    void SelectByFence(const OdGePoint3dArray& points, OdGsView* pView,
                       const zpk_resbufW* pFilter);
    // Every entity of model space.
    void SelectAll(const zpk_resbufW* pFilter);
    // The last entity of pDocument's model space that is not erased, when
    // the set's own filter (SetFilter) and remove flags let it in.
    void SelectLast(CTqDocument* pDocument);
    // The members of a group.
    void SelectGroup(const OdDbObjectId& groupId, const zpk_resbufW* pFilter);
    // The document's previous selection set (its user input keeps it);
    // false when it has none.
    bool SelectPrevious(CTqDocument* pDocument, const zpk_resbufW* pFilter);

    // What the last step found, and how many entities it removed.
    int GetFound() const { return m_nFound; }
    int GetRemoveInfo() const { return m_nRemoved; }
    // Writes the report of the last step on pInput's document's command
    // line: "\n<n> found" and, when it removed some, ", <m> removed".
    void PrintResults(CTqInputPointManagerImpl* pInput) const;

    // How the steps treat what they find.
    bool IsRemoveMode() const { return m_bRemoveMode; }
    void SetRemoveMode(bool bRemove) { m_bRemoveMode = bRemove; }
    bool IsToggleMode() const { return m_bToggleMode; }
    void SetToggleMode(bool bToggle) { m_bToggleMode = bToggle; }
    // The entity filter of the request under way (a chain of (group code,
    // value) pairs, each of which an entity must carry); not owned, null
    // for none.
    const zpk_resbufW* GetFilter() const { return m_pFilter; }
    void SetFilter(const zpk_resbufW* pFilter) { m_pFilter = pFilter; }
    // Whether picks reach into block references.
    bool IsNestedEntSelect() const { return m_bNestedEntSelect; }
    void SetNestedEntSelect(bool bNested) { m_bNestedEntSelect = bNested; }
    // 0: entities one by one; 1: a group member brings its group.
    void SetPickStyle(int style) { m_nPickStyle = style; }
    int GetPickStyle() const { return m_nPickStyle; }
    // Further tests an entity must pass to be found, until cleared.
    void AddObjectFilter(std::function<bool(const OdDbObjectId&)> accepts);
    void ClearObjectFilters() { m_objectFilters.clear(); }

    // Replaces the content by ids (or by pSet's members, which keep their
    // markers and paths); with bHighlight they are highlighted, with
    // bNotify the change is a selection step (started and ended), and with
    // bApplyFilters (the Impl forms) the set's filter, object filters and
    // remove flags drop what they exclude first. Ids that name no entity of
    // the set's drawing (erased, of another drawing) never come in. GetFound
    // tells how many came.
    void SetIdArray(const CTqSelectionSetImplPrivate& set, bool bHighlight, bool bNotify);
    void SetIdArray_obsolete(const std::vector<OdDbObjectId>& ids, bool bHighlight, bool bNotify);
    void SetIdArrayImpl(const CTqSelectionSetImplPrivate& set, bool bHighlight, bool bNotify,
                        bool bApplyFilters);
    void SetIdArrayImpl_obsolete(const std::vector<OdDbObjectId>& ids, bool bHighlight,
                                 bool bNotify, bool bApplyFilters);
    int GetLength() const { return numEntities(); }
    // The number of members, nested finds included.
    int GetTotal() const { return numEntities(); }
    // The members found in paper space by the last step: none, as steps
    // find only entities of model space.
    std::vector<OdDbObjectId> GetPaperSpaceResults() const;
    // The path from model space to the member (block references outermost
    // first, then the entity); false when id is no member. A member found
    // at the top has a path of its own id alone.
    bool GetEntityData(const OdDbObjectId& id, OdDbFullSubentPath& path) const;
    // The members in order, each with its path.
    std::vector<CTqSelectedEntity>::const_iterator begin() const { return m_entities.begin(); }
    std::vector<CTqSelectedEntity>::const_iterator end() const { return m_entities.end(); }

    // ---- end of selection operations ----

    // Whether a cancel may end the selection under way.
    bool IsAbortAllowed() const { return m_bAbortAllowed; }
    void SetIsAbortAllowed(bool bAllowed) { m_bAbortAllowed = bAllowed; }

private:
    // One entity a step found: the member to be (the leaf of a nested find)
    // and the path to it from model space.
    struct CFound
    {
        OdDbObjectId id;
        std::vector<OdDbObjectId> path;
    };

    OdDbDatabase* database() const;
    // Whether the entity is there to select: an entity of the set's
    // drawing, not erased, not excluded by the remove flags.
    bool isSelectable(const OdDbObjectId& id, int removeFlags) const;
    // isSelectable, and the entity passes the filter list and the object
    // filters.
    bool accepts(const OdDbObjectId& id, const zpk_resbufW* pFilter, int removeFlags) const;
    // The geometric steps: every entity of model space the test hits.
    bool geometricStep(SelectionMethod method, const OdGePoint3dArray& points, OdGsView* pView,
                       const zpk_resbufW* pFilter, const CTqOutlineHitTest& test,
                       bool bTopmostOnly);
    // The ids as whole entities, each if it passes.
    std::vector<CFound> acceptedIds(const std::vector<OdDbObjectId>& ids,
                                    const zpk_resbufW* pFilter) const;
    // One step: starts, adds or removes what was found, ends. True when
    // the set changed.
    bool step(SelectionMethod method, NonGraphicalMethod nonGraphical,
              const OdGePoint3dArray* pPoints, OdGsView* pView, std::vector<CFound> found,
              const zpk_resbufW* pFilter);
    // Pick style 1: the members of the selectable groups of what was found.
    void addGroupMembers(std::vector<CFound>& found, const zpk_resbufW* pFilter) const;
    void replaceContent(const std::vector<OdDbObjectId>& ids, bool bHighlight, bool bNotify,
                        bool bApplyFilters, const CTqSelectionSetImplPrivate* pFrom);

    const CTqSelectedEntity* find(const OdDbObjectId& id) const;
    void pushEntity(const CTqSelectedEntity& entity);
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
    int m_nFound = 0;
    int m_nRemoved = 0;
    bool m_bRemoveMode = false;
    bool m_bToggleMode = false;
    bool m_bNestedEntSelect = false;
    int m_nPickStyle = 0;
    const zpk_resbufW* m_pFilter = nullptr;
    std::vector<std::function<bool(const OdDbObjectId&)>> m_objectFilters;
    std::vector<CTqSelectedEntity> m_entities;
    std::unordered_map<OdDbObjectId, std::size_t> m_positions;   // in m_entities
    std::vector<OdDbObjectId> m_highlighted;
    std::unordered_set<OdDbObjectId> m_highlightedSet;           // m_highlighted
};
