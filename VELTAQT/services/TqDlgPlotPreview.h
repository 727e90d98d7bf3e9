#pragma once

#include <kernel/TqDialog.h>

class CTqPlPreviewEngine;
class CTqPreviewParameters;

// The plot preview: shows what the engine would plot with the parameters.
// For now a plain dialog the user accepts or rejects (scripted in tests).
// TODO(plot): the sheet picture, zoom and the plot button, with the
// export library's preview.
class CTqDlgPlotPreview : public CTqDialog
{
    Q_OBJECT
public:
    // Neither the engine nor the parameters are owned; both outlive the
    // dialog.
    CTqDlgPlotPreview(CTqPlPreviewEngine* pEngine, CTqPreviewParameters* pParameters,
                      QWidget* pParent = nullptr);

    CTqPlPreviewEngine* GetEngine() const { return m_pEngine; }
    CTqPreviewParameters* GetParameters() const { return m_pParameters; }

private:
    CTqPlPreviewEngine* m_pEngine;
    CTqPreviewParameters* m_pParameters;
};
