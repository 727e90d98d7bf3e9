#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>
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

    // The block editor opens on blockId in the document, whose drawing's
    // model space is spaceId. bInteractive is false when the program puts
    // back an edit state (undo and redo) rather than the user asking.
    // Nothing by default.
    virtual void StartBlockEditing(CTqDocument* pDocument, const OdDbObjectId& spaceId,
                                   const OdDbObjectId& blockId, bool bInteractive);
    // The block editor closes in the document, with bInteractive as above.
    // Nothing by default.
    virtual void EndBlockEditing(CTqDocument* pDocument, bool bInteractive);
    // The open block editor of the document goes on with blockId. Nothing by
    // default.
    virtual void SwitchEditedBlock(CTqDocument* pDocument, const OdDbObjectId& blockId);

    static CTqCustBlockUtils* Get();
    // Registers the module's object (not owned); null takes it away.
    static void Set(CTqCustBlockUtils* pUtils);
};
