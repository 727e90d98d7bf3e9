#pragma once

#include <kit/TqExport.h>

#include <QListWidget>

// The layout thumbnail popup's plain list of layout names; it hides itself
// when the pointer leaves it.
class TQ_EXPORT CTqLayoutListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit CTqLayoutListWidget(QWidget* pParent = nullptr) : QListWidget(pParent) {}

protected:
    void leaveEvent(QEvent* pEvent) override;
};
