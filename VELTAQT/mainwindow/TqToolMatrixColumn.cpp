#include "TqToolMatrixColumn.h"

#include "TqMatrixToolbar.h"
#include "TqMatrixToolbarWidget.h"

#include <kernel/TqMainFrame.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUtils.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kIconChevronClosed = 84;
constexpr int kIconChevronOpened = 85;

} // namespace

CTqToolMatrixColumn::CTqToolMatrixColumn(bool bWithSeparator) : QWidget(nullptr)
{
    m_pItemLayout = new QVBoxLayout;
    m_pItemLayout->setContentsMargins(0, 0, 0, 0);
    m_pItemLayout->setSpacing(0);
    m_pItemLayout->setSizeConstraint(QLayout::SetNoConstraint);
    if (bWithSeparator) {
        auto* pRow = new QHBoxLayout(this);
        pRow->setContentsMargins(0, 0, 0, 0);
        pRow->setSpacing(0);
        pRow->setSizeConstraint(QLayout::SetNoConstraint);
        m_pSeparatorLine = new QFrame(this);
        m_pSeparatorLine->setFrameShape(QFrame::VLine);
        m_pSeparatorLine->setFrameShadow(QFrame::Raised);
        m_pSeparatorLine->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        pRow->addWidget(m_pSeparatorLine);
        pRow->addLayout(m_pItemLayout);
    } else {
        setLayout(m_pItemLayout);
    }
    m_pSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pItemLayout->addItem(m_pSpacer);

    m_pChevron = new QToolButton(this);
    m_pChevron->setIconSize(QSize(60, 15));
    m_pChevron->setIcon(CTqUtils::GetIcon(kIconChevronOpened, true, false));
    m_pChevron->setAutoRaise(true);
    m_pChevron->resize(60, 30);
    m_pChevron->setMinimumHeight(30);
    m_pChevron->setMaximumHeight(30);
    m_pChevron->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pItemLayout->addWidget(m_pChevron);
    m_pChevron->hide();
    connect(m_pChevron, &QToolButton::pressed, this, &CTqToolMatrixColumn::OnChevronPressed);

    setAutoFillBackground(true);
}

bool CTqToolMatrixColumn::IsShown(const CTqMatrixToolbarWidget* pEntry)
{
    CTqUIToolbarItem* pItem = pEntry->toolbarItem();
    CTqMainFrame::CTqToolBars* pToolBars = tqToolBars();
    // Without an item or a toolbar set there is nothing that hides it.
    return !pItem || !pToolBars || pToolBars->IsVisible(pItem);
}

int CTqToolMatrixColumn::EntryCount() const
{
    int count = 0;
    for (int i = 0; i < m_pItemLayout->count(); ++i) {
        if (qobject_cast<CTqMatrixToolbarWidget*>(m_pItemLayout->itemAt(i)->widget()))
            ++count;
    }
    return count;
}

void CTqToolMatrixColumn::UpdateIndexRange()
{
    const int count = EntryCount();
    CTqMatrixToolbarWidget* pFirst = count > 0 ? GetAt(0) : nullptr;
    CTqMatrixToolbarWidget* pLast = count > 0 ? GetAt(count - 1) : nullptr;
    const auto indexOf = [](CTqMatrixToolbarWidget* pEntry) {
        CTqUIToolbarItem* pItem = pEntry ? pEntry->toolbarItem() : nullptr;
        return pItem ? pItem->GetMatrixToolbarIndex() : 0;
    };
    m_startIndex = indexOf(pFirst);
    m_lastIndex = indexOf(pLast);
}

int CTqToolMatrixColumn::GetCount() const
{
    return findChildren<CTqMatrixToolbarWidget*>().size();
}

CTqMatrixToolbarWidget* CTqToolMatrixColumn::GetAt(int n) const
{
    if (n < 0)
        return nullptr;
    for (int i = 0; i < m_pItemLayout->count(); ++i) {
        auto* pEntry = qobject_cast<CTqMatrixToolbarWidget*>(m_pItemLayout->itemAt(i)->widget());
        if (pEntry && n-- == 0)
            return pEntry;
    }
    return nullptr;
}

bool CTqToolMatrixColumn::Has(CTqMatrixToolbarWidget* pEntry) const
{
    return pEntry && m_pItemLayout->indexOf(pEntry) != -1;
}

bool CTqToolMatrixColumn::AbleToFitItem(const CTqMatrixToolbarWidget* pEntry, int pos,
                                        int width) const
{
    if (!pEntry)
        return false;
    const int spacing = m_pItemLayout->spacing();
    int total = spacing;
    int n = 0;
    for (int i = 0; i < m_pItemLayout->count() && n < pos; ++i) {
        auto* pEarlier = qobject_cast<CTqMatrixToolbarWidget*>(m_pItemLayout->itemAt(i)->widget());
        if (!pEarlier)
            continue;
        ++n;
        if (IsShown(pEarlier))
            total += pEarlier->heightForWidth(width) + spacing;
    }
    total += pEntry->heightForWidth(width) + spacing;
    const QMargins margins = m_pItemLayout->contentsMargins();
    // The chevron's room is kept whether it shows or not, so an entry does
    // not leave the column the moment another column follows.
    return total < height() - m_pChevron->height() - 10 - margins.top() - margins.bottom();
}

void CTqToolMatrixColumn::Insert(CTqMatrixToolbarWidget* pEntry, int pos, bool* pOverflow)
{
    if (!pEntry)
        return;
    // Entries sit before the spacer and the chevron.
    pos = std::clamp(pos, 0, EntryCount());
    m_pItemLayout->insertWidget(pos, pEntry);
    AdjustSpacer(height());
    UpdateIndexRange();
    if (!pOverflow)
        return;
    *pOverflow = false;
    for (int j = pos; j < m_pItemLayout->count(); ++j) {
        auto* pAt = qobject_cast<CTqMatrixToolbarWidget*>(m_pItemLayout->itemAt(j)->widget());
        if (pAt && !AbleToFitItem(pAt, j, minimumWidth())) {
            *pOverflow = true;
            break;
        }
    }
}

void CTqToolMatrixColumn::Remove(CTqMatrixToolbarWidget* pEntry)
{
    if (!pEntry)
        return;
    m_pItemLayout->removeWidget(pEntry);
    if (pEntry->parent() == this)
        pEntry->setParent(nullptr);
    AdjustSpacer(height());
    UpdateIndexRange();
}

void CTqToolMatrixColumn::Clear()
{
    for (CTqMatrixToolbarWidget* pEntry : findChildren<CTqMatrixToolbarWidget*>()) {
        m_pItemLayout->removeWidget(pEntry);
        pEntry->setParent(nullptr);
    }
    UpdateIndexRange();
}

void CTqToolMatrixColumn::AdjustSpacer(int height)
{
    int sum = 0;
    for (int i = 0; i < m_pItemLayout->count(); ++i) {
        QWidget* pWidget = m_pItemLayout->itemAt(i)->widget();
        if (!pWidget)
            continue;
        if (auto* pEntry = qobject_cast<CTqMatrixToolbarWidget*>(pWidget)) {
            if (IsShown(pEntry))
                sum += pEntry->heightForWidth(width());
        } else if (pWidget->isVisibleTo(this)) {
            sum += pWidget->height();
        }
    }
    m_pSpacer->changeSize(0, std::max(height - sum, 0), QSizePolicy::Minimum,
                          QSizePolicy::Expanding);
    layout()->invalidate();
}

void CTqToolMatrixColumn::SetChevronState(bool bOpened)
{
    m_bChevronState = bOpened;
    m_pChevron->setIcon(
        CTqUtils::GetIcon(bOpened ? kIconChevronOpened : kIconChevronClosed, true, false));
}

void CTqToolMatrixColumn::SetChevronVisible(bool bVisible)
{
    m_pChevron->setVisible(bVisible);
    AdjustSpacer(height());
    if (!bVisible)
        SetChevronState(false);
}

int CTqToolMatrixColumn::GetMinimumHeight() const
{
    CTqMatrixToolbarWidget* pFirst = GetAt(0);
    return (pFirst ? pFirst->sizeHint().height() : 0) + m_pChevron->height();
}

void CTqToolMatrixColumn::setVisible(bool bVisible)
{
    if (m_pSeparatorLine)
        m_pSeparatorLine->setVisible(bVisible);
    if (!bVisible)
        SetChevronState(false);
    QWidget::setVisible(bVisible);
}

QSize CTqToolMatrixColumn::sizeHint() const
{
    return QSize(width(), GetMinimumHeight());
}

int CTqToolMatrixColumn::heightForWidth(int) const
{
    return -1;
}

void CTqToolMatrixColumn::OnChevronPressed()
{
    CTqToolMatrixColumn* pNext = m_pMatrix ? m_pMatrix->GetNextColumn(this) : nullptr;
    if (!pNext)
        return;
    SetChevronState(!m_bChevronState);
    m_pMatrix->SetColumnsVisibility(pNext, m_bChevronState);
}

void CTqToolMatrixColumn::resizeEvent(QResizeEvent* pEvent)
{
    AdjustSpacer(pEvent->size().height());
    QWidget::resizeEvent(pEvent);
}
