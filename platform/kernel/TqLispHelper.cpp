#include "TqLispHelper.h"

#include "TqLispHelperUtils.h"

CTqLispHelper::EnableLisp::EnableLisp(CTqDocument* pDocument) : m_pDocument(pDocument)
{
    m_pUtils = CTqLispHelperUtils::Get();
    if (!m_pUtils)
        return;
    m_bWasActive = m_pUtils->IsLISPActive(pDocument);
    m_pUtils->SetLISPActive(pDocument, true);
}

CTqLispHelper::EnableLisp::~EnableLisp()
{
    if (m_pUtils)
        m_pUtils->SetLISPActive(m_pDocument, m_bWasActive);
}
