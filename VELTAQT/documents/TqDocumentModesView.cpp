#include "TqDocumentModesView.h"

namespace {

CTqDocumentModesView* s_pView = nullptr;

} // namespace

CTqDocumentModesView* GetTqDocumentModesView()
{
    return s_pView;
}

void SetTqDocumentModesView(CTqDocumentModesView* pView)
{
    s_pView = pView;
}
