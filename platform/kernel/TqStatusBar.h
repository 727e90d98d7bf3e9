#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

class CTqDocument;
class OdDbDatabase;
class QWidget;

// The main window's status bar as the kernel and the maker's libraries see
// it: a main text (left, the one progress and loading messages use) and a
// second text beside it.
class TQ_EXPORT CTqStatusBar
{
public:
    virtual ~CTqStatusBar();

    virtual CTqString GetText(bool bMain) const = 0;
    virtual void SetText(const CTqString& text, bool bMain) = 0;
    // The bar as a Qt widget, so a caller can repaint it at once while the
    // event loop is busy; null when there is none.
    virtual QWidget* GetQWidget() = 0;
    // A long operation's progress: its text becomes the main text, the
    // meter takes the share done in percent (0 to 100), and the stop takes
    // both away again.
    virtual void StartProgressor(const CTqString& text) = 0;
    virtual void MeterProgress(double percent) = 0;
    virtual void StopProgressor() = 0;
    // The ORTHO button pressed (or its key in a menu macro): ORTHOMODE of
    // the active drawing becomes bOn, the button shows it and the command
    // line says so. Nothing without an active drawing.
    virtual void OnORTHOButton(bool bOn) = 0;

    // What the drafting variables switched, as the editor reactor tells it:
    // running object snaps (bOn: some snap is set and snapping is not
    // switched off; bAnySet: OSMODE is not 0), ortho, polar tracking,
    // object-snap tracking and dynamic input.
    // TODO(status bar): the buttons and panes that follow them.
    virtual void OnOSNAPChanged(bool /*bOn*/, bool /*bAnySet*/) {}
    virtual void OnORTHOChanged(bool /*bOn*/) {}
    virtual void OnPOLARChanged(bool /*bOn*/) {}
    virtual void OnENTTRACKChanged(bool /*bOn*/) {}
    virtual void OnDYNChanged(bool /*bOn*/) {}
    // Any system variable changed; pDb is null for a program-wide one.
    // TODO(status bar): the panes that show a variable.
    virtual void sysVarChanged(OdDbDatabase* /*pDb*/, const CTqString& /*name*/) {}

    // The drawing modes a document tells the bar of when its drawing
    // changes them: the grid, snap and lineweight display (the variable's
    // new value), whether paper space is current, and all mode buttons at
    // once for pDocument.
    virtual void OnGRIDChanged(int /*gridMode*/) {}
    virtual void OnSNAPChanged(int /*snapMode*/) {}
    virtual void OnLWTChanged(int /*lwDisplay*/) {}
    virtual void OnMODELChanged(bool /*bPaperSpace*/) {}
    virtual void UpdateButtons(CTqDocument* /*pDocument*/) {}

    // The other drafting toggles, as their buttons and the fixed function
    // keys press them: each sets its variable and says so on the command
    // line. Object snap goes through OSMODE's off bit (with no snap mode
    // set it opens the drafting options instead), grid and snap are the
    // active drawing's, polar and object-snap tracking are DYNASNAP's bits
    // 8 and 16, dynamic CCS is UCSDETECT and dynamic input is DYNMODE's
    // sign. A bar without these buttons does nothing.
    virtual void OnENTSNAPButton(bool /*bOn*/) {}
    virtual void OnGRIDButton(bool /*bOn*/) {}
    virtual void OnSNAPButton(bool /*bOn*/) {}
    virtual void OnPOLARButton(bool /*bOn*/) {}
    virtual void OnENTTRACKButton(bool /*bOn*/) {}
    virtual void OnDYNCCSButton(bool /*bOn*/) {}
    virtual void OnDYNButton(bool /*bOn*/) {}
};
