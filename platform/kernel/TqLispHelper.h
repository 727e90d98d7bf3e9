#pragma once

#include <kit/TqExport.h>

class CTqDocument;
class CTqLispHelperUtils;

// LISP helpers of the kernel for the extension interface and the shell.
class TQ_EXPORT CTqLispHelper
{
public:
    // Marks the document as running LISP for the guard's life and puts the
    // flag back as it was when the guard goes. Without registered LISP
    // flags' helper (CTqLispHelperUtils) it does nothing.
    class TQ_EXPORT EnableLisp
    {
    public:
        explicit EnableLisp(CTqDocument* pDocument);
        ~EnableLisp();
        EnableLisp(const EnableLisp&) = delete;
        EnableLisp& operator=(const EnableLisp&) = delete;

    private:
        CTqDocument* m_pDocument;
        CTqLispHelperUtils* m_pUtils = nullptr;
        bool m_bWasActive = false;
    };
};
