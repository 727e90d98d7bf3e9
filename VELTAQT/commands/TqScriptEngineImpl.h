#pragma once

class CTqDocument;

// The script engine of one document. Running script files comes with the
// script engine's own work; until then no script is ever active.
class CTqScriptEngineImpl
{
public:
    explicit CTqScriptEngineImpl(CTqDocument* pDocument) : m_pDocument(pDocument) {}

    bool IsActive() const { return false; }
    CTqDocument* GetDocument() const { return m_pDocument; }

private:
    CTqDocument* m_pDocument;
};
