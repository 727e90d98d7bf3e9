#include "TqLispHelperUtilsImpl.h"

#include "documents/TqDocumentImpl.h"

namespace
{
// The interface hands documents out as const; their flags are state of the
// live document all the same.
CTqDocumentImpl* DocumentImpl(const CTqDocument* pDocument)
{
    return const_cast<CTqDocumentImpl*>(dynamic_cast<const CTqDocumentImpl*>(pDocument));
}
} // namespace

CTqLispHelperUtilsImpl& CTqLispHelperUtilsImpl::Instance()
{
    static CTqLispHelperUtilsImpl s_instance;
    return s_instance;
}

bool CTqLispHelperUtilsImpl::IsLISPActive(const CTqDocument* pDocument) const
{
    const CTqDocumentImpl* pImpl = DocumentImpl(pDocument);
    return pImpl && pImpl->IsLISPActive();
}

bool CTqLispHelperUtilsImpl::IsLISPOutputActive(const CTqDocument* pDocument) const
{
    const CTqDocumentImpl* pImpl = DocumentImpl(pDocument);
    return pImpl && pImpl->IsLISPOutputActive();
}

void CTqLispHelperUtilsImpl::SetLISPActive(const CTqDocument* pDocument, bool bActive)
{
    CTqDocumentImpl* pImpl = DocumentImpl(pDocument);
    if (pImpl && pImpl->IsLISPActive() != bActive)
        pImpl->SetLISPActive(bActive);
}

void CTqLispHelperUtilsImpl::SetLISPOutputActive(const CTqDocument* pDocument, bool bActive)
{
    if (CTqDocumentImpl* pImpl = DocumentImpl(pDocument))
        pImpl->SetLISPOutputActive(bActive);
}
