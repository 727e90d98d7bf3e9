#pragma once

#include <kit/TqExport.h>

#include <QWidget>

// The drawing view area of a document window: the display device places
// the widget that paints the drawing inside it, filling it. It counts the
// wake-up calls the main window sends after the system slept, and tells
// when its size changes, which the device follows.
class TQ_EXPORT CTqDisplayContextView : public QWidget
{
    Q_OBJECT
public:
    explicit CTqDisplayContextView(QWidget* pParent);

    int GetWakeupCount() const { return m_nWakeups; }

signals:
    void resized(const QSize& size);

public slots:
    void OSWakeup();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    int m_nWakeups = 0;
};
