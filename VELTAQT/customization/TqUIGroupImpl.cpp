#include "TqUIGroupImpl.h"

#include "TqUIMenuItemImpl.h"

#include <QString>

CTqUIGroupImpl::CTqUIGroupImpl(const CTqString& name) : m_name(name) {}

CTqUIGroupImpl::~CTqUIGroupImpl() = default;

CTqUIMenuItemImpl* CTqUIGroupImpl::AddMenuItem(std::unique_ptr<CTqUIMenuItemImpl> pItem)
{
    m_menuItems.push_back(std::move(pItem));
    return m_menuItems.back().get();
}

CTqUIMenuItemImpl* CTqUIGroupImpl::ResolveAlias(const CTqString& alias) const
{
    QString plain = alias.toQString().trimmed();
    // A qualified alias names this group first; another group's is not ours.
    const int dot = plain.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        if (CTqString(plain.left(dot)).iCompare(m_name) != 0)
            return nullptr;
        plain = plain.mid(dot + 1);
    }
    for (const std::unique_ptr<CTqUIMenuItemImpl>& pItem : m_menuItems) {
        if (pItem->HasAlias(CTqString(plain)))
            return pItem.get();
    }
    return nullptr;
}
