#include "TqUIToolbarItemImpl.h"

#include "TqUIGroupImpl.h"
#include "TqUIItemDefinitionImpl.h"
#include "TqUIToolbarItemCollectionImpl.h"

#include <kernel/TqMainFrame.h>

#include <QAction>
#include <QWidget>

#include <algorithm>

CTqUIToolbarItemImpl::CTqUIToolbarItemImpl(const CTqString& uid, const CTqString& name, int type)
    : m_uid(uid), m_name(name), m_type(type),
      m_pChildren(std::make_unique<CTqUIToolbarItemCollectionImpl>(nullptr))
{
}

CTqUIToolbarItemImpl::~CTqUIToolbarItemImpl() = default;

CTqString CTqUIToolbarItemImpl::GetObjectName() const
{
    const QString id = m_pGroup ? m_pGroup->GetId().toQString() : QString();
    return CTqString(id + QLatin1Char('_') + m_uid.toQString());
}

ToolBarData CTqUIToolbarItemImpl::GetData() const
{
    ToolBarData data;
    data.recorded = true;
    data.visible = m_bInMatrix ? m_bVisibleInMatrix : true;
    switch (m_orientation) {
    case kLeft:
    case kRight:
    case kTop:
    case kBottom:
        data.area = m_orientation;
        data.floating = false;
        break;
    case kFloating:
        data.floating = true;
        data.position = QPoint(m_x, m_y);
        break;
    default:
        data.floating = true;
        break;
    }
    data.row = m_dockRow;
    data.column = m_dockColumn;
    return data;
}

CTqUIToolbarItemCollection* CTqUIToolbarItemImpl::GetChildren() const
{
    return m_pChildren.get();
}

CTqUIItemDefinition* CTqUIToolbarItemImpl::GetDefinition() const
{
    return m_pDefinition;
}

CTqUIGroup* CTqUIToolbarItemImpl::GetGroup() const
{
    return m_pGroup;
}

QAction* CTqUIToolbarItemImpl::GetAction() const
{
    return qobject_cast<QAction*>(m_pShower.data());
}

QWidget* CTqUIToolbarItemImpl::GetControl() const
{
    return qobject_cast<QWidget*>(m_pShower.data());
}

void CTqUIToolbarItemImpl::SetAction(QAction* pAction)
{
    m_pShower = pAction;
}

void CTqUIToolbarItemImpl::SetAction(QWidget* pControl)
{
    m_pShower = pControl;
}

void CTqUIToolbarItemImpl::destroy()
{
    std::vector<const CTqUIToolbarItemImpl*> done;
    destroy(done);
}

// A flyout may open its own toolbar, or one that opens it again: each
// toolbar is forgotten once.
void CTqUIToolbarItemImpl::destroy(std::vector<const CTqUIToolbarItemImpl*>& done)
{
    if (std::find(done.begin(), done.end(), this) != done.end())
        return;
    done.push_back(this);
    m_pShower = nullptr;
    for (int i = 0; i < m_pChildren->GetCount(); ++i) {
        auto* pChild = static_cast<CTqUIToolbarItemImpl*>(m_pChildren->GetItem(i));
        pChild->m_pShower = nullptr;
        if (pChild->GetType() != kFlyout || !m_pGroup)
            continue;
        if (CTqUIToolbarItemImpl* pOpened = m_pGroup->FindFlyoutToolbar(pChild->GetFlyoutID()))
            pOpened->destroy(done);
    }
}

void CTqUIToolbarItemImpl::SetInMatrixToolbar(bool bIn)
{
    m_bInMatrix = bIn;
    CTqMainFrame::CTqToolBars* pToolBars = tqToolBars();
    if (bIn) {
        // The toolbar lives in the matrix now, not on its own.
        if (pToolBars)
            pToolBars->OnEnteredMatrix(this);
        return;
    }
    m_bVisibleInMatrix = false;
    // A toolbar out of the matrix leaves no entry behind there.
    if (CTqMainFrame* pFrame = GetTqMainFrame())
        pFrame->RemoveMatrixToolbarEntry(GetUID());
    if (pToolBars)
        pToolBars->OnLeftMatrix(this);
}

bool CTqUIToolbarItemImpl::ValidateMatrixToolbarVisibility()
{
    CTqMainFrame* pFrame = GetTqMainFrame();
    if (!pFrame || !m_bInMatrix)
        return false;
    // A matrix that takes no toolbars (its dock hidden) would hide this
    // one for good: the toolbar comes out instead.
    if (!pFrame->IsMatrixToolbarAcceptingToolbars())
        SetInMatrixToolbar(false);
    return true;
}

bool CTqUIToolbarItemImpl::HasAlias(const CTqString& alias) const
{
    return std::any_of(m_aliases.begin(), m_aliases.end(),
                       [&](const CTqString& own) { return own.iCompare(alias) == 0; });
}

void CTqUIToolbarItemImpl::SetGroup(CTqUIGroupImpl* pGroup)
{
    m_pGroup = pGroup;
    for (int i = 0; i < m_pChildren->GetCount(); ++i)
        static_cast<CTqUIToolbarItemImpl*>(m_pChildren->GetItem(i))->SetGroup(pGroup);
}

void CTqUIToolbarItemImpl::SetDefaultLocation(int x, int y)
{
    m_x = x;
    m_y = y;
}

void CTqUIToolbarItemImpl::SetDockRowColumn(int row, int column)
{
    m_dockRow = row;
    m_dockColumn = column;
}

CTqUIToolbarItemImpl* CTqUIToolbarItemImpl::AddChild(std::unique_ptr<CTqUIToolbarItemImpl> pItem)
{
    pItem->SetGroup(m_pGroup);
    return m_pChildren->Add(std::move(pItem));
}
