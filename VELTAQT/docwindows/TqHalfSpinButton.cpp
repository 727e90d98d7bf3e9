#include "TqHalfSpinButton.h"

#include "TqDrawingPreview.h"
#include "TqLayoutListWidget.h"

void CTqHalfSpinButton::enterEvent(QEvent* /*pEvent*/)
{
    // Leaving the tabs for a button ends the thumbnails; the button shows
    // no hover state of its own.
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (!pPopup)
        return;
    pPopup->SetHideMode(true, false);
    if (pPopup->m_pListWidget)
        pPopup->m_pListWidget->hide();
}
