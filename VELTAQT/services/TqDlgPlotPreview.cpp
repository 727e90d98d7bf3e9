#include "TqDlgPlotPreview.h"

CTqDlgPlotPreview::CTqDlgPlotPreview(CTqPlPreviewEngine* pEngine,
                                     CTqPreviewParameters* pParameters, QWidget* pParent)
    : CTqDialog(pParent)
    , m_pEngine(pEngine)
    , m_pParameters(pParameters)
{
    setWindowTitle(tr("Plot Preview"));
}
