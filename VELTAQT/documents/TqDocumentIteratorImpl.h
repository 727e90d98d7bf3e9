#pragma once

#include <kernel/TqDatabase.h>

#include <kit/OdSmartPtr.h>

#include <cstddef>
#include <vector>

class CTqDocument;

// Walks the document manager's live list by position. The list must
// outlive the iterator; opening or closing documents meanwhile moves what
// the position points at.
class CTqDocumentIteratorImpl : public CTqDocumentIterator
{
public:
    using Documents = std::vector<OdSmartPtr<CTqDocument>>;

    // Positions on the first document.
    void Init(const Documents* pDocuments);

    void Start() override { m_nPosition = 0; }
    bool Done() const override;
    void Step() override;
    CTqDocument* Document() override;
    void Seek(const CTqDocument* pDocument) override;

private:
    const Documents* m_pDocuments = nullptr;
    std::size_t m_nPosition = 0;
};
