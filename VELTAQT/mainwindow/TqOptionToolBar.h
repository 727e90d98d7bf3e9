#pragma once

#include <kit/TqExport.h>

#include <QWidget>

class CTqDockWidgetImpl;

// The command-options bar: the keywords of the running request as
// buttons, floating in a window of its own or docked at the top.
// TODO(options bar): the buttons; until then the bar is empty.
class TQ_EXPORT CTqOptionToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit CTqOptionToolBar(QWidget* pParent = nullptr) : QWidget(pParent)
    {
        setObjectName(QStringLiteral("OptionToolBar"));
    }

    // The dock the bar sits in while docked; null while it floats alone.
    void SetDockWidget(CTqDockWidgetImpl* pDock) { m_pDock = pDock; }
    CTqDockWidgetImpl* GetDockWidget() const { return m_pDock; }

private:
    CTqDockWidgetImpl* m_pDock = nullptr;
};
