#pragma once

#include <kit/TqExport.h>

#include <memory>

// Answers whether the user did something since a moment: ResetEvents marks
// the moment, CheckEvents asks about the kinds of input given. The kernel
// and the drawing libraries poll it during long work to learn whether the
// user wants to interrupt.
class TQ_EXPORT CTqUIImplEventHandler
{
public:
    virtual ~CTqUIImplEventHandler();

    // Whether input of any kind asked for came since the last ResetEvents.
    virtual bool CheckEvents(bool bMoves, bool bWheel, bool bButtons, bool bKeys) = 0;
    virtual void ResetDoubleClick() = 0;
    virtual void ResetEvents() = 0;
    // Starts listening; a monitor records nothing before.
    virtual void eventMonitorRunLoop() = 0;
};

// A new monitor for this system, already listening. Only an older macOS
// offers the input tap the recording variant relies on; everywhere else,
// Linux included, the monitor records nothing and CheckEvents says false.
TQ_EXPORT std::unique_ptr<CTqUIImplEventHandler> CreateEventHandler();

// Nonzero when the user asked to break the running work by a means of the
// system itself; there is none on this platform, so always 0.
TQ_EXPORT int UserBreak();
