#pragma once

class CTqDocument;

// The selection of one document that commands take without asking (the
// pickfirst set). It exists while the document has a drawing; its contents
// come with the selection-set input.
class CTqMainSelectionSet
{
public:
    explicit CTqMainSelectionSet(CTqDocument* pDocument) : m_pDocument(pDocument) {}

    CTqDocument* GetDocument() const { return m_pDocument; }

private:
    CTqDocument* m_pDocument;
};
