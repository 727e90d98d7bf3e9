#pragma once

#include <kit/TqExport.h>

#include <QAbstractButton>

// The small close button of a floating toolbar: as high as a toolbar icon,
// half as wide, and only its top square answers the mouse, so the strip
// below it stays free to drag the toolbar by.
class TQ_EXPORT CTqCloseButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CTqCloseButton(QWidget* pParent);

    QSize sizeHint() const override;
    // The square that takes clicks: (0, 0, width, width).
    QRect ActiveRect() const { return QRect(0, 0, m_width, m_width); }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    int m_width = 0;
    int m_height = 0;
};
