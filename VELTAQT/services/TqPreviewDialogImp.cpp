#include "TqPreviewDialogImp.h"

#include "TqDlgPlotPreview.h"

#include <export/TqPlPreviewEngine.h>

int CTqPreviewDialogImp::Run(CTqPlPreviewEngine* pEngine, CTqPreviewParameters* pParameters)
{
    // No parent: the engine may run the preview while no window is up.
    CTqDlgPlotPreview dialog(pEngine, pParameters, nullptr);
    return dialog.exec() == QDialog::Accepted ? 1 : 2;
}

CTqPreviewDialogImp::~CTqPreviewDialogImp()
{
    // The engine keeps a plain pointer: it must not outlive its hub's runner.
    if (CTqPlPreviewEngine::GetPreviewDialog() == this)
        CTqPlPreviewEngine::SetPreviewDialog(nullptr);
}
