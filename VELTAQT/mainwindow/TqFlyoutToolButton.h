#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <QBasicTimer>
#include <QToolButton>

class CTqFlyoutToolBar;
class CTqUIToolbarItem;

// The toolbar button of a flyout entry: pressed and held, it opens the
// toolbar the entry refers to as a strip, and shows and runs the command
// picked there.
// TODO(flyouts): the strip and the gesture.
class TQ_EXPORT CTqFlyoutToolButton : public QToolButton
{
    Q_OBJECT

public:
    CTqFlyoutToolButton(CTqUIToolbarItem* pFlyoutItem, QWidget* pParent);
    ~CTqFlyoutToolButton() override;

    // Whether the referred toolbar was found (and is not obsolete).
    bool hasFlyoutToolbar() const { return m_pFlyoutToolBar != nullptr; }
    CTqFlyoutToolBar* flyoutToolBar() const { return m_pFlyoutToolBar; }

private:
    CTqString m_flyoutId;
    CTqFlyoutToolBar* m_pFlyoutToolBar = nullptr;
    QBasicTimer m_pressTimer;
};
