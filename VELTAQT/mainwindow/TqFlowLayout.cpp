#include "TqFlowLayout.h"

#include "TqMainWindowImpl.h"
#include "TqMatrixToolbar.h"

#include <kernel/TqUI.h>

#include <QToolButton>
#include <QWidget>

#include <algorithm>

CTqFlowLayout::CTqFlowLayout(QWidget* pParent, int margin, int horizontalSpacing,
                             int verticalSpacing, int itemSize)
    : QLayout(pParent)
    , m_nItemSize(itemSize)
    , m_nVerticalSpacing(verticalSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
    setSpacing(horizontalSpacing);
}

CTqFlowLayout::~CTqFlowLayout()
{
    while (QLayoutItem* pItem = takeAt(0))
        delete pItem;
}

void CTqFlowLayout::addItem(QLayoutItem* pItem)
{
    m_items.append(pItem);
}

Qt::Orientations CTqFlowLayout::expandingDirections() const
{
    return {};
}

QSize CTqFlowLayout::minimumSize() const
{
    const QWidget* pParent = parentWidget();
    return pParent ? pParent->minimumSize() : QSize();
}

void CTqFlowLayout::setGeometry(const QRect& rect)
{
    QRect rows = rect;
    rows.setHeight(doLayout(rect));
    QLayout::setGeometry(rows);
}

QLayoutItem* CTqFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* CTqFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int CTqFlowLayout::count() const
{
    return m_items.size();
}

bool CTqFlowLayout::hasHeightForWidth() const
{
    return true;
}

int CTqFlowLayout::heightForWidth(int width) const
{
    const int rows = rowCount(width);
    if (rows == 0)
        return 0;
    return rows * itemSizeHint().height() + (rows - 1) * m_nVerticalSpacing + 2 * Margin();
}

QSize CTqFlowLayout::sizeHint() const
{
    const QWidget* pParent = parentWidget();
    const int width = pParent ? pParent->width() : 0;
    return QSize(width, heightForWidth(width));
}

int CTqFlowLayout::rowCount(int width) const
{
    const int columns = columnCount(width);
    if (columns == 0)
        return 0;
    return (columns - 1 + getVisibleItemCount()) / columns;
}

int CTqFlowLayout::columnCount(int width) const
{
    if (m_items.isEmpty())
        return 0;
    const int itemWidth = itemSizeHint().width();
    const int step = itemWidth + spacing();
    // Items narrower than nothing would divide by zero: one column then.
    if (step <= 0)
        return 1;
    return std::max(0, width - 2 * Margin() - itemWidth) / step + 1;
}

QSize CTqFlowLayout::itemSizeHint() const
{
    if (m_nItemSize >= 0)
        return QSize(m_nItemSize, m_nItemSize);
    // Measured anew each time: the icon size follows the preferences.
    QToolButton button;
    const CTqUI* pUI = GetTqUI();
    const int iconSize = pUI ? pUI->GetToolbarIconSize() : -1;
    if (iconSize >= 0)
        button.setIconSize(QSize(iconSize, iconSize));
    // The small view's group buttons carry a menu arrow: every place is
    // measured with one, so the faces line up.
    const CTqMainWindowImpl* pWindow = CTqMainWindowImpl::GetRegistered();
    const CTqMatrixToolbar* pMatrix = pWindow ? pWindow->GetMatrixToolbar() : nullptr;
    if (pMatrix && pMatrix->isSmallView())
        button.setPopupMode(QToolButton::MenuButtonPopup);
    return button.sizeHint();
}

int CTqFlowLayout::getVisibleItemCount() const
{
    const QWidget* pParent = parentWidget();
    const auto shows = [pParent](QLayoutItem* pItem) {
        const QWidget* pWidget = pItem->widget();
        return pWidget && pWidget->isVisibleTo(pParent);
    };
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), shows));
}

int CTqFlowLayout::doLayout(const QRect& rect)
{
    if (!m_items.isEmpty()) {
        const QSize item = itemSizeHint();
        const int columns = columnCount(rect.width());
        const QWidget* pParent = parentWidget();
        int k = 0;
        for (QLayoutItem* pItem : qAsConst(m_items)) {
            QWidget* pWidget = pItem->widget();
            if (!pWidget || !pWidget->isVisibleTo(pParent))
                continue;
            const int row = k / columns;
            const int column = k % columns;
            const QRect place(rect.left() + Margin() + (spacing() + item.width()) * column,
                              rect.top() + Margin() + (m_nVerticalSpacing + item.height()) * row,
                              item.width(), item.height());
            if (pItem->geometry() != place)
                pItem->setGeometry(place);
            ++k;
        }
    }
    return heightForWidth(rect.width());
}

int CTqFlowLayout::Margin() const
{
    return contentsMargins().left();
}
