#include "TqDocumentIteratorImpl.h"

#include <kernel/TqDocument.h>

#include <algorithm>

void CTqDocumentIteratorImpl::Init(const Documents* pDocuments)
{
    m_pDocuments = pDocuments;
    m_nPosition = 0;
}

bool CTqDocumentIteratorImpl::Done() const
{
    return !m_pDocuments || m_nPosition >= m_pDocuments->size();
}

void CTqDocumentIteratorImpl::Step()
{
    if (!Done())
        ++m_nPosition;
}

CTqDocument* CTqDocumentIteratorImpl::Document()
{
    return Done() ? nullptr : (*m_pDocuments)[m_nPosition].get();
}

void CTqDocumentIteratorImpl::Seek(const CTqDocument* pDocument)
{
    if (!m_pDocuments)
        return;
    const auto found = std::find_if(m_pDocuments->begin(), m_pDocuments->end(),
                                    [pDocument](const OdSmartPtr<CTqDocument>& pListed) {
                                        return pListed.get() == pDocument;
                                    });
    m_nPosition = static_cast<std::size_t>(found - m_pDocuments->begin());
}
