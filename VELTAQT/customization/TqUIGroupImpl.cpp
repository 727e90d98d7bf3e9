#include "TqUIGroupImpl.h"

#include "TqUIItemDefinitionImpl.h"
#include "TqUIMenuItemImpl.h"
#include "TqUIToolbarItemCollectionImpl.h"
#include "TqUIToolbarItemImpl.h"

#include <QString>

CTqUIGroupImpl::CTqUIGroupImpl(const CTqString& name, const CTqString& id)
    : m_name(name), m_id(id.isEmpty() ? name : id),
      m_pToolbars(std::make_unique<CTqUIToolbarItemCollectionImpl>(this))
{
}

CTqUIGroupImpl::~CTqUIGroupImpl() = default;

CTqUIToolbarItemCollection* CTqUIGroupImpl::GetToolbars() const
{
    return m_pToolbars.get();
}

CTqUIToolbarItemImpl* CTqUIGroupImpl::AddToolbar(std::unique_ptr<CTqUIToolbarItemImpl> pToolbar)
{
    return m_pToolbars->Add(std::move(pToolbar));
}

CTqUIToolbarItemImpl* CTqUIGroupImpl::FindFlyoutToolbar(const CTqString& flyoutId) const
{
    const QString id = flyoutId.toQString();
    const int dot = id.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        const CTqString name(id.mid(dot + 1));
        if (auto* pFound = static_cast<CTqUIToolbarItemImpl*>(m_pToolbars->FindByAliases(name)))
            return pFound;
        if (CTqUIToolbarItemImpl* pFound = m_pToolbars->FindByUID(name))
            return pFound;
    }
    return m_pToolbars->FindByUID(flyoutId);
}

CTqUIItemDefinitionImpl* CTqUIGroupImpl::AddDefinition(
    std::unique_ptr<CTqUIItemDefinitionImpl> pDefinition)
{
    m_definitions.push_back(std::move(pDefinition));
    return m_definitions.back().get();
}

CTqUIItemDefinitionImpl* CTqUIGroupImpl::FindDefinition(const CTqString& id) const
{
    for (const auto& pDefinition : m_definitions) {
        if (pDefinition->GetId() == id)
            return pDefinition.get();
    }
    return nullptr;
}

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
