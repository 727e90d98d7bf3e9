#pragma once

#include <kit/TqExport.h>

#include <QThread>

#include <vector>

// Threads that render sheets and previews off the GUI thread. The plot
// engine paints on the GUI thread today, so none is started; a thread that
// is registered here is stopped and freed before the kit shuts down, since
// it may still hold drawings.
class TQ_EXPORT CTqRenderThreadBase
{
public:
    // Takes the thread; it is deleted by deallocateRenderThreads.
    static void registerRenderThread(QThread* pThread);
    static std::size_t renderThreadCount();
    // Asks every thread to quit, waits for it and deletes it.
    static void deallocateRenderThreads();
};
