#include "TqObjectContext.h"

CTqObjectContext::~CTqObjectContext() = default;

const OdGeExtents3d* CTqObjectContext::box(Slot slot) const
{
    if (!(m_state & kValid) || !(m_data.flags & slot))
        return nullptr;
    return slot == kSlot1 ? &m_data.slot1 : &m_data.slot2;
}

void CTqObjectContext::setBox(Slot slot, const OdGeExtents3d& box)
{
    (slot == kSlot1 ? m_data.slot1 : m_data.slot2) = box;
    m_data.flags |= slot;
    m_state |= kValid;
}
