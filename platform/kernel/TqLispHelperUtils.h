#pragma once

#include <kit/TqExport.h>

class CTqDocument;

// Reads and sets the LISP flags of a document for the kernel and the
// extension interface, which know documents only as CTqDocument. The
// program makes one object at start-up and registers it with Set.
class TQ_EXPORT CTqLispHelperUtils
{
public:
    virtual ~CTqLispHelperUtils();

    // Whether LISP runs in the document; false for null.
    virtual bool IsLISPActive(const CTqDocument* pDocument) const = 0;
    // Whether LISP output is on in the document; false for null.
    virtual bool IsLISPOutputActive(const CTqDocument* pDocument) const = 0;
    // Nothing for null.
    virtual void SetLISPActive(CTqDocument* pDocument, bool bActive) = 0;
    virtual void SetLISPOutputActive(CTqDocument* pDocument, bool bActive) = 0;

    // The registered object; null before the program registered one or
    // after it registered null.
    static CTqLispHelperUtils* Get();
    static void Set(CTqLispHelperUtils* pUtils);
};
