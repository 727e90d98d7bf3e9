#include "TqSelectionSetImplPrivate.h"

#include "TqEntityOutline.h"
#include "TqModelSpace.h"
#include "TqInputPointManagerImpl.h"
#include "TqOutlineHitTest.h"
#include "TqTemporarySet.h"

#include <kernel/TqAPI.h>
#include <kernel/TqDocument.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUserIO.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbGroup.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbResBufDxfFiler.h>
#include <kit/OdDxfCode.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Points of a filter match an entity's within this distance: a point typed
// or computed elsewhere rarely agrees to the last bit.
constexpr double kPointTolerance = 1e-6;
// The filter operator group (-4: "<AND", "OR>" ...).
constexpr int kFilterOperatorCode = -4;

OdGePoint2d Plan(const OdGePoint3d& point)
{
    return OdGePoint2d(point.x, point.y);
}

std::vector<OdGePoint2d> Plan(const OdGePoint3dArray& points)
{
    std::vector<OdGePoint2d> plan;
    plan.reserve(points.size());
    for (const OdGePoint3d& point : points)
        plan.push_back(Plan(point));
    return plan;
}

// Whether one group of the entity carries the filter node's code and value.
// Values of kinds the filter list cannot carry give false, so a filter this
// library cannot read accepts nothing.
bool GroupMatches(const zpk_resbufW& node, const OdResBuf& group)
{
    switch (OdDxfCode::_getType(node.type)) {
    case OdDxfCode::Name:
    case OdDxfCode::String:
    case OdDxfCode::LayerName:
    case OdDxfCode::Handle:
        return node.value.text && group.getString().iCompare(node.value.text) == 0;
    case OdDxfCode::Bool:
    case OdDxfCode::Integer8:
    case OdDxfCode::Integer16:
        return group.getInt32() == node.value.shortInt;
    case OdDxfCode::Integer32:
        return group.getInt32() == node.value.longInt;
    case OdDxfCode::Double:
    case OdDxfCode::Angle:
        return group.getDouble() == node.value.real;
    case OdDxfCode::Point: {
        const OdGePoint3d point = group.getPoint3d();
        return std::fabs(point.x - node.value.point[0]) <= kPointTolerance
               && std::fabs(point.y - node.value.point[1]) <= kPointTolerance
               && std::fabs(point.z - node.value.point[2]) <= kPointTolerance;
    }
    default:
        // TODO(extension interface): entity names, 64-bit integers and
        // binary chunks in filter lists.
        return false;
    }
}

// Every (code, value) pair of the filter must be one of the entity's
// groups (as an entity data list gives them), texts compared without case.
bool PassesFilter(const zpk_resbufW* pFilter, const OdDbEntity& entity)
{
    if (!pFilter)
        return true;
    OdResBufPtr pGroups;
    try {
        OdDbResBufDxfFiler filer(entity.database());
        entity.dxfOut(&filer);
        pGroups = filer.result();
    } catch (const OdError&) {
        return false;   // an entity that cannot list its groups matches nothing
    }
    for (const zpk_resbufW* pNode = pFilter; pNode; pNode = pNode->next) {
        // TODO(extension interface): the -4 operators.
        if (pNode->type == kFilterOperatorCode)
            return false;
        bool bFound = false;
        for (OdResBufPtr pGroup = pGroups; pGroup && !bFound; pGroup = pGroup->next()) {
            if (pGroup->restype() != pNode->type)
                continue;
            try {
                bFound = GroupMatches(*pNode, *pGroup);
            } catch (const OdError&) {
                bFound = false;   // a group of another kind than its code says
            }
        }
        if (!bFound)
            return false;
    }
    return true;
}

bool IsExcludedByLayer(const OdDbEntity& entity, int removeFlags)
{
    if (!(removeFlags & (CTqSelectionSetImplPrivate::kRemoveOnLockedLayer
                         | CTqSelectionSetImplPrivate::kRemoveOnHiddenLayer)))
        return false;
    const OdSmartPtr<OdDbLayerTableRecord> pLayer =
        OdDbLayerTableRecord::cast(entity.layerId().openObject().get());
    if (!pLayer)
        return false;
    if ((removeFlags & CTqSelectionSetImplPrivate::kRemoveOnLockedLayer) && pLayer->isLocked())
        return true;
    return (removeFlags & CTqSelectionSetImplPrivate::kRemoveOnHiddenLayer)
           && (pLayer->isFrozen() || pLayer->isOff());
}

OdDbFullSubentPath PathOf(const std::vector<OdDbObjectId>& ids)
{
    OdDbObjectIdArray array;
    for (const OdDbObjectId& id : ids)
        array.append(id);
    return OdDbFullSubentPath(array, OdDbSubentId());
}

} // namespace

CTqSelectionSetImplPrivate::CTqSelectionSetImplPrivate(CTqDocument* pDocument, unsigned options)
    : m_pDocument(pDocument)
    , m_bHighlight((options & kHighlight) != 0)
    , m_bTellObjects((options & kTellObjects) != 0)
{
}

CTqSelectionSetImplPrivate::~CTqSelectionSetImplPrivate() = default;

const CTqSelectedEntity* CTqSelectionSetImplPrivate::find(const OdDbObjectId& id) const
{
    const auto found = m_positions.find(id);
    return found == m_positions.end() ? nullptr : &m_entities[found->second];
}

// The members are found through m_positions and m_highlightedSet, so that
// selecting, merging and clearing a set of a whole large drawing takes time
// in step with its size.
void CTqSelectionSetImplPrivate::pushEntity(const CTqSelectedEntity& entity)
{
    m_positions.emplace(entity.id, m_entities.size());
    m_entities.push_back(entity);
}

void CTqSelectionSetImplPrivate::added(const OdDbObjectId& id, bool bHighlight)
{
    if (bHighlight && m_bHighlight && m_highlightedSet.insert(id).second)
        m_highlighted.push_back(id);
    if (m_bTellObjects)
        OnObjectAppended(id);
}

void CTqSelectionSetImplPrivate::unhighlight(const OdDbObjectId& id)
{
    if (m_highlightedSet.erase(id) == 0)
        return;
    // A set is cleared from its end, where its last highlighted member is.
    if (m_highlighted.back() == id)
        m_highlighted.pop_back();
    else
        m_highlighted.erase(std::find(m_highlighted.begin(), m_highlighted.end(), id));
}

bool CTqSelectionSetImplPrivate::Append(const OdDbObjectId& id, bool bHighlight)
{
    if (id.isNull() || IsMember(id))
        return false;
    pushEntity(CTqSelectedEntity{id, {}, 0, {}});
    added(id, bHighlight);
    return true;
}

int CTqSelectionSetImplPrivate::MergeImpl(const CTqTemporarySet& set)
{
    int nAdded = 0;
    for (const CTqSelectedEntity& entity : set.Entities()) {
        const auto found = m_positions.find(entity.id);
        if (found == m_positions.end()) {
            pushEntity(entity);
            ++nAdded;
            added(entity.id, true);
            continue;
        }
        CTqSelectedEntity* it = &m_entities[found->second];
        for (OdInt64 marker : entity.markers) {
            if (std::find(it->markers.begin(), it->markers.end(), marker) == it->markers.end())
                it->markers.push_back(marker);
        }
        it->entityDataFlags |= entity.entityDataFlags;
    }
    return nAdded;
}

bool CTqSelectionSetImplPrivate::Remove(const OdDbObjectId& id)
{
    const auto found = m_positions.find(id);
    if (found == m_positions.end())
        return false;
    const std::size_t position = found->second;
    m_positions.erase(found);
    m_entities.erase(m_entities.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t i = position; i < m_entities.size(); ++i)
        m_positions[m_entities[i].id] = i;
    unhighlight(id);
    if (m_bTellObjects)
        OnObjectRemoved(id);
    return true;
}

void CTqSelectionSetImplPrivate::Clear()
{
    while (!m_entities.empty())
        Remove(m_entities.back().id);
}

int CTqSelectionSetImplPrivate::RemoveInvalid(int flags, CTqInputPointManagerImpl* pInput,
                                              bool bReport)
{
    std::vector<OdDbObjectId> gone;
    for (auto it = m_entities.rbegin(); it != m_entities.rend(); ++it) {
        const bool bNested = it->path.objectIds().size() > 1;
        if (!isSelectable(it->id, flags) || ((flags & kRemoveNested) && bNested))
            gone.push_back(it->id);
    }
    for (const OdDbObjectId& id : gone)
        Remove(id);
    CTqSystemServices* pServices = GetTqSystemServices();
    if (bReport && pInput && pServices && !gone.empty()) {
        const QString text = QCoreApplication::translate("CTqSelectionSetImplPrivate",
                                                         "%1 removed")
                                 .arg(gone.size());
        pServices->ExactWrite(CTqString(QStringLiteral("\n") + text),
                              pInput->GetInputPointManagerDocument());
    }
    return static_cast<int>(gone.size());
}

std::vector<OdDbObjectId> CTqSelectionSetImplPrivate::GetIdArray() const
{
    std::vector<OdDbObjectId> ids;
    ids.reserve(m_entities.size());
    for (const CTqSelectedEntity& entity : m_entities)
        ids.push_back(entity.id);
    return ids;
}

void CTqSelectionSetImplPrivate::OnSelectionStarted(bool bRemoving, int method,
                                                    const OdGePoint3dArray* /*pPoints*/,
                                                    OdGsView* /*pView*/,
                                                    int /*nonGraphicalMethod*/)
{
    ++m_nSelectionDepth;
    m_nMethod = method;
    m_bRemoving = bRemoving;
}

void CTqSelectionSetImplPrivate::OnSelectionEnded(bool /*bCancelled*/)
{
    if (m_nSelectionDepth > 0)
        --m_nSelectionDepth;
}

void CTqSelectionSetImplPrivate::OnObjectAppended(const OdDbObjectId& /*id*/)
{
}

void CTqSelectionSetImplPrivate::OnObjectRemoved(const OdDbObjectId& /*id*/)
{
}

bool CTqSelectionSetImplPrivate::IsHighlighted(const OdDbObjectId& id) const
{
    return m_highlightedSet.count(id) != 0;
}

// ---- Selection operations ----

OdDbDatabase* CTqSelectionSetImplPrivate::database() const
{
    return m_pDocument ? m_pDocument->baseDatabase() : nullptr;
}

bool CTqSelectionSetImplPrivate::isSelectable(const OdDbObjectId& id, int removeFlags) const
{
    if (id.isNull() || !id.isValid() || id.isErased())
        return false;
    if (database() && id.database() != database())
        return false;
    const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
    return pEntity && !IsExcludedByLayer(*pEntity, removeFlags);
}

bool CTqSelectionSetImplPrivate::accepts(const OdDbObjectId& id, const zpk_resbufW* pFilter,
                                         int removeFlags) const
{
    if (!isSelectable(id, removeFlags))
        return false;
    if (pFilter) {
        const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
        if (!pEntity || !PassesFilter(pFilter, *pEntity))
            return false;
    }
    return std::all_of(m_objectFilters.begin(), m_objectFilters.end(),
                       [&id](const std::function<bool(const OdDbObjectId&)>& accepts) {
                           return accepts(id);
                       });
}

void CTqSelectionSetImplPrivate::AddObjectFilter(std::function<bool(const OdDbObjectId&)> accepts)
{
    if (accepts)
        m_objectFilters.push_back(std::move(accepts));
}

bool CTqSelectionSetImplPrivate::geometricStep(SelectionMethod method,
                                               const OdGePoint3dArray& points, OdGsView* pView,
                                               const zpk_resbufW* pFilter,
                                               const CTqOutlineHitTest& test, bool bTopmostOnly)
{
    std::vector<CFound> found;
    const bool bNested = m_bNestedEntSelect && !(m_nRemoveFlags & kRemoveNested);
    OdDbDatabase* pDatabase = database();
    const OdDbBlockTableRecordPtr pSpace = TqOpenModelSpace(pDatabase);
    if (pSpace) {
        // In drawing order, so the last found is the one drawn on top.
        for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step()) {
            const OdDbEntityPtr pEntity = pIt->entity();
            if (!pEntity)
                continue;
            const CTqEntityOutline outline(pEntity.get());
            if (!bNested) {
                if (test.Hits(outline) && accepts(outline.EntityId(), pFilter, m_nRemoveFlags))
                    found.push_back(CFound{outline.EntityId(), {outline.EntityId()}});
                continue;
            }
            for (int leaf : test.LeavesHit(outline)) {
                const std::vector<OdDbObjectId>& path = outline.Leaves()[leaf].path;
                if (accepts(path.back(), pFilter, m_nRemoveFlags))
                    found.push_back(CFound{path.back(), path});
            }
        }
    }
    if (bTopmostOnly && found.size() > 1)
        found.erase(found.begin(), found.end() - 1);
    return step(method, kNoNonGraphical, &points, pView, std::move(found), pFilter);
}

std::vector<CTqSelectionSetImplPrivate::CFound>
CTqSelectionSetImplPrivate::acceptedIds(const std::vector<OdDbObjectId>& ids,
                                        const zpk_resbufW* pFilter) const
{
    std::vector<CFound> found;
    for (const OdDbObjectId& id : ids) {
        if (accepts(id, pFilter, m_nRemoveFlags))
            found.push_back(CFound{id, {id}});
    }
    return found;
}

void CTqSelectionSetImplPrivate::addGroupMembers(std::vector<CFound>& found,
                                                 const zpk_resbufW* pFilter) const
{
    OdDbDatabase* pDatabase = database();
    if (m_nPickStyle != 1 || found.empty() || !pDatabase)
        return;
    const OdDbDictionaryPtr pGroups =
        OdDbDictionary::cast(pDatabase->getGroupDictionaryId(false).openObject().get());
    if (!pGroups)
        return;
    std::vector<OdDbObjectId> tops;
    for (const CFound& entity : found)
        tops.push_back(entity.path.empty() ? entity.id : entity.path.front());
    for (OdDbDictionaryIteratorPtr pIt = pGroups->newIterator(); !pIt->done(); pIt->next()) {
        const OdDbGroupPtr pGroup = OdDbGroup::cast(pIt->getObject().get());
        if (!pGroup || !pGroup->isSelectable())
            continue;
        const bool bHit = std::any_of(tops.begin(), tops.end(), [&pGroup](const OdDbObjectId& id) {
            return pGroup->has(id);
        });
        if (!bHit)
            continue;
        OdDbObjectIdArray members;
        pGroup->allEntityIds(members);
        for (const OdDbObjectId& id : members) {
            if (accepts(id, pFilter, m_nRemoveFlags))
                found.push_back(CFound{id, {id}});
        }
    }
}

bool CTqSelectionSetImplPrivate::step(SelectionMethod method, NonGraphicalMethod nonGraphical,
                                      const OdGePoint3dArray* pPoints, OdGsView* pView,
                                      std::vector<CFound> found, const zpk_resbufW* pFilter)
{
    OnSelectionStarted(m_bRemoveMode, method, pPoints, pView, nonGraphical);
    addGroupMembers(found, pFilter);
    // An entity found twice (a group member picked itself) counts once, or
    // a toggle would take it out and put it back.
    std::vector<CFound> unique;
    unique.reserve(found.size());
    std::unordered_set<OdDbObjectId> seen;
    seen.reserve(found.size());
    for (CFound& entity : found) {
        if (seen.insert(entity.id).second)
            unique.push_back(std::move(entity));
    }
    m_nFound = static_cast<int>(unique.size());
    m_nRemoved = 0;
    bool bChanged = false;
    CTqTemporarySet adding(*this);
    for (const CFound& entity : unique) {
        if (m_bRemoveMode || (m_bToggleMode && IsMember(entity.id))) {
            if (Remove(entity.id)) {
                ++m_nRemoved;
                bChanged = true;
            }
            continue;
        }
        const OdDbFullSubentPath path = PathOf(entity.path);
        adding.AddEntity(entity.id, nullptr, 0, &path);
    }
    if (MergeImpl(adding) > 0)
        bChanged = true;
    OnSelectionEnded(false);
    return bChanged;
}

bool CTqSelectionSetImplPrivate::SelectByPoint(const OdGePoint3d& point, double radius,
                                               OdGsView* pView, const zpk_resbufW* pFilter,
                                               bool bTopmostOnly)
{
    OdGePoint3dArray points;
    points.append(point);
    return geometricStep(kByPoint, points, pView, pFilter,
                         CTqOutlineHitTest::Pick(Plan(point), radius), bTopmostOnly);
}

void CTqSelectionSetImplPrivate::SelectByWindow(const OdGePoint3d& first, const OdGePoint3d& second,
                                                OdGsView* pView, const zpk_resbufW* pFilter)
{
    const OdGePoint3dArray points{first, second};
    geometricStep(kByWindow, points, pView, pFilter,
                  CTqOutlineHitTest::Rectangle(CTqOutlineHitTest::kWindow, Plan(first),
                                               Plan(second)),
                  false);
}

void CTqSelectionSetImplPrivate::SelectByCrossingWindow(const OdGePoint3d& first,
                                                        const OdGePoint3d& second,
                                                        OdGsView* pView,
                                                        const zpk_resbufW* pFilter)
{
    const OdGePoint3dArray points{first, second};
    geometricStep(kByCrossingWindow, points, pView, pFilter,
                  CTqOutlineHitTest::Rectangle(CTqOutlineHitTest::kCrossing, Plan(first),
                                               Plan(second)),
                  false);
}

void CTqSelectionSetImplPrivate::SelectByBox(const OdGePoint3d& first, const OdGePoint3d& second,
                                             OdGsView* pView, const zpk_resbufW* pFilter)
{
    if (second.x > first.x)
        SelectByWindow(first, second, pView, pFilter);
    else
        SelectByCrossingWindow(first, second, pView, pFilter);
}

void CTqSelectionSetImplPrivate::SelectByPolygon(const OdGePoint3dArray& points, OdGsView* pView,
                                                 const zpk_resbufW* pFilter)
{
    geometricStep(kByPolygon, points, pView, pFilter,
                  CTqOutlineHitTest::Polygon(CTqOutlineHitTest::kWindow, Plan(points)), false);
}

void CTqSelectionSetImplPrivate::SelectByCrossingPolygon(const OdGePoint3dArray& points,
                                                         OdGsView* pView,
                                                         const zpk_resbufW* pFilter)
{
    geometricStep(kByCrossingPolygon, points, pView, pFilter,
                  CTqOutlineHitTest::Polygon(CTqOutlineHitTest::kCrossing, Plan(points)), false);
}

void CTqSelectionSetImplPrivate::SelectByFence(const OdGePoint3dArray& points, OdGsView* pView,
                                               const zpk_resbufW* pFilter)
{
    geometricStep(kByFence, points, pView, pFilter, CTqOutlineHitTest::Fence(Plan(points)),
                  false);
}

void CTqSelectionSetImplPrivate::SelectAll(const zpk_resbufW* pFilter)
{
    std::vector<OdDbObjectId> ids;
    OdDbDatabase* pDatabase = database();
    const OdDbBlockTableRecordPtr pSpace = TqOpenModelSpace(pDatabase);
    if (pSpace) {
        for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step())
            ids.push_back(pIt->objectId());
    }
    step(kNoMethod, kAllEntities, nullptr, nullptr, acceptedIds(ids, pFilter), pFilter);
}

void CTqSelectionSetImplPrivate::SelectLast(CTqDocument* pDocument)
{
    std::vector<OdDbObjectId> ids;
    OdDbDatabase* pDatabase = pDocument ? pDocument->baseDatabase() : nullptr;
    const OdDbBlockTableRecordPtr pSpace = TqOpenModelSpace(pDatabase);
    if (pSpace) {
        // The last entity still there; the set's remove flags and filter
        // decide afterwards whether it is taken.
        OdDbObjectIteratorPtr pIt = pSpace->newIterator(false);
        if (!pIt->done())
            ids.push_back(pIt->objectId());
    }
    step(kNoMethod, kLastEntity, nullptr, nullptr, acceptedIds(ids, m_pFilter), m_pFilter);
}

void CTqSelectionSetImplPrivate::SelectGroup(const OdDbObjectId& groupId,
                                             const zpk_resbufW* pFilter)
{
    std::vector<OdDbObjectId> ids;
    const OdDbGroupPtr pGroup =
        groupId.isNull() ? OdDbGroupPtr() : OdDbGroup::cast(groupId.openObject().get());
    if (pGroup) {
        OdDbObjectIdArray members;
        pGroup->allEntityIds(members);
        ids.assign(members.begin(), members.end());
    }
    step(kNoMethod, kGroupMembers, nullptr, nullptr, acceptedIds(ids, pFilter), pFilter);
}

bool CTqSelectionSetImplPrivate::SelectPrevious(CTqDocument* pDocument,
                                                const zpk_resbufW* pFilter)
{
    CTqUserIO* pUserIO = pDocument ? pDocument->GetTqUserIO() : nullptr;
    if (!pUserIO || pUserIO->GetPreviousSelectionSet().empty())
        return false;
    step(kNoMethod, kPreviousSet, nullptr, nullptr,
         acceptedIds(pUserIO->GetPreviousSelectionSet(), pFilter), pFilter);
    return true;
}

void CTqSelectionSetImplPrivate::PrintResults(CTqInputPointManagerImpl* pInput) const
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return;
    QString text = QStringLiteral("\n")
                   + QCoreApplication::translate("CTqSelectionSetImplPrivate", "%1 found")
                         .arg(m_nFound);
    if (m_nRemoved > 0)
        text += QCoreApplication::translate("CTqSelectionSetImplPrivate", ", %1 removed")
                    .arg(m_nRemoved);
    pServices->ExactWrite(CTqString(text),
                          pInput ? pInput->GetInputPointManagerDocument() : m_pDocument);
}

void CTqSelectionSetImplPrivate::replaceContent(const std::vector<OdDbObjectId>& ids,
                                                bool bHighlight, bool bNotify, bool bApplyFilters,
                                                const CTqSelectionSetImplPrivate* pFrom)
{
    if (bNotify)
        OnSelectionStarted(false, kNoMethod, nullptr, nullptr, kGivenIds);
    Clear();
    CTqTemporarySet incoming(*this);
    int nFound = 0;
    for (const OdDbObjectId& id : ids) {
        if (bApplyFilters ? !accepts(id, m_pFilter, m_nRemoveFlags) : !isSelectable(id, 0))
            continue;
        const CTqSelectedEntity* pMember = pFrom ? pFrom->GetEntity(id) : nullptr;
        if (incoming.AddEntity(id, pMember ? &pMember->markers : nullptr,
                               pMember ? pMember->entityDataFlags : 0,
                               pMember ? &pMember->path : nullptr))
            ++nFound;
    }
    // The set is empty now and the incoming entities are each there once.
    for (const CTqSelectedEntity& entity : incoming.Entities()) {
        pushEntity(entity);
        added(entity.id, bHighlight);
    }
    m_nFound = nFound;
    m_nRemoved = 0;
    if (bNotify)
        OnSelectionEnded(false);
}

void CTqSelectionSetImplPrivate::SetIdArray(const CTqSelectionSetImplPrivate& set, bool bHighlight,
                                            bool bNotify)
{
    SetIdArrayImpl(set, bHighlight, bNotify, false);
}

void CTqSelectionSetImplPrivate::SetIdArray_obsolete(const std::vector<OdDbObjectId>& ids,
                                                     bool bHighlight, bool bNotify)
{
    SetIdArrayImpl_obsolete(ids, bHighlight, bNotify, false);
}

void CTqSelectionSetImplPrivate::SetIdArrayImpl(const CTqSelectionSetImplPrivate& set,
                                                bool bHighlight, bool bNotify, bool bApplyFilters)
{
    if (&set == this)
        return;   // replacing the content by itself changes nothing
    replaceContent(set.GetIdArray(), bHighlight, bNotify, bApplyFilters, &set);
}

void CTqSelectionSetImplPrivate::SetIdArrayImpl_obsolete(const std::vector<OdDbObjectId>& ids,
                                                         bool bHighlight, bool bNotify,
                                                         bool bApplyFilters)
{
    replaceContent(ids, bHighlight, bNotify, bApplyFilters, nullptr);
}

std::vector<OdDbObjectId> CTqSelectionSetImplPrivate::GetPaperSpaceResults() const
{
    // Steps pick in model space only (see the header).
    return {};
}

bool CTqSelectionSetImplPrivate::GetEntityData(const OdDbObjectId& id,
                                               OdDbFullSubentPath& path) const
{
    const CTqSelectedEntity* pMember = find(id);
    if (!pMember)
        return false;
    path = pMember->path.objectIds().empty() ? OdDbFullSubentPath(id, OdDbSubentId())
                                             : pMember->path;
    return true;
}
