#pragma once

#include <kernel/TqCommand.h>

// HELP: opens the program's help at its index. The command the parser runs
// for an empty line when no command ran before.
class CTqHelpCommand : public CTqCommand
{
public:
    const OdString groupName() const override;
    const OdString globalName() const override;     // "_HELP"
    const OdString localName() const override;      // "HELP"
    // Runs transparently and repeats no better than a single run does.
    OdInt32 flags() const override;
    // The help that cannot be opened is said on the command line.
    void execute(OdEdCommandContext* pCmdCtx) override;
};
