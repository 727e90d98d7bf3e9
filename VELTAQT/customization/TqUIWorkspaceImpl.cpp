#include "TqUIWorkspaceImpl.h"

#include "TqUIToolbarItemCollectionImpl.h"
#include "TqUIToolbarItemImpl.h"

CTqUIWorkspaceImpl::CTqUIWorkspaceImpl(const CTqString& name)
    : m_name(name), m_pToolbars(std::make_unique<CTqUIToolbarItemCollectionImpl>(nullptr))
{
}

CTqUIWorkspaceImpl::~CTqUIWorkspaceImpl() = default;

CTqUIToolbarItemCollection* CTqUIWorkspaceImpl::GetToolbars() const
{
    return m_pToolbars.get();
}

int CTqUIWorkspaceImpl::GetDockableWindowCount() const
{
    return static_cast<int>(m_docks.size());
}

CTqUIDockableWindow* CTqUIWorkspaceImpl::GetDockableWindow(int index) const
{
    if (index < 0 || index >= GetDockableWindowCount())
        return nullptr;
    return m_docks[static_cast<size_t>(index)].get();
}

CTqUIToolbarItemImpl* CTqUIWorkspaceImpl::AddToolbar(std::unique_ptr<CTqUIToolbarItemImpl> pToolbar)
{
    return m_pToolbars->Add(std::move(pToolbar));
}

void CTqUIWorkspaceImpl::AddDockableWindow(const CTqString& objectName, bool bShow)
{
    m_docks.push_back(std::make_unique<CTqDockableWindow>(objectName, bShow));
}
