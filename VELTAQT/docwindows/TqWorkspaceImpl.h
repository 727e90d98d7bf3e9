#pragma once

#include <kit/TqExport.h>

#include <kernel/TqModule.h>

#include "TqDrawingTabCtrl.h"

#include <QMargins>
#include <QMdiArea>
#include <QPointer>

class CTqDocumentWindow;
class QKeyEvent;
class QMdiSubWindow;
class QMouseEvent;
class QWindowStateChangeEvent;

// The document area: the main window's central widget while drawings are
// its sub-windows. The drawing tab strip runs along its top edge while
// FILETABSTATE is 1 and there is room for it. It turns a press on an
// inactive drawing and the drawing-switch and close keys into commands.
class TQ_EXPORT CTqWorkspaceImpl : public QMdiArea, public CTqEditorReactor
{
    Q_OBJECT
public:
    explicit CTqWorkspaceImpl(QWidget* pParent = nullptr);
    ~CTqWorkspaceImpl() override;

    QMdiSubWindow* AddWindow(CTqDocumentWindow* pWindow);
    void RemoveWindow(CTqDocumentWindow* pWindow);

    // The drawing tab strip; null while it is not shown.
    CTqDrawingTabCtrl* GetDrawingTabCtrl() const { return m_pDrawingTabCtrl; }
    void SwitchDrawingTabVisibility();
    void ShowDocumentTabCtrl();
    void HideDocumentTabCtrl();
    // 1: the top margin makes room for the strip; anything else: none.
    void SetViewportMargins(int mode);
    void OnChangeFullScreenState(bool bOn);
    void AdjustInplaceOLEControlBars(const QMargins& margins);
    // The area's viewport margins, as set last.
    QMargins GetViewportMargins() const { return viewportMargins(); }

    // CTqEditorReactor; the area's life is its own.
    void addRef() override {}
    void release() override {}
    void sysVarChanged(OdDbDatabase* pDb, const OdString& name) override;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The strip made when missing and shown; hidden and deleted later.
    void CreateTabCtrl();
    void DeleteTabCtrl();
    // The top margin makes room for a strip under FILETABSTATE 1; none
    // under any other value.
    void FollowFileTabState();
    // Back from full screen or in-place bars: the strip as it was wanted.
    void ComeBackFromFullView();
    // The switch and close keys (a press, or a release handed on); true
    // when the event was taken.
    bool KeyPressed(QKeyEvent* pEvent);
    void SubWindowStateChanged(QMdiSubWindow* pSub, QWindowStateChangeEvent* pEvent);
    void SubWindowPressed(QMdiSubWindow* pSub, QMouseEvent* pEvent);

    QPointer<CTqDrawingTabCtrl> m_pDrawingTabCtrl;
    int m_nTabCtrlMinWidth = 0;
    bool m_bFullScreen = false;
    bool m_bTabCtrlWanted = false;
    bool m_bInplaceBars = false;
    // The last press of the switch keys activated another drawing.
    bool m_bSwitchPressActed = false;
};
