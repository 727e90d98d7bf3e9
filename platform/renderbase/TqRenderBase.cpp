#include "TqRenderBase.h"

#include <atomic>

namespace {

std::atomic<int> s_nStartDepth{0};

} // namespace

void InitializeTqRenderBase()
{
    ++s_nStartDepth;
}

void UninitializeTqRenderBase()
{
    // Never below 0: a stray stop must not eat the next start.
    int depth = s_nStartDepth.load();
    while (depth > 0 && !s_nStartDepth.compare_exchange_weak(depth, depth - 1)) {
    }
}

bool IsTqRenderBaseInitialized()
{
    return s_nStartDepth.load() > 0;
}

int TqRenderBaseStartDepth()
{
    return s_nStartDepth.load();
}
