#include "ArrowWidget.h"

#include <QPainter>
#include <QPolygon>

ArrowWidget::ArrowWidget(QWidget* pParent)
    : QWidget(pParent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ArrowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::red);
    const QPolygon arrow({QPoint(width(), 0), QPoint(0, 0), QPoint(width() / 2, height())});
    painter.drawPolygon(arrow);
}
