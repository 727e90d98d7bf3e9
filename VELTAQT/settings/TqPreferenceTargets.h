#pragma once

#include <kit/TqExport.h>

// What the acting preference setters reach in the running program: the open
// documents' windows and command-line outputs, the toolbars, the command
// window and the status bar's layout buttons. Until one is registered (and
// in every headless use) there is none, and the setters only store.
// TODO(display preferences): the main window registers its implementation and
// withdraws it before it goes.
class TQ_EXPORT CTqPreferenceTargets
{
public:
    virtual ~CTqPreferenceTargets();

    // The open documents by index, in the document manager's order. The
    // count is asked again after each document, as acting on one may close
    // another.
    virtual int DocumentCount() = 0;
    virtual void ShowScrollBars(int document, bool bShow) = 0;
    virtual void ShowTabBar(int document, bool bShow) = 0;
    // The most lines the document's command-line output keeps; older lines
    // beyond it are dropped.
    virtual void SetOutputLineLimit(int document, int lines) = 0;

    // True while a block is open in the block editor (BEDITNAME not empty).
    virtual bool IsEditingBlock() = 0;
    // Nothing when the main window has no status bar.
    virtual void ShowLayoutButtons(bool bShow) = 0;
    // The toolbars take the icon size from the display preferences again.
    virtual void RefreshToolbars() = 0;
    // The command window re-reads its font, size and colours.
    virtual void RefreshCommandWindow() = 0;

    // The registered targets, or null. Not owned.
    static CTqPreferenceTargets* Get();
    static void Set(CTqPreferenceTargets* pTargets);

private:
    static CTqPreferenceTargets* s_pTargets;
};
