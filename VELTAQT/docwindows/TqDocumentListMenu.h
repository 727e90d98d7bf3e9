#pragma once

#include <kit/TqExport.h>

#include <kernel/TqMenu.h>

// The popup menu holding the drawing list. Pointer moves and presses over
// the layout thumbnail popup beside it are passed on to the popup.
class TQ_EXPORT CTqDocumentListMenu : public CTqMenu
{
    Q_OBJECT
public:
    explicit CTqDocumentListMenu(QWidget* pParent = nullptr) : CTqMenu(pParent) {}

    // Whether the pointer is inside the menu's rectangle.
    bool IsCursorInside() const;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
};
