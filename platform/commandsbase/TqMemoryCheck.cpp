#include "TqMemoryCheck.h"

namespace {

bool s_bShortOfMemory = false;   // GUI thread only

} // namespace

bool CheckIfRunningOutOfMemory(OdEdCommandContext* /*pContext*/, bool /*bWarnUser*/)
{
    return s_bShortOfMemory;
}

void SetRunningOutOfMemoryAnswer(bool bShort)
{
    s_bShortOfMemory = bShort;
}
