#include "OdGsInit.h"

#include <atomic>

namespace {

std::atomic<int> s_nDepth{0};

} // namespace

void odgsInitialize()
{
    ++s_nDepth;
}

void odgsUninitialize()
{
    int depth = s_nDepth.load();
    while (depth > 0 && !s_nDepth.compare_exchange_weak(depth, depth - 1)) {
    }
}

bool odgsIsInitialized()
{
    return s_nDepth.load() > 0;
}
