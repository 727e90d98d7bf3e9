#include "TqMenuImpl.h"

#include "TqUIMenuItemImpl.h"

namespace {

std::vector<CTqMenuImpl::PoppedUp>& poppedUp()
{
    static std::vector<CTqMenuImpl::PoppedUp> s_poppedUp;
    return s_poppedUp;
}

} // namespace

CTqMenuImpl::CTqMenuImpl(CTqUIMenuItemImpl* pItem, QWidget* pParent, bool /*bMacShadow*/)
    : CTqMenu(pItem ? pItem->GetName().toQString() : QString(), pParent), m_pItem(pItem)
{
}

void CTqMenuImpl::Popup(const QPoint& pos)
{
    poppedUp().push_back({title(), pos});
}

const std::vector<CTqMenuImpl::PoppedUp>& CTqMenuImpl::GetPoppedUp()
{
    return poppedUp();
}

void CTqMenuImpl::ClearPoppedUp()
{
    poppedUp().clear();
}
