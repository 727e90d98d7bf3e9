#pragma once

#include <kit/TqExport.h>

#include <export/TqPreviewDialog.h>

// The program's print-preview runner, which the hub hands to the plot
// engine at kit start: each run shows a new plot-preview dialog modally.
class TQ_EXPORT CTqPreviewDialogImp : public CTqPreviewDialog
{
public:
    CTqPreviewDialogImp() = default;
    // Takes itself back from the plot engine when it is the engine's.
    ~CTqPreviewDialogImp() override;
    CTqPreviewDialogImp(const CTqPreviewDialogImp&) = delete;
    CTqPreviewDialogImp& operator=(const CTqPreviewDialogImp&) = delete;

    // 1 when the dialog ended accepted, 2 otherwise.
    int Run(CTqPlPreviewEngine* pEngine, CTqPreviewParameters* pParameters) override;
};
