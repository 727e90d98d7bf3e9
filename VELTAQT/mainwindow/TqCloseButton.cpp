#include "TqCloseButton.h"

#include <kernel/TqUI.h>

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

// The toolbar icon edge; the style's own when the manager gives none.
int ToolbarIconHeight(const QWidget* pButton)
{
    const CTqUI* pUI = GetTqUI();
    const int size = pUI ? pUI->GetToolbarIconSize() : -1;
    if (size > 0)
        return size;
    return pButton->style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, pButton);
}

} // namespace

CTqCloseButton::CTqCloseButton(QWidget* pParent) : QAbstractButton(pParent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    m_height = ToolbarIconHeight(this);
    m_width = m_height / 2;
    resize(m_width, m_height);
}

QSize CTqCloseButton::sizeHint() const
{
    return QSize(m_width, m_height);
}

void CTqCloseButton::mousePressEvent(QMouseEvent* pEvent)
{
    if (ActiveRect().contains(pEvent->pos()))
        QAbstractButton::mousePressEvent(pEvent);
    else
        pEvent->ignore();
}

void CTqCloseButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // A click needs both press and release inside the square; a release
    // elsewhere only lets the button up.
    if (ActiveRect().contains(pEvent->pos()))
        QAbstractButton::mouseReleaseEvent(pEvent);
    else
        setDown(false);
}

void CTqCloseButton::mouseMoveEvent(QMouseEvent* pEvent)
{
    update();
    QAbstractButton::mouseMoveEvent(pEvent);
}

void CTqCloseButton::enterEvent(QEvent* pEvent)
{
    if (isEnabled())
        update();
    QAbstractButton::enterEvent(pEvent);
}

void CTqCloseButton::leaveEvent(QEvent* pEvent)
{
    if (isEnabled())
        update();
    QAbstractButton::leaveEvent(pEvent);
}

void CTqCloseButton::paintEvent(QPaintEvent* /*pEvent*/)
{
    // Drawn like a dock title bar's button, in the top square only.
    QStylePainter painter(this);
    const QRect square = ActiveRect();
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.rect = square;
    option.state |= QStyle::State_AutoRaise;
    if (style()->styleHint(QStyle::SH_DockWidget_ButtonsHaveFrame, nullptr, this)) {
        const bool bHovered = underMouse() && square.contains(mapFromGlobal(QCursor::pos()));
        if (isEnabled() && bHovered && !isChecked() && !isDown())
            option.state |= QStyle::State_Raised;
        if (isChecked())
            option.state |= QStyle::State_On;
        if (isDown())
            option.state |= QStyle::State_Sunken;
        painter.drawPrimitive(QStyle::PE_PanelButtonTool, option);
    }
    option.icon = style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.features = QStyleOptionToolButton::None;
    option.arrowType = Qt::NoArrow;
    const int iconEdge = m_width - 2;
    option.iconSize = QSize(iconEdge, iconEdge);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void CTqCloseButton::showEvent(QShowEvent* pEvent)
{
    QAbstractButton::showEvent(pEvent);
}
