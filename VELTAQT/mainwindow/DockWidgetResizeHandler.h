#pragma once

#include <kit/TqExport.h>

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

// Lets the user drag the free edge of a separated palette's content to
// change its width. The free edge is the one away from the palette's strip:
// the left edge for a palette docked at the right, the right edge
// otherwise.
class TQ_EXPORT DockWidgetResizeHandler : public QObject
{
    Q_OBJECT

public:
    enum MousePosition
    {
        Nowhere = 0,
        LeftEdge = 1,
        RightEdge = 2,
        Inside = 3,
    };

    DockWidgetResizeHandler(QWidget* pDock, QWidget* pWidget);

    // Only a separated palette can be dragged; switching off also takes the
    // edge cursor away.
    void setEnabled(bool bEnabled);
    bool isEnabled() const { return m_bEnabled; }
    void setIsDockedRight(bool bDockedRight) { m_bDockedRight = bDockedRight; }
    bool isDockedRight() const { return m_bDockedRight; }

    MousePosition mode() const { return m_eMode; }
    bool isPressed() const { return m_bPressed; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void mouseMoveEvent(QMouseEvent* pEvent);
    MousePosition modeAt(const QPoint& pos) const;
    void setMouseCursor(MousePosition mode);

    QWidget* m_pWidget = nullptr;
    QWidget* m_pDock = nullptr;
    QWidget* m_pChildWidget = nullptr;
    bool m_bEnabled = false;
    bool m_bDockedRight = false;
    int m_iRange = 4;
    bool m_bPressed = false;
    MousePosition m_eMode = Nowhere;
    QPoint m_moveOffset;
    QPoint m_invertedMoveOffset;
};
