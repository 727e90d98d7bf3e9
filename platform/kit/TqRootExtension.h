#pragma once

#include "TqExport.h"

#include "OdEditorReactor.h"
#include "OdString.h"
#include "OdTypes.h"

#include <vector>

class OdError;

// The root hook of this kit build: the kit's exception reports, the veto
// handshake of its command stack with the editor reactors, debug output and
// the tick count. Each operation's default is what the kit does without a
// host hook. The host owns the object and installs it with
// SetTqRootExtension for the time the kit runs.
class TQ_EXPORT CTqRootExtension
{
public:
    virtual ~CTqRootExtension() = 0;

    // Command veto. The kit asks AllowVeto before a command and IsVeto
    // after the reactors were told. Without a hook nobody may veto: both
    // answer false and no reactor's veto byte changes.
    virtual bool AllowVeto(const std::vector<OdEditorReactorPtr>& reactors);
    virtual bool IsVeto(const std::vector<OdEditorReactorPtr>& reactors);

    // An exception the kit caught and handled. The error form passes a
    // non-zero error on to the text form with its description and, when it
    // has one, ": " and its context; the text form keeps nothing by default
    // (the kit has no log of its own). Any argument may be null.
    virtual void ExceptionCallback(const OdError* pError, const OdChar* file = nullptr,
                                   const OdChar* line = nullptr);
    virtual void ExceptionCallback(const OdChar* message, const OdChar* file = nullptr,
                                   const OdChar* line = nullptr);

    // Debug output of the kit: one line on stderr by default.
    virtual void WriteDebugMessage(const OdChar* message);
    // Milliseconds on a clock that never goes back.
    virtual OdUInt64 GetTickCount64();
};

// The installed hook, not owned by the kit; null removes it.
TQ_EXPORT void SetTqRootExtension(CTqRootExtension* pExtension);
TQ_EXPORT CTqRootExtension* GetTqRootExtension();
