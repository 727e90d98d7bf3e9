#pragma once

#include "TqFileCommand.h"

// SMARTNEW: a new drawing from the profile's default template (the smart-new
// template file of its system files) without a question; with no template
// set, the drawing of no template. Runs when no document is open. The drawing
// tabs' new-drawing button and menu send it; TB_NEW, the same command under
// its own name, is the menu's "New with Drawing Frame...".
class CTqSmartNewCommand : public CTqFileCommand
{
public:
    explicit CTqSmartNewCommand(const OdChar* globalName = OD_T("_SMARTNEW"),
                                const OdChar* localName = OD_T("SMARTNEW"));
    void execute(OdEdCommandContext* pCmdCtx) override;

private:
    // The current profile's default template; empty without a profile or
    // when none is set.
    static QString DefaultTemplate();
};
