#include "support/TqScopedTestCustomization.h"

#include <customization/TqUIGroupImpl.h>
#include <customization/TqUIImpl.h>
#include <customization/TqUIItemDefinitionImpl.h>
#include <customization/TqUIToolbarItemImpl.h>
#include <customization/TqUIWorkspaceImpl.h>

namespace {

CTqUIToolbarItemImpl* Impl(CTqUIToolbarItem* pItem)
{
    return static_cast<CTqUIToolbarItemImpl*>(pItem);
}

CTqUIItemDefinitionImpl* DefinitionOf(CTqUIToolbarItem* pToolbar, const CTqString& commandId,
                                      const CTqString& name, const CTqString& macro)
{
    CTqUIGroupImpl* pGroup = Impl(pToolbar)->GetGroupImpl();
    if (CTqUIItemDefinitionImpl* pFound = pGroup->FindDefinition(commandId))
        return pFound;
    return pGroup->AddDefinition(std::make_unique<CTqUIItemDefinitionImpl>(commandId, name, macro));
}

} // namespace

TqScopedTestCustomization::TqScopedTestCustomization() : m_pUI(std::make_unique<CTqUIImpl>())
{
    SetTqUIImpl(m_pUI.get());
}

TqScopedTestCustomization::~TqScopedTestCustomization()
{
    SetTqUIImpl(nullptr);
}

CTqUI* TqScopedTestCustomization::UI() const
{
    return m_pUI.get();
}

CTqUIGroup* TqScopedTestCustomization::AddGroup(const CTqString& name, const CTqString& id)
{
    return m_pUI->AddGroup(std::make_unique<CTqUIGroupImpl>(name, id));
}

CTqUIToolbarItem* TqScopedTestCustomization::AddToolbar(CTqUIGroup* pGroup, const CTqString& uid,
                                                        const CTqString& name, int orientation,
                                                        int row, int column)
{
    auto pToolbar = std::make_unique<CTqUIToolbarItemImpl>(uid, name);
    pToolbar->SetOrientation(orientation);
    pToolbar->SetDockRowColumn(row, column);
    return static_cast<CTqUIGroupImpl*>(pGroup)->AddToolbar(std::move(pToolbar));
}

CTqUIToolbarItem* TqScopedTestCustomization::AddButton(CTqUIToolbarItem* pToolbar,
                                                       const CTqString& name,
                                                       const CTqString& commandId,
                                                       const CTqString& macro)
{
    auto pButton = std::make_unique<CTqUIToolbarItemImpl>(commandId, name);
    pButton->SetDefinition(DefinitionOf(pToolbar, commandId, name, macro));
    return Impl(pToolbar)->AddChild(std::move(pButton));
}

CTqUIToolbarItem* TqScopedTestCustomization::AddSeparator(CTqUIToolbarItem* pToolbar)
{
    auto pSeparator = std::make_unique<CTqUIToolbarItemImpl>(CTqString(), CTqString());
    pSeparator->SetSeparator(true);
    return Impl(pToolbar)->AddChild(std::move(pSeparator));
}

CTqUIToolbarItem* TqScopedTestCustomization::AddControl(CTqUIToolbarItem* pToolbar,
                                                        const CTqString& name,
                                                        const CTqString& commandId)
{
    auto pControl =
        std::make_unique<CTqUIToolbarItemImpl>(commandId, name, CTqUIToolbarItem::kControl);
    CTqUIItemDefinitionImpl* pDefinition = DefinitionOf(pToolbar, commandId, name, CTqString());
    pDefinition->SetControl(true);
    pControl->SetDefinition(pDefinition);
    return Impl(pToolbar)->AddChild(std::move(pControl));
}

CTqUIToolbarItem* TqScopedTestCustomization::AddFlyout(CTqUIToolbarItem* pToolbar,
                                                       const CTqString& flyoutId)
{
    auto pFlyout =
        std::make_unique<CTqUIToolbarItemImpl>(flyoutId, flyoutId, CTqUIToolbarItem::kFlyout);
    pFlyout->SetFlyoutID(flyoutId);
    return Impl(pToolbar)->AddChild(std::move(pFlyout));
}

CTqUIToolbarItem* TqScopedTestCustomization::AddBareButton(CTqUIToolbarItem* pToolbar,
                                                           const CTqString& name)
{
    return Impl(pToolbar)->AddChild(std::make_unique<CTqUIToolbarItemImpl>(name, name));
}

void TqScopedTestCustomization::SetAliases(CTqUIToolbarItem* pToolbar, const QStringList& aliases)
{
    std::vector<CTqString> own;
    for (const QString& alias : aliases)
        own.emplace_back(alias);
    Impl(pToolbar)->SetAliases(std::move(own));
}

void TqScopedTestCustomization::SetObsolete(CTqUIToolbarItem* pItem, bool bObsolete)
{
    Impl(pItem)->SetObsolete(bObsolete);
}

void TqScopedTestCustomization::SetRuntime(CTqUIToolbarItem* pItem, bool bRuntime)
{
    Impl(pItem)->SetRuntime(bRuntime);
}

void TqScopedTestCustomization::SetMovable(CTqUIToolbarItem* pToolbar, bool bMovable)
{
    Impl(pToolbar)->SetMovable(bMovable);
}

void TqScopedTestCustomization::SetDefaultLocation(CTqUIToolbarItem* pToolbar, int x, int y)
{
    Impl(pToolbar)->SetDefaultLocation(x, y);
}

void TqScopedTestCustomization::SetIcon(CTqUIToolbarItem* pButton, const QIcon& icon)
{
    if (auto* pDefinition = static_cast<CTqUIItemDefinitionImpl*>(pButton->GetDefinition()))
        pDefinition->SetIcons(icon, icon);
}

CTqUIWorkspace* TqScopedTestCustomization::AddWorkspace(const CTqString& name)
{
    m_workspaces.push_back(std::make_unique<CTqUIWorkspaceImpl>(name));
    return m_workspaces.back().get();
}

CTqUIToolbarItem* TqScopedTestCustomization::AddWorkspaceToolbar(CTqUIWorkspace* pWorkspace,
                                                                 CTqUIToolbarItem* pToolbar,
                                                                 int orientation, int row,
                                                                 int column)
{
    auto pEntry = std::make_unique<CTqUIToolbarItemImpl>(pToolbar->GetUID(), pToolbar->GetName());
    pEntry->SetGroup(Impl(pToolbar)->GetGroupImpl());
    pEntry->SetOrientation(orientation);
    pEntry->SetDockRowColumn(row, column);
    return static_cast<CTqUIWorkspaceImpl*>(pWorkspace)->AddToolbar(std::move(pEntry));
}

void TqScopedTestCustomization::AddDockableWindow(CTqUIWorkspace* pWorkspace,
                                                  const CTqString& objectName, bool bShow)
{
    static_cast<CTqUIWorkspaceImpl*>(pWorkspace)->AddDockableWindow(objectName, bShow);
}

void TqScopedTestCustomization::SetCurrentWorkspace(CTqUIWorkspace* pWorkspace)
{
    m_pUI->SetCurrentWorkspace(pWorkspace);
}

void TqScopedTestCustomization::SetStartUp(CTqUIGroup* pGroup, CTqUIWorkspace* pWorkspace)
{
    m_pUI->SetStartUp(pGroup, pWorkspace);
}

void TqScopedTestCustomization::AddDefinition(CTqUIGroup* pGroup, const CTqString& commandId,
                                              const QIcon& icon)
{
    auto pDefinition = std::make_unique<CTqUIItemDefinitionImpl>(commandId, commandId, CTqString());
    pDefinition->SetIcons(icon, icon);
    static_cast<CTqUIGroupImpl*>(pGroup)->AddDefinition(std::move(pDefinition));
}
