#pragma once

#include <kit/TqExport.h>

#include <kernel/TqLispHelperUtils.h>

// The LISP flags of the program's documents (their command contexts). One
// object serves the whole program: Instance(), which start-up registers
// with CTqLispHelperUtils::Set. A document that is not the program's
// (another CTqDocument) counts as none.
class TQ_EXPORT CTqLispHelperUtilsImpl : public CTqLispHelperUtils
{
public:
    static CTqLispHelperUtilsImpl& Instance();

    bool IsLISPActive(const CTqDocument* pDocument) const override;
    bool IsLISPOutputActive(const CTqDocument* pDocument) const override;
    // Stores the flag only when it changes what IsLISPActive answers: while
    // a LISP expression is stacked the answer stays true whatever is stored.
    void SetLISPActive(CTqDocument* pDocument, bool bActive) override;
    void SetLISPOutputActive(CTqDocument* pDocument, bool bActive) override;
};
