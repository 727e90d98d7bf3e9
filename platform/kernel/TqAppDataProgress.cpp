#include "TqAppDataProgress.h"

CTqAppDataProgress::~CTqAppDataProgress() = default;

namespace {

CTqAppDataProgress* s_pProgress = nullptr;

} // namespace

CTqAppDataProgress* GetTqAppDataProgress()
{
    return s_pProgress;
}

void SetTqAppDataProgress(CTqAppDataProgress* pProgress)
{
    s_pProgress = pProgress;
}
