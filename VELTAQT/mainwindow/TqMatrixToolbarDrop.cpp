// Dragging toolbars into the tool matrix.
#include "TqMatrixToolbar.h"

#include "TqMainWindowImpl.h"
#include "TqMatrixToolbarWidget.h"
#include "TqToolBarImpl.h"
#include "TqToolBarsImpl.h"
#include "TqToolMatrixColumn.h"

#include <kernel/TqUIToolbarItem.h>

#include <QBoxLayout>
#include <QDockWidget>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The rows at either edge of the expanded view where a held toolbar
// scrolls the list.
constexpr int kScrollBand = 16;

// A global point in the coordinates a widget's frame geometry is given in.
QPoint InParentOf(const QWidget* pWidget, const QPoint& globalPosition)
{
    const QWidget* pParent = pWidget->parentWidget();
    return pParent && !pWidget->isWindow() ? pParent->mapFromGlobal(globalPosition)
                                           : globalPosition;
}

// The position of the first item of the column's stack that is no entry:
// the end of its entries, before the spacer.
int EndOfEntries(QBoxLayout* pStack)
{
    int i = 0;
    while (i < pStack->count()) {
        QWidget* pWidget = pStack->itemAt(i)->widget();
        if (!qobject_cast<CTqMatrixToolbarWidget*>(pWidget))
            break;
        ++i;
    }
    return i;
}

} // namespace

bool CTqMatrixToolbar::isMouseOverToolbar(const QPoint& pos) const
{
    const QPoint p = InParentOf(this, pos);
    QRect r = frameGeometry();
    QWidget* pDockWidget = DockWidget();
    if (!pDockWidget)
        return false;
    auto* pDock = qobject_cast<QDockWidget*>(pDockWidget);
    auto* pWindow = CTqMainWindowImpl::GetRegistered();
    if (!pDockWidget->isWindow() && pDock && pWindow && pDock->parentWidget() == pWindow) {
        // The matrix's outermost column, against the window's edge, is the
        // dock's frame rather than the matrix.
        if (pWindow->dockWidgetArea(pDock) == Qt::RightDockWidgetArea)
            r.setRight(r.right() - 1);
        else
            r.setLeft(r.left() + 1);
    }
    if (r.contains(p))
        return true;
    if (!m_bSmallView || m_columns.size() < 2)
        return false;
    // Further columns of a docked small view sit in the main window beside
    // the dock; a closed one takes nothing.
    return std::any_of(m_columns.begin() + 1, m_columns.end(), [&](CTqToolMatrixColumn* pColumn) {
        return pColumn && pColumn->isVisible()
               && pColumn->frameGeometry().contains(InParentOf(pColumn, pos));
    });
}

bool CTqMatrixToolbar::lookup(const QPoint& pos, CTqMatrixToolbarWidget*& pTarget,
                              bool& bBefore) const
{
    if (!isMouseOverToolbar(pos))
        return false;
    pTarget = nullptr;
    bBefore = false;
    int best = INT_MAX;
    for (CTqMatrixToolbarWidget* pEntry : m_entries) {
        if (!pEntry || !pEntry->isVisible())
            continue;
        // Two anchors a quarter of the height above and below the middle:
        // the nearer one says on which side of the entry the drop lands.
        const QPoint p = pEntry->mapFromGlobal(pos);
        const int w = pEntry->width() - 1;
        const int h = pEntry->height() - 1;
        const int cx = w / 2;
        const int cy = h / 2;
        const int q = (h + 1) / 4;
        const int dx = std::abs(p.x() - cx);
        const int upper = dx + std::abs(p.y() - (cy - q));
        if (upper < best) {
            pTarget = pEntry;
            bBefore = true;
            best = upper;
        }
        const int lower = dx + std::abs(p.y() - (cy + q));
        if (lower < best) {
            pTarget = pEntry;
            bBefore = false;
            best = lower;
        }
    }
    return true;
}

bool CTqMatrixToolbar::dragToolbar(const QPoint& pos, CTqToolBarImpl* /*pToolBar*/)
{
    if (!m_bSmallView && m_pScrollArea) {
        const QPoint p = InParentOf(this, pos);
        const QRect r = frameGeometry();
        int bottomBand = kScrollBand;
        if (m_pSwitchButton && m_pSwitchButton->isVisibleTo(this))
            bottomBand += m_pSwitchButton->height();
        QScrollBar* pBar = m_pScrollArea->verticalScrollBar();
        if (p.y() >= r.bottom() - bottomBand && p.y() <= r.bottom())
            pBar->setSliderPosition(pBar->sliderPosition() + pBar->singleStep());
        else if (p.y() >= r.top() && p.y() <= r.top() + kScrollBand)
            pBar->setSliderPosition(pBar->sliderPosition() - pBar->singleStep());
    }
    return showDropIndicator(pos);
}

bool CTqMatrixToolbar::showDropIndicator(const QPoint& pos)
{
    hideDropIndicator();
    if (!m_pDropIndicator)
        return false;
    CTqMatrixToolbarWidget* pTarget = nullptr;
    bool bBefore = false;
    QBoxLayout* pList = nullptr;
    int at = 0;
    if (!lookup(pos, pTarget, bBefore)) {
        if (m_bSmallView || !m_pExpandedList)
            return false;
        pList = m_pExpandedList;
    } else if (pTarget) {
        if (m_bSmallView) {
            const auto found = std::find_if(m_columns.begin(), m_columns.end(),
                                            [&](CTqToolMatrixColumn* pColumn) {
                                                return pColumn && pColumn->Has(pTarget);
                                            });
            pList = found != m_columns.end() ? (*found)->GetItemLayout() : nullptr;
        } else {
            pList = m_pExpandedList;
        }
        if (!pList)
            return false;
        at = pList->indexOf(pTarget) + (bBefore ? 0 : 1);
    } else if (m_bSmallView) {
        CTqToolMatrixColumn* pFirst = m_columns.empty() ? nullptr : m_columns.front();
        pList = pFirst ? pFirst->GetItemLayout() : nullptr;
        if (!pList)
            return false;
        at = EndOfEntries(pList);
    } else {
        if (!m_pExpandedList)
            return false;
        pList = m_pExpandedList;
        // Before the trailing spacer.
        at = std::max(pList->count() - 1, 0);
    }
    pList->insertWidget(at, m_pDropIndicator);
    m_pDropIndicator->show();
    return true;
}

bool CTqMatrixToolbar::dropToolbar(const QPoint& pos, CTqToolBarImpl* pToolBar)
{
    hideDropIndicator();
    CTqUIToolbarItem* pItem = pToolBar ? pToolBar->GetUIToolBarItem() : nullptr;
    CTqMatrixToolbarWidget* pTarget = nullptr;
    bool bBefore = false;
    if (!pItem || !lookup(pos, pTarget, bBefore))
        return false;
    int index = 0;
    if (pTarget) {
        const auto found = std::find(m_entries.begin(), m_entries.end(), pTarget);
        index = static_cast<int>(found - m_entries.begin()) + (bBefore ? 0 : 1);
    }
    CTqToolBarsImpl* pToolBars = tqToolBarsImpl();
    if (pToolBars)
        pToolBars->SetVisibleImpl(pItem, false, 1);
    InsertToolbar(pItem, index);
    UpdateToolbarsIndices();
    if (pToolBars)
        pToolBars->SetVisible(pItem, true);
    return true;
}

void CTqMatrixToolbar::hideDropIndicator()
{
    if (!m_pDropIndicator)
        return;
    m_pDropIndicator->hide();
    if (m_pExpandedList)
        m_pExpandedList->removeWidget(m_pDropIndicator);
    for (CTqToolMatrixColumn* pColumn : m_columns) {
        if (pColumn && pColumn->GetItemLayout())
            pColumn->GetItemLayout()->removeWidget(m_pDropIndicator);
    }
    m_pDropIndicator->setParent(nullptr);
}

void CTqMatrixToolbar::endDragToolbar()
{
    hideDropIndicator();
}
