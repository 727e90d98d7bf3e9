#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdString.h"

class OdEdCommandContext;

// A command registered in the command stack (odedRegCmds()): its group,
// its names and flags, and what it does. Names compare without regard to
// case. A module adds its commands in initApp and removes their group in
// uninitApp.
class TQ_EXPORT OdEdCommand : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdEdCommand);

public:
    // Flag bits callers test.
    enum Flags : OdInt32
    {
        kNoFlags = 0,
        kUsePickset = 0x2,                  // runs on the pickfirst selection
        kNoActionRecording = 0x1000,        // the action recorder skips it
        kNoUndoMarker = 0x1000000,          // no undo mark at its start
        kKeepsPickfirst = 0x4000000,        // the pickfirst set outlives its end
    };

    virtual const OdString groupName() const = 0;
    virtual const OdString globalName() const = 0;
    // The name in the user's language; the global name unless overridden.
    virtual const OdString localName() const;
    virtual OdInt32 flags() const;          // kNoFlags unless overridden
    // Runs the command. A cancel by the user is OdEdCancel; a failure is
    // OdError; either reaches the caller of the command stack.
    virtual void execute(OdEdCommandContext* pCmdCtx) = 0;
};

using OdEdCommandPtr = OdSmartPtr<OdEdCommand>;
