#pragma once

#include <kit/TqExport.h>

#include <kernel/DockWidgetData.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqString.h>

#include <QIcon>

class QAction;
class QCloseEvent;
class QEvent;
class QKeyEvent;
class QSize;
class QWidget;

// What every dock of the main window offers, whichever kind it is: a
// palette docked in the main window (CTqDockWidgetWin) while drawings are
// sub-windows of the document area, or a tool window of its own
// (CTqDockWidgetMac) while each drawing is a window. The main window makes
// the kind of its document mode and keeps it.
class TQ_EXPORT CTqDockWidgetImpl : public CTqMainFrame::CTqDock
{
public:
    ~CTqDockWidgetImpl() override;

    DockWidgetData SaveState() override = 0;
    void RestoreState(const DockWidgetData& data) override = 0;
    // The dock as a widget: the palette, or the tool window.
    QWidget* GetQWidget() override = 0;
    // The panel the dock holds.
    virtual void SetInternalWidget(QWidget* pWidget) = 0;
    virtual QWidget* GetInternalWidget() = 0;
    virtual QAction* GetToggleViewAction() = 0;
    virtual void SetDockIcon(const QIcon& icon) = 0;
    virtual QIcon GetDockIcon() = 0;
    virtual bool IsOnTop() = 0;
    virtual void setMinimumSize(const QSize& size) = 0;
    virtual void setMinimumSize(int width, int height) = 0;
    virtual void setMaximumSize(const QSize& size) = 0;
    virtual void setMaximumSize(int width, int height) = 0;

    // Shared by both kinds; each calls them from its own handlers.
    virtual void onCloseEvent(QCloseEvent* pEvent);
    virtual void onKeyPressEvent(QKeyEvent* pEvent);
    virtual bool onEvent(QEvent* pEvent);
    virtual void OnVisibilityChanged(bool bVisible);
    virtual void UpdateDynamicInputFocus() {}

    // The dock's name in lower case: the key of its entry in the stored
    // layout. SetObjectName gives the dock's widget the name as it is.
    const CTqString& GetObjectName() const override { return m_objectName; }
    void SetObjectName(const CTqString& name);
    void SetForceVisibleRestart(bool bForce) { m_bForceVisibleRestart = bForce; }
    bool GetForceVisibleRestart() const override { return m_bForceVisibleRestart; }
    void SetVisibleOnNoDocument(bool bVisible) { m_bVisibleOnNoDocument = bVisible; }
    bool GetVisibleOnNoDocument() const override { return m_bVisibleOnNoDocument; }

private:
    CTqString m_objectName;
    bool m_bForceVisibleRestart = false;
    bool m_bVisibleOnNoDocument = false;
};
