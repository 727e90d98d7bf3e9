#pragma once

#include <kit/TqExport.h>

class CTqDocument;

// Shows a document's drawing modes (the main window's mode buttons). The
// documents sit below the main window, so the window registers its view
// here while it exists and a document tells it when its modes may have
// changed.
class CTqDocumentModesView
{
public:
    // Shows the modes of pDocument; a document without a drawing shows none.
    virtual void ShowModesOf(CTqDocument* pDocument) = 0;

protected:
    ~CTqDocumentModesView() = default;
};

// The registered view; null while there is none. Not owned.
TQ_EXPORT CTqDocumentModesView* GetTqDocumentModesView();
TQ_EXPORT void SetTqDocumentModesView(CTqDocumentModesView* pView);
