#include "TqMatrixToolbarWidgetNameLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <cmath>

CTqMatrixToolbarWidgetNameLabel::CTqMatrixToolbarWidgetNameLabel(QWidget* pParent)
    : QLabel(pParent)
{
}

void CTqMatrixToolbarWidgetNameLabel::SetText(const QString& text)
{
    setText(text);
    UpdateText(width());
}

void CTqMatrixToolbarWidgetNameLabel::UpdateText(double width)
{
    // A text set from outside (setText) is the new full name.
    if (text() != m_fullText && text() != m_shownText)
        m_fullText = text();
    const QString elided = QFontMetrics(font()).elidedText(
        m_fullText, Qt::ElideRight, static_cast<int>(std::floor(width)));
    if (elided != m_shownText) {
        m_shownText = elided;
        setText(m_shownText);
        setToolTip(m_shownText != m_fullText ? m_fullText : QString());
    } else if (text() != m_shownText) {
        setText(m_shownText);
    }
}

QSize CTqMatrixToolbarWidgetNameLabel::minimumSizeHint() const
{
    // The name gives way to the arrow button: it is elided, not the entry
    // widened.
    QSize size = QLabel::minimumSizeHint();
    size.setWidth(0);
    return size;
}

void CTqMatrixToolbarWidgetNameLabel::resizeEvent(QResizeEvent* pEvent)
{
    UpdateText(pEvent->size().width());
    QLabel::resizeEvent(pEvent);
}
