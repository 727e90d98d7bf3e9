#pragma once

#include <kit/TqExport.h>

#include <kit/OdResBuf.h>

#include <cstddef>

// The posted expressions: command chains that run once the program is
// idle, oldest first. Appending to an empty queue posts one event to the
// main window, whose turn runs the oldest (the application's event filter
// takes it); before there is a main window the event waits for it to
// register. The command parser takes the next one as a command ends.
class TQ_EXPORT CTqPostedExpressions
{
public:
    // A null chain is not queued.
    static void Append(const OdResBufPtr& pChain);
    // Removes and returns the oldest; null when none waits.
    static OdResBufPtr Take();
    static std::size_t Count();
    // The main window registered: a turn that waited for it is posted now.
    static void OnMainWindowRegistered();
};
