#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <QBasicTimer>
#include <QToolButton>

#include <memory>

class CTqFlyoutToolBar;
class CTqUIToolbarItem;
class QMenu;

// The toolbar button of a flyout entry: pressed and held, it opens the
// toolbar the entry refers to as a strip, and shows and runs the command
// picked there. Strips nest; a flyout that would reopen a toolbar already
// open above it is left out, so nesting always ends.
class TQ_EXPORT CTqFlyoutToolButton : public QToolButton
{
    Q_OBJECT

public:
    CTqFlyoutToolButton(CTqUIToolbarItem* pFlyoutItem, QWidget* pParent);
    ~CTqFlyoutToolButton() override;

    // Whether the referred toolbar was found (and is not obsolete). A
    // button without one has nothing to offer; its maker discards it.
    bool hasFlyoutToolbar() const { return m_pFlyoutToolBar != nullptr; }
    CTqFlyoutToolBar* flyoutToolBar() const { return m_pFlyoutToolBar; }
    // Whether this button, or a flyout button whose strip holds it (at any
    // depth), opens the toolbar of that id.
    bool isAlreadyReferenced(const CTqString& flyoutId) const;

public slots:
    // These stand in for the tool button's menu slots: its menu is empty
    // and only gives the button its indicator; the strip is what opens.
    void showMenu();
    void hideMenu();
    void showFlyout();

protected:
    void timerEvent(QTimerEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    void FillFlyoutToolBar(CTqUIToolbarItem* pToolbar);

    CTqString m_flyoutId;
    CTqFlyoutToolBar* m_pFlyoutToolBar = nullptr;   // child; deleted with the button
    QBasicTimer m_pressTimer;
    std::unique_ptr<QMenu> m_pMenu;   // without parent, so ours to delete
};
