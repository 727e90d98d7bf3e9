#pragma once

#include <kit/TqExport.h>

#include "TqBuiltInCommand.h"

// TOOLBARS and CUSTOMIZE: the main window's ways into the interface
// customisation (its toolbar list and its editor).
// TODO(customization): open the toolbar list and the customisation editor;
// until they exist each run is only counted.
class TQ_EXPORT CTqCustomizationCommand : public CTqBuiltInCommand
{
public:
    enum class Kind { Toolbars, Customize };

    explicit CTqCustomizationCommand(Kind kind);
    void execute(OdEdCommandContext* pCmdCtx) override;

    // How often the command of that kind ran in this process.
    static int GetRunCount(Kind kind);

private:
    Kind m_kind;
};
