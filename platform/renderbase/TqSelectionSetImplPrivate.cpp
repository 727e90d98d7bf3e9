#include "TqSelectionSetImplPrivate.h"

#include "TqTemporarySet.h"

#include <algorithm>

CTqSelectionSetImplPrivate::CTqSelectionSetImplPrivate(CTqDocument* pDocument, unsigned options)
    : m_pDocument(pDocument)
    , m_bHighlight((options & kHighlight) != 0)
    , m_bTellObjects((options & kTellObjects) != 0)
{
}

CTqSelectionSetImplPrivate::~CTqSelectionSetImplPrivate() = default;

const CTqSelectedEntity* CTqSelectionSetImplPrivate::find(const OdDbObjectId& id) const
{
    auto it = std::find_if(m_entities.begin(), m_entities.end(),
                           [&id](const CTqSelectedEntity& entity) { return entity.id == id; });
    return it == m_entities.end() ? nullptr : &*it;
}

void CTqSelectionSetImplPrivate::added(const OdDbObjectId& id, bool bHighlight)
{
    if (bHighlight && m_bHighlight && !IsHighlighted(id))
        m_highlighted.push_back(id);
    if (m_bTellObjects)
        OnObjectAppended(id);
}

void CTqSelectionSetImplPrivate::unhighlight(const OdDbObjectId& id)
{
    m_highlighted.erase(std::remove(m_highlighted.begin(), m_highlighted.end(), id),
                        m_highlighted.end());
}

bool CTqSelectionSetImplPrivate::Append(const OdDbObjectId& id, bool bHighlight)
{
    if (id.isNull() || IsMember(id))
        return false;
    m_entities.push_back(CTqSelectedEntity{id, {}, 0, {}});
    added(id, bHighlight);
    return true;
}

int CTqSelectionSetImplPrivate::MergeImpl(const CTqTemporarySet& set)
{
    int nAdded = 0;
    for (const CTqSelectedEntity& entity : set.Entities()) {
        auto it = std::find_if(m_entities.begin(), m_entities.end(),
                               [&entity](const CTqSelectedEntity& member) {
                                   return member.id == entity.id;
                               });
        if (it == m_entities.end()) {
            m_entities.push_back(entity);
            ++nAdded;
            added(entity.id, true);
            continue;
        }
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
    auto it = std::find_if(m_entities.begin(), m_entities.end(),
                           [&id](const CTqSelectedEntity& member) { return member.id == id; });
    if (it == m_entities.end())
        return false;
    m_entities.erase(it);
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

int CTqSelectionSetImplPrivate::RemoveInvalid(int /*flags*/, CTqInputPointManagerImpl* /*pInput*/,
                                              bool /*bReport*/)
{
    std::vector<OdDbObjectId> gone;
    for (auto it = m_entities.rbegin(); it != m_entities.rend(); ++it) {
        if (!it->id.isValid() || it->id.isErased())
            gone.push_back(it->id);
    }
    for (const OdDbObjectId& id : gone)
        Remove(id);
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
    return std::find(m_highlighted.begin(), m_highlighted.end(), id) != m_highlighted.end();
}
