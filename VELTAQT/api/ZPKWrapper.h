#pragma once

class CTqDocument;

// The extension-interface object of one document, bound to its document
// while the document has a drawing.
// TODO(extension interface): the interface's operations.
class CZPKWrapper
{
public:
    // pDocument null: unbound.
    void SetDatabase(CTqDocument* pDocument) { m_pDocument = pDocument; }
    CTqDocument* GetDocument() const { return m_pDocument; }

private:
    CTqDocument* m_pDocument = nullptr;
};
