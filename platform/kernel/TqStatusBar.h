#pragma once

#include "TqString.h"

class QWidget;

// The main window's status bar as the kernel and the maker's libraries see
// it: a main text (left, the one progress and loading messages use) and a
// second text beside it.
class CTqStatusBar
{
public:
    virtual ~CTqStatusBar();

    virtual CTqString GetText(bool bMain) const = 0;
    virtual void SetText(const CTqString& text, bool bMain) = 0;
    // The bar as a Qt widget, so a caller can repaint it at once while the
    // event loop is busy; null when there is none.
    virtual QWidget* GetQWidget() = 0;
};
