#pragma once

#include <kit/TqExport.h>

#include <QWidget>

// The panel of the parameters manager as a palette holds it. The palette's title bar knows
// the panel by its class name alone, so this keeps no state of its own.
class TQ_EXPORT CTqDlgParameters : public QWidget
{
    Q_OBJECT
public:
    explicit CTqDlgParameters(QWidget* pParent = nullptr);
};
