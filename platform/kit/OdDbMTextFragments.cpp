#include "OdDbMTextFragments.h"

#include <atomic>

namespace {

std::atomic<bool> s_bMerge{true};

} // namespace

void oddbSetEnableMergeMTextFragments(bool bEnable)
{
    s_bMerge.store(bEnable);
}

bool oddbGetEnableMergeMTextFragments()
{
    return s_bMerge.load();
}
