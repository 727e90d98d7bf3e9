#pragma once

#include <kit/TqExport.h>

// The plot engine's start and stop. Starts nest: the engine is up from the
// first init until the uninit that matches it; an uninit without an init
// does nothing.
class TQ_EXPORT CTqPlotMain
{
public:
    static void init();
    static void uninit();
    static bool isInitialized();
    static int initDepth();
};
