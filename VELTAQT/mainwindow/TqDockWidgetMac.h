#pragma once

#include <kit/TqExport.h>

#include "TqDockWidgetImpl.h"

#include <QMainWindow>
#include <QPoint>

// The dock of a panel while every drawing is a window of its own: a tool
// window with the panel as its central widget. It never docks; it shows
// only once the main window has finished starting, so that a stored layout
// applied during start-up does not put tool windows on screen before the
// main window.
class TQ_EXPORT CTqDockWidgetMac : public QMainWindow, public CTqDockWidgetImpl
{
    Q_OBJECT
public:
    explicit CTqDockWidgetMac(QWidget* pParent = nullptr, Qt::WindowFlags flags = {});
    ~CTqDockWidgetMac() override;

    DockWidgetData SaveState() override;
    void RestoreState(const DockWidgetData& data) override;
    QWidget* GetQWidget() override { return this; }
    QAction* GetToggleViewAction() override;
    // The window takes the panel as its central widget; the panel it held
    // before is let go of, not deleted: it belongs to whoever added it.
    void SetInternalWidget(QWidget* pWidget) override;
    QWidget* GetInternalWidget() override;
    // A tool window shows no icon: accepted and ignored.
    void SetDockIcon(const QIcon&) override {}
    QIcon GetDockIcon() override { return QIcon(); }
    bool IsOnTop() override { return isVisible(); }
    void setMinimumSize(const QSize& size) override { QWidget::setMinimumSize(size); }
    void setMinimumSize(int width, int height) override { QWidget::setMinimumSize(width, height); }
    void setMaximumSize(const QSize& size) override { QWidget::setMaximumSize(size); }
    void setMaximumSize(int width, int height) override { QWidget::setMaximumSize(width, height); }

    void setVisible(bool bVisible) override;

signals:
    // Declared for the connections that a palette's users make whatever the
    // kind; a tool window never floats, docks or joins a tab group, so only
    // visibilityChanged and positionChanged are emitted.
    void topLevelChanged(bool bTopLevel);
    void visibilityChanged(bool bVisible);
    void dockLocationChanged(Qt::DockWidgetArea area);
    void tabified(bool bTabified);
    void positionChanged(QPoint fromPos, QPoint toPos);

public slots:
    void OnToggleViewAction();
    void OnVisibilityChanged(bool bVisible) override;

protected:
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    QAction* m_pToggleViewAction = nullptr;   // child
};
