#pragma once

#include <kit/TqExport.h>

#include <QWidget>

// The red marker that points down at the gap where dragged sheet tabs will
// land. A frameless window of its own, so that it may stand above the bar.
class TQ_EXPORT ArrowWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 15;
    static constexpr int kHeight = 8;

    explicit ArrowWidget(QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
