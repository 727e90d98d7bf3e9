#pragma once

class CTqDocument;

// The block editor's answers about documents, given by the module that
// brings the block editor; null (Get) while none is loaded, and then no
// document has the block editor open.
class CTqCustBlockUtils
{
public:
    virtual ~CTqCustBlockUtils() = default;

    // Whether the block editor is open in the document.
    virtual bool IsBlockEditorActive(const CTqDocument* pDocument) const = 0;

    static CTqCustBlockUtils* Get();
    // Registers the module's object (not owned); null takes it away.
    static void Set(CTqCustBlockUtils* pUtils);
};
