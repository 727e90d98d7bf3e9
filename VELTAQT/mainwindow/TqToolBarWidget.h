#pragma once

#include <kit/TqExport.h>

#include <QToolBar>

class CTqCloseButton;
class CTqToolBarImpl;
class QStatusTipEvent;
class QWidgetAction;

// The Qt toolbar of one customisation toolbar: floating, it shows a close
// button; keys typed on it go to the command line; its buttons' status
// tips go to the status bar.
class TQ_EXPORT CTqToolBarWidget : public QToolBar
{
    Q_OBJECT

public:
    CTqToolBarWidget(QWidget* pParent, CTqToolBarImpl* pOwner);

    CTqToolBarImpl* GetTqToolBar() const { return m_pOwner; }
    // The wrapper is going: the widget no longer reaches it.
    void ForgetOwner() { m_pOwner = nullptr; }
    CTqCloseButton* GetCloseButton() const { return m_pCloseButton; }
    // Shows a toolbar's tip in the main window's status bar; a toolbar that
    // floats is a window of its own, where the tip would stop. False, with
    // the event ignored, while there is no status bar.
    static bool ShowStatusTip(QStatusTipEvent* pEvent);
    // Whether a drag at the position would go into the tool matrix.
    bool dragableToMatrixToolbar(const QPoint& globalPosition) const;

    void setVisible(bool bVisible) override;

protected:
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

public slots:
    void OnMovableChanged(bool bMovable);
    void OnOrientationChanged(Qt::Orientation orientation);
    void OnIconSizeChanged(const QSize& size);
    // A command picked from a button's menu becomes the button's own, so a
    // flyout shows the one used last.
    void ChangeDefaultAction(QAction* pAction);
    void OnCloseButtonClicked(bool bChecked);
    void OnTopLevelChanged(bool bTopLevel);

private:
    // The action that holds the close button; null when none was added.
    QWidgetAction* CloseButtonAction() const;
    void RestoreAllowedAreas();

    CTqCloseButton* m_pCloseButton = nullptr;
    CTqToolBarImpl* m_pOwner = nullptr;
    int m_savedAllowedAreas = -1;   // -1: nothing saved
};
