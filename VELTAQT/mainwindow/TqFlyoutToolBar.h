#pragma once

#include <kit/TqExport.h>

#include <QAction>
#include <QPointer>
#include <QToolBar>

class CTqFlyoutToolButton;

// The popup strip a flyout button opens: it marks the button under the
// mouse, opens nested strips, and on release remembers the command under
// the mouse and hands the release to its button, which runs the choice.
// Neither the hovered child nor the chosen action is the strip's own: both
// are only remembered for the length of one gesture.
class TQ_EXPORT CTqFlyoutToolBar : public QToolBar
{
    Q_OBJECT

public:
    CTqFlyoutToolBar(QWidget* pParent, CTqFlyoutToolButton* pButton);
    ~CTqFlyoutToolBar() override;

    // Forgets the hovered child and the chosen action.
    void reset();

    QAction* chosenAction() const { return m_pChosenAction; }
    // A nested strip's button hands its pick up to the strip that holds it,
    // so the outermost button runs it once.
    void setChosenAction(QAction* pAction) { m_pChosenAction = pAction; }
    QObject* hoveredChild() const { return m_pHoveredChild; }

protected:
    bool event(QEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    CTqFlyoutToolButton* m_pButton;
    // Neither is owned: the child belongs to the strip's layout, the action
    // may be shown by other toolbars too. Guarded, as either may go while
    // remembered.
    QPointer<QObject> m_pHoveredChild;
    QPointer<QAction> m_pChosenAction;
};
