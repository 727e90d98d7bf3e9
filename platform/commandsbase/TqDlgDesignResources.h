#pragma once

#include <kit/TqExport.h>

#include <QWidget>

// The panel of the design resources browser as a palette holds it. The palette's title bar knows
// the panel by its class name alone, so this keeps no state of its own.
class TQ_EXPORT CTqDlgDesignResources : public QWidget
{
    Q_OBJECT
public:
    explicit CTqDlgDesignResources(QWidget* pParent = nullptr);
};
