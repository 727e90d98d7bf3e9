#include "TqVerticalLabel.h"

#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <QPainter>

#include <algorithm>

namespace {

// Themes from this number on are the dark ones.
constexpr int kFirstDarkTheme = 2;

bool IsDarkTheme()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices && pServices->GetRibbonTheme() >= kFirstDarkTheme;
}

} // namespace

CTqVerticalLabel::CTqVerticalLabel(QWidget* pParent) : QLabel(pParent)
{
    QFont titleFont = font();
    titleFont.setPointSize(11);
    titleFont.setWeight(QFont::Bold);
    setFont(titleFont);
}

QSize CTqVerticalLabel::sizeHint() const
{
    return QLabel::sizeHint().transposed();
}

QSize CTqVerticalLabel::minimumSizeHint() const
{
    return QLabel::minimumSizeHint().transposed();
}

void CTqVerticalLabel::paintEvent(QPaintEvent* /*pEvent*/)
{
    QPainter painter(this);
    // The frame colour reads on the light strip; on the dark one the text
    // colour does.
    painter.setPen(CTqUtils::GetMosvaneColor(IsDarkTheme() ? CTqUtils::kText : CTqUtils::kFrame));
    painter.setBrush(Qt::NoBrush);

    const QFontMetrics metrics = painter.fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text());
    const int xHeight = metrics.xHeight();
    const QSize hint = sizeHint();
    if (m_bOrientation) {
        // Integer division rounds toward zero, as the centring expects.
        painter.translate(std::max((hint.width() + 1 - xHeight) / 2, 0),
                          std::max(hint.height() - textWidth, 0));
        painter.rotate(90);
    } else {
        painter.translate(hint.width(), std::max(hint.height(), 0));
        painter.rotate(270);
    }
    painter.drawText(0, 0, text());
}
