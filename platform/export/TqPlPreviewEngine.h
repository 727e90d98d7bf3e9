#pragma once

#include <kit/TqExport.h>

class CTqPreviewDialog;

// The plot engine's print preview. The program hands it the dialog that
// shows previews; without one (null) there is no preview to show.
class TQ_EXPORT CTqPlPreviewEngine
{
public:
    // Stores the dialog (not owned); null clears it.
    static void SetPreviewDialog(CTqPreviewDialog* pDialog);
    static CTqPreviewDialog* GetPreviewDialog();
};
