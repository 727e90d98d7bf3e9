// The small view's columns of the tool matrix.
#include "TqMatrixToolbar.h"

#include "TqDockWidgetImpl.h"
#include "TqMatrixToolbarWidget.h"
#include "TqPaletteWidget.h"
#include "TqToolMatrixColumn.h"

#include <QApplication>
#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

void CTqMatrixToolbar::LayoutSmallMode(CTqMatrixToolbarWidget* pEntry, int index)
{
    if (!m_bLayoutEnabled || !pEntry)
        return;
    pEntry->setSmallView(true);
    CTqToolMatrixColumn* pColumn = FindTargetColumn(index);
    if (!pColumn)
        return;
    int pos = std::max(index - pColumn->GetStartIndex(), 0);

    const int width = getSmallMinWidth();
    bool bForced = false;
    while (!pColumn->AbleToFitItem(pEntry, pos, width)) {
        if (CTqToolMatrixColumn* pNext = GetNextColumn(pColumn)) {
            pColumn = pNext;
            pos = 0;
        } else if (pColumn->IsEmpty()) {
            // An entry taller than any column still needs a home; a new
            // column would be no taller.
            bForced = true;
            break;
        } else {
            pColumn = AddColumn();
            pos = 0;
            if (!pColumn)
                return;
        }
    }

    bool bOverflow = false;
    pColumn->Insert(pEntry, pos, &bOverflow);
    if (bOverflow)
        ShiftItemsRight(pColumn);
    if (m_columns.size() == 1)
        m_columns.front()->show();
    if (bForced)
        AdjustSize();
}

CTqToolMatrixColumn* CTqMatrixToolbar::FindTargetColumn(int index) const
{
    for (CTqToolMatrixColumn* pColumn : m_columns) {
        if (pColumn->GetStartIndex() <= index && index <= pColumn->GetLastIndex())
            return pColumn;
    }
    return GetLastColumn();
}

CTqToolMatrixColumn* CTqMatrixToolbar::AddColumn()
{
    int width = getSmallMinWidth();
    const bool bFirst = m_columns.empty();
    if (!bFirst) {
        m_columns.back()->SetChevronVisible(true);
        width += 3;
    }
    auto* pColumn = new CTqToolMatrixColumn(!bFirst);
    pColumn->SetMatrixToolbar(this);
    // Hidden on purpose, so that no layout shows it by itself.
    pColumn->setVisible(false);
    pColumn->setMinimumWidth(width);
    pColumn->setMaximumWidth(width);
    m_columns.push_back(pColumn);

    QWidget* pDockWidget = DockWidget();
    QMainWindow* pMain = MainWindow();
    if (pDockWidget && pMain && !pDockWidget->isWindow() && m_columns.size() > 1) {
        // Docked: the further columns open beside the dock, over the main
        // window.
        pColumn->setParent(pMain);
        SetColumnPosition(pColumn);
        return pColumn;
    }
    pColumn->resize(width, height() - m_pSwitchButton->height() - m_pSeparator->height());
    if (QLayout* pRow = ColumnRow())
        pRow->addWidget(pColumn);
    else
        pColumn->setParent(this);
    return pColumn;
}

void CTqMatrixToolbar::RemoveColumn(CTqToolMatrixColumn* pColumn)
{
    if (m_bSmallView)
        DropColumn(pColumn);
}

void CTqMatrixToolbar::DropColumn(CTqToolMatrixColumn* pColumn)
{
    const auto found = std::find(m_columns.begin(), m_columns.end(), pColumn);
    if (!pColumn || found == m_columns.end())
        return;
    if (QLayout* pRow = ColumnRow())
        pRow->removeWidget(pColumn);
    m_columns.erase(found);
    if (!m_columns.empty())
        m_columns.back()->SetChevronVisible(false);
    pColumn->SetMatrixToolbar(nullptr);
    pColumn->hide();
    pColumn->deleteLater();
    AdjustSize();
}

CTqToolMatrixColumn* CTqMatrixToolbar::GetNextColumn(CTqToolMatrixColumn* pColumn) const
{
    const auto found = std::find(m_columns.begin(), m_columns.end(), pColumn);
    if (found == m_columns.end() || found + 1 == m_columns.end())
        return nullptr;
    return *(found + 1);
}

CTqToolMatrixColumn* CTqMatrixToolbar::GetLastColumn() const
{
    return m_columns.empty() ? nullptr : m_columns.back();
}

void CTqMatrixToolbar::SetColumnPosition(CTqToolMatrixColumn* pColumn)
{
    if (!m_bSmallView || !pColumn || m_columns.empty())
        return;
    CTqToolMatrixColumn* pFirst = m_columns.front();
    const QPoint g = mapToGlobal(pFirst->pos());
    const int f = QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int s = getSmallMinWidth();
    const int k = static_cast<int>(
        std::find(m_columns.begin(), m_columns.end(), pColumn) - m_columns.begin());

    bool bLeft = false;
    QMainWindow* pMain = MainWindow();
    if (auto* pQtDock = qobject_cast<QDockWidget*>(DockWidget()))
        bLeft = pMain && pMain->dockWidgetArea(pQtDock) == Qt::LeftDockWidgetArea;
    // A palette's strip lies between the matrix and the columns that open
    // to its left; they go past it rather than over its pin and close
    // buttons.
    int strip = 0;
    if (auto* pPalette = qobject_cast<CTqPaletteWidget*>(DockWidget());
        pPalette && !bLeft && pPalette->hasVerticalTitleBar())
        strip = pPalette->getTitleBarWidth();
    // Away from the window's edge: to the right of a dock on the left, to
    // the left of any other.
    const int x = bLeft ? g.x() + f + s * k : g.x() - f - s * k - strip;
    QWidget* pParent = pColumn->parentWidget();
    const QPoint global(x, g.y());
    pColumn->move(pParent ? pParent->mapFromGlobal(global) : global);
    pColumn->resize(pFirst->size());
}

void CTqMatrixToolbar::AdjustColumns()
{
    if (!m_bSmallView)
        return;
    QWidget* pDockWidget = DockWidget();
    const bool bFloating = !pDockWidget || pDockWidget->isWindow();
    const int columnHeight = height() - m_pSwitchButton->height() - m_pSeparator->height();
    const std::vector<CTqToolMatrixColumn*> columns = m_columns;
    for (CTqToolMatrixColumn* pColumn : columns) {
        if (pColumn->isHidden())
            pColumn->resize(getSmallMinWidth(), columnHeight);
        if (!bFloating && pColumn != columns.front())
            SetColumnPosition(pColumn);
        pColumn->AdjustSpacer(columnHeight);
    }
}

void CTqMatrixToolbar::ShiftItemsRight(CTqToolMatrixColumn* pColumn)
{
    const int width = getSmallMinWidth();
    for (CTqToolMatrixColumn* pCurrent = pColumn; pCurrent; pCurrent = GetNextColumn(pCurrent)) {
        if (pCurrent->IsEmpty())
            break;
        // A column never gives away its only entry.
        while (pCurrent->GetCount() > 1) {
            const int last = pCurrent->GetCount() - 1;
            CTqMatrixToolbarWidget* pEntry = pCurrent->GetAt(last);
            if (!pEntry || pCurrent->AbleToFitItem(pEntry, last, width))
                break;
            CTqToolMatrixColumn* pNext = GetNextColumn(pCurrent);
            if (!pNext)
                pNext = AddColumn();
            pCurrent->Remove(pEntry);
            pNext->Insert(pEntry, 0);
        }
    }
}

void CTqMatrixToolbar::ShiftItemsLeft(CTqToolMatrixColumn* pFrom, CTqToolMatrixColumn* pInto)
{
    if (!pFrom || !pInto)
        return;
    const int width = getSmallMinWidth();
    while (pFrom) {
        while (!pFrom->IsEmpty()) {
            CTqMatrixToolbarWidget* pFirst = pFrom->GetAt(0);
            if (!pFirst || !pInto->AbleToFitItem(pFirst, pInto->GetCount(), width))
                break;
            pFrom->Remove(pFirst);
            pInto->Insert(pFirst, pInto->GetCount());
        }
        if (pFrom->IsEmpty()) {
            DropColumn(pFrom);
            pFrom = pInto;
        }
        pInto = pFrom;
        pFrom = GetNextColumn(pInto);
    }
}

void CTqMatrixToolbar::SetColumnsVisibility(CTqToolMatrixColumn* pColumn, bool bVisible)
{
    const auto found = std::find(m_columns.begin(), m_columns.end(), pColumn);
    if (!pColumn || found == m_columns.end())
        return;
    pColumn->setVisible(bVisible);
    if (!bVisible) {
        for (auto it = found + 1; it != m_columns.end(); ++it)
            (*it)->setVisible(false);
    } else {
        pColumn->raise();
    }
    AdjustSize();
}

QLayout* CTqMatrixToolbar::ColumnRow() const
{
    QWidget* pContent = m_pScrollArea ? m_pScrollArea->widget() : nullptr;
    return pContent ? pContent->layout() : nullptr;
}
