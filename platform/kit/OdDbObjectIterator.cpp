#include "OdDbObjectIterator.h"

#include "OdDbEntity.h"
#include "OdRxClassMacros.h"

#include <utility>

ODRX_DEFINE_MEMBERS(OdDbObjectIterator, OdRxObject)

void OdDbObjectIterator::setIds(std::vector<OdDbObjectId> ids, bool skipErased)
{
    m_ids = std::move(ids);
    m_bSkipErased = skipErased;
    start(true);
}

bool OdDbObjectIterator::skips(std::ptrdiff_t index) const
{
    return m_bSkipErased && m_ids[static_cast<std::size_t>(index)].isErased();
}

void OdDbObjectIterator::settle(bool forward)
{
    while (!done() && skips(m_nIndex))
        m_nIndex += forward ? 1 : -1;
}

void OdDbObjectIterator::start(bool atBeginning)
{
    m_nIndex = atBeginning ? 0 : static_cast<std::ptrdiff_t>(m_ids.size()) - 1;
    settle(atBeginning);
}

bool OdDbObjectIterator::done() const
{
    return m_nIndex < 0 || m_nIndex >= static_cast<std::ptrdiff_t>(m_ids.size());
}

void OdDbObjectIterator::step(bool forward)
{
    if (done())
        return;
    m_nIndex += forward ? 1 : -1;
    settle(forward);
}

OdDbObjectId OdDbObjectIterator::objectId() const
{
    return done() ? OdDbObjectId() : m_ids[static_cast<std::size_t>(m_nIndex)];
}

OdDbEntityPtr OdDbObjectIterator::entity(OdDb::OpenMode mode) const
{
    return OdDbEntity::cast(objectId().openObject(mode).get());
}

void OdDbObjectIterator::seek(const OdDbObjectId& id)
{
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] == id && !skips(static_cast<std::ptrdiff_t>(i))) {
            m_nIndex = static_cast<std::ptrdiff_t>(i);
            return;
        }
    }
    m_nIndex = static_cast<std::ptrdiff_t>(m_ids.size());
}
