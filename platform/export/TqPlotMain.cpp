#include "TqPlotMain.h"

#include <atomic>

namespace {

std::atomic<int> s_nInitDepth{0};

} // namespace

void CTqPlotMain::init()
{
    ++s_nInitDepth;
}

void CTqPlotMain::uninit()
{
    // Never below 0: a stray uninit must not eat the next init.
    int depth = s_nInitDepth.load();
    while (depth > 0 && !s_nInitDepth.compare_exchange_weak(depth, depth - 1)) {
    }
}

bool CTqPlotMain::isInitialized()
{
    return s_nInitDepth.load() > 0;
}

int CTqPlotMain::initDepth()
{
    return s_nInitDepth.load();
}
