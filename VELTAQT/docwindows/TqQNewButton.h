#pragma once

#include <kit/TqExport.h>

#include <QToolButton>

// A button of the drawing tab strip; the pointer entering it hides the
// layout thumbnail popup and its list.
class TQ_EXPORT CTqQNewButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CTqQNewButton(QWidget* pParent = nullptr) : QToolButton(pParent) {}

protected:
    void enterEvent(QEvent* pEvent) override;
};
