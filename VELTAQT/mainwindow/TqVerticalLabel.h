#pragma once

#include <kit/TqExport.h>

#include <QLabel>

// The title of a palette's vertical title bar: a label whose text runs
// along its height, so its size hints are a plain label's turned on end.
class TQ_EXPORT CTqVerticalLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CTqVerticalLabel(QWidget* pParent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // false (the default): the text reads from bottom to top; true: from
    // top to bottom.
    void setOrientation(bool bTopToBottom) { m_bOrientation = bTopToBottom; }
    bool getOrientation() const { return m_bOrientation; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    bool m_bOrientation = false;
};
