#pragma once

#include <kit/TqExport.h>

#include <QWidget>

// The panel of the drawing recovery list as a palette holds it. The palette's title bar knows
// the panel by its class name alone, so this keeps no state of its own.
class TQ_EXPORT CTqDlgDrawingRecovery : public QWidget
{
    Q_OBJECT
public:
    explicit CTqDlgDrawingRecovery(QWidget* pParent = nullptr);
};
