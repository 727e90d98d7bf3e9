#pragma once

#include <kit/TqExport.h>

#include "TqDockWidgetImpl.h"
#include "TqPaletteWidget.h"

#include <QPoint>

// The dock of a panel while drawings are sub-windows of the document area:
// a palette docked in the main window. Showing waits for the main window
// to show, and a palette dragged out of its dock floats for good once the
// button is released.
class TQ_EXPORT CTqDockWidgetWin : public CTqPaletteWidget, public CTqDockWidgetImpl
{
    Q_OBJECT
public:
    explicit CTqDockWidgetWin(QWidget* pParent = nullptr, Qt::WindowFlags flags = {});
    ~CTqDockWidgetWin() override;

    DockWidgetData SaveState() override;
    void RestoreState(const DockWidgetData& data) override;
    QWidget* GetQWidget() override { return this; }
    void SetInternalWidget(QWidget* pWidget) override;
    QWidget* GetInternalWidget() override;
    QAction* GetToggleViewAction() override;
    void SetDockIcon(const QIcon& icon) override;
    QIcon GetDockIcon() override;
    bool IsOnTop() override;
    void setMinimumSize(const QSize& size) override;
    void setMinimumSize(int width, int height) override;
    void setMaximumSize(const QSize& size) override;
    void setMaximumSize(int width, int height) override;

    void setVisible(bool bVisible) override;

signals:
    void positionChanged(QPoint fromPos, QPoint toPos);

public slots:
    void OnTopLevelChanged(bool bFloating);
    void OnVisibilityChanged(bool bVisible) override;

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    // A floating palette with a title bar of its own stays over the main
    // window as a dialog does, not as a tool window that sinks behind it.
    void KeepAboveWhenFloating();
    // The release that ends a drag out of the dock: the palette floats for
    // good, in front and active.
    void FinishFloatDrag();

    bool m_bFloatDragPending = false;   // floated while the left button was down
};
