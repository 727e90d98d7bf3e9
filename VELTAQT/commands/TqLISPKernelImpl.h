#pragma once

#include <kernel/TqString.h>

#include <kit/OdResBuf.h>

class CTqDocument;
class CZPKWrapper;

// The LISP processor of one document: its life, initialised once the
// document has a drawing, uninitialised when the document goes.
// TODO(LISP engine): evaluation through the LISP bridge.
class CTqLISPKernelImpl
{
public:
    explicit CTqLISPKernelImpl(CTqDocument* pDocument) : m_pDocument(pDocument) {}

    void InitializeLISP(CZPKWrapper* pApi);
    // Evaluates expression; pResult gets the value when bWanted. Without the
    // LISP engine every expression fails with -5001.
    void ExecuteLISP(const CTqString& expression, OdResBufPtr& pResult, bool bWanted);
    void UninitializeLISP();
    bool IsInitialized() const { return m_pApi != nullptr; }
    // How often it was initialised; a second drawing must not start it again.
    int InitializationCount() const { return m_nInitializations; }

    CTqDocument* GetDocument() const { return m_pDocument; }

private:
    CTqDocument* m_pDocument;
    CZPKWrapper* m_pApi = nullptr;
    int m_nInitializations = 0;
};
