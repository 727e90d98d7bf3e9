#pragma once

#include <kit/TqExport.h>

#include <kit/OdResBuf.h>

#include <functional>

class CTqString;

// A document's runner of script files, as the commands that load scripts
// see it: a loaded file runs as command input once the loading command has
// ended, and the engine is active while it runs.
class TQ_EXPORT CTqScriptEngine
{
public:
    virtual ~CTqScriptEngine();

    // Reads the script at path and leaves it to run after the current
    // command, in place of any script loaded before. False when the file
    // cannot be loaded (missing, unreadable, a line too long): then nothing
    // is left to run, not even a part of it, and *pError, when given, holds
    // the reason as the user should read it, naming the file; the caller
    // tells the user.
    virtual bool LoadScript(const CTqString& path, CTqString* pError = nullptr) = 0;
    virtual void PauseScript() = 0;
    virtual void ResumeScript() = 0;
    // Loads the script last loaded again; nothing when none was.
    virtual void Restart() = 0;
    // Whether a script drives the document's input now; the command side
    // marks it while a script's input runs, and a switch of drawings
    // carries it over to the drawing the rest goes on in.
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool bActive) = 0;
    // Ends the running script once the current command has ended: the rest
    // of its input is dropped and the script counts as finished (EXIT asks
    // this, so that nothing of the script runs after it). Nothing when no
    // script runs.
    virtual void StopScript() = 0;
    // Runs the rest of a script that closed the drawing it ran in, here, as
    // the next part of the same script: its end is told like any script's.
    virtual void ContinueScript(const OdResBufPtr& pRest) = 0;
};

// How a run of a script ended.
enum class TqScriptEnd
{
    kFinished,        // its input ran out, or a command stopped it
    kCommandFailed,   // a command or LISP expression failed; the rest was dropped
    kCancelled,       // a command was cancelled, or asked for more than the script gave
};

// The one listener that hears each outermost script run end (the program's
// batch job), with what the script stopped at when it ended early.
using TqScriptEndListener = std::function<void(TqScriptEnd end, const CTqString& at)>;
TQ_EXPORT void TqSetScriptEndListener(TqScriptEndListener listener);
TQ_EXPORT void TqNotifyScriptEnd(TqScriptEnd end, const CTqString& at);
