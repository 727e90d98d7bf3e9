#pragma once

#include <kit/TqExport.h>

#include <kit/OdString.h>

class CTqDocument;

// The block editor's answers about documents, given by the module that
// brings the block editor; null (Get) while none is loaded, and then no
// document has the block editor open.
class TQ_EXPORT CTqCustBlockUtils
{
public:
    virtual ~CTqCustBlockUtils() = default;

    // Whether the block editor is open in the document.
    virtual bool IsBlockEditorActive(const CTqDocument* pDocument) const = 0;
    // Whether the block editor keeps the variable of that name as it is in
    // the document (it answers for the change itself): the caller must not
    // change it. No by default.
    virtual bool KeepsVariable(const CTqDocument* pDocument, const OdString& name) const;

    static CTqCustBlockUtils* Get();
    // Registers the module's object (not owned); null takes it away.
    static void Set(CTqCustBlockUtils* pUtils);
};
