#include "TqLispHelperUtilsImpl.h"

#include "TqCommandDocument.h"

CTqLispHelperUtilsImpl& CTqLispHelperUtilsImpl::Instance()
{
    static CTqLispHelperUtilsImpl s_instance;
    return s_instance;
}

bool CTqLispHelperUtilsImpl::IsLISPActive(const CTqDocument* pDocument) const
{
    const CTqCommandDocument* pImpl = CTqCommandDocument::Of(pDocument);
    return pImpl && pImpl->IsLISPActive();
}

bool CTqLispHelperUtilsImpl::IsLISPOutputActive(const CTqDocument* pDocument) const
{
    const CTqCommandDocument* pImpl = CTqCommandDocument::Of(pDocument);
    return pImpl && pImpl->IsLISPOutputActive();
}

void CTqLispHelperUtilsImpl::SetLISPActive(CTqDocument* pDocument, bool bActive)
{
    CTqCommandDocument* pImpl = CTqCommandDocument::Of(pDocument);
    if (pImpl && pImpl->IsLISPActive() != bActive)
        pImpl->SetLISPActive(bActive);
}

void CTqLispHelperUtilsImpl::SetLISPOutputActive(CTqDocument* pDocument, bool bActive)
{
    if (CTqCommandDocument* pImpl = CTqCommandDocument::Of(pDocument))
        pImpl->SetLISPOutputActive(bActive);
}
