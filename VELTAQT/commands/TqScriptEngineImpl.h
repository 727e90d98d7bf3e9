#pragma once

class CTqDocument;

// The script engine of one document: a script is active only while the
// command parser runs an expression a command left to execute.
// TODO(scripts): running script files.
class CTqScriptEngineImpl
{
public:
    explicit CTqScriptEngineImpl(CTqDocument* pDocument) : m_pDocument(pDocument) {}

    bool IsActive() const { return m_bActive; }
    void SetActive(bool bActive) { m_bActive = bActive; }
    CTqDocument* GetDocument() const { return m_pDocument; }

private:
    CTqDocument* m_pDocument;
    bool m_bActive = false;
};
