#include "TqQNewButton.h"

#include "TqDrawingPreview.h"

void CTqQNewButton::enterEvent(QEvent* /*pEvent*/)
{
    // Leaving the tabs for a button ends the thumbnails; the button shows
    // no hover state of its own.
    if (CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance)
        pPopup->HideWithList(false);
}
