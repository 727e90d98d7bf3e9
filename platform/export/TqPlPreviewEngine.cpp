#include "TqPlPreviewEngine.h"

#include <atomic>

namespace {

std::atomic<CTqPreviewDialog*> s_pPreviewDialog{nullptr};

} // namespace

void CTqPlPreviewEngine::SetPreviewDialog(CTqPreviewDialog* pDialog)
{
    s_pPreviewDialog = pDialog;
}

CTqPreviewDialog* CTqPlPreviewEngine::GetPreviewDialog()
{
    return s_pPreviewDialog;
}
