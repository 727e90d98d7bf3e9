#pragma once

#include <kit/TqExport.h>

#include <QFrame>
#include <QPoint>

// The header strip of a tool-matrix entry: a click on it (press and release
// at one point) opens or closes the entry's button rows.
class TQ_EXPORT CTqMatrixToolbarWidgetHeader : public QFrame
{
    Q_OBJECT
public:
    explicit CTqMatrixToolbarWidgetHeader(QWidget* pParent = nullptr,
                                          Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void signal_HeaderPressed();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    // In the parent's coordinates.
    QPoint m_pressPosition;
};
