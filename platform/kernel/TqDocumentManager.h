#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <kit/OdSmartPtr.h>
#include <kit/OdTypes.h>

#include <kit/OdCodePageId.h>

class CTqDatabase;
class CTqDocument;
class CTqDocumentImpl;
class CTqDocumentIterator;
class CTqDocumentManagerReactor;
class OdDbDatabase;
class QWidget;

// The open documents of the program. The shell's document manager
// implements it; the hub hands it out (CTqSystemServices::
// GetTqDocumentManager).
class TQ_EXPORT CTqDocumentManager
{
public:
    virtual ~CTqDocumentManager();

    // A new drawing in a document; modeOrRequest is a mode (0 or 1: the
    // measurement of a drawing without template) or the address of a
    // CTqDocumentRequest. The document when it is the active one at the
    // end, else null.
    virtual CTqDocumentImpl* NewDocument(const CTqString& templatePath, unsigned long modeOrRequest,
                                         const OdString& text, const CTqString& fileName) = 0;
    // Opens the drawing at path; modeOrRequest is a mode (0 to 3: bit 1
    // recover, bit 2 read-only) or the address of a CTqDocumentRequest. The
    // document when it is the active one at the end, else null.
    virtual CTqDocument* OpenDocument(const CTqString& path, OdCodePageId* pCodePage,
                                      unsigned long modeOrRequest, const OdString& password) = 0;
    // The close sequence; a null document does nothing.
    virtual void CloseDocument(CTqDocument* pDocument) = 0;
    // The document the user works in; null when none is open.
    virtual CTqDocument* GetActiveDocument() = 0;
    // Both return the document active before; one that is not listed (or a
    // window of none) changes nothing.
    virtual CTqDocument* SetActiveDocument(CTqDocument* pDocument) = 0;
    virtual CTqDocument* SetActiveDocument(QWidget* pWindow) = 0;
    virtual OdUInt16 GetDocumentCount() const = 0;
    // Null for an index at or past the count.
    virtual CTqDocument* GetDocumentByIndex(unsigned short index) const = 0;
    virtual CTqDocument* GetDocumentByTqNumber(unsigned short number) const = 0;
    virtual CTqDocument* GetDocumentByFileName(const CTqString& name) const = 0;
    virtual CTqDocument* GetTqDocument(const OdDbDatabase* pDb) const = 0;
    // A reactor is registered at most once; not owned.
    virtual void AddReactor(CTqDocumentManagerReactor* pReactor) = 0;
    virtual void RemoveReactor(CTqDocumentManagerReactor* pReactor) = 0;
    virtual OdSmartPtr<CTqDocumentIterator> CreateDocumentIterator() const = 0;
    // Every document's idle work, in list order.
    virtual void OnIdle() = 0;
    // Every open document's command-line output keeps at most lines lines,
    // clamped as a new document clamps the preference.
    virtual void SetOutputMaxLineCount(int lines) = 0;
    // Looks for the files the drawing's external references and underlays
    // name and tells the user, once per open, when some are missing. A
    // null drawing is not looked at.
    virtual void CheckAndReportXrefFileNotFound(OdSmartPtr<CTqDatabase> pDb) = 0;
    // Closes every document, the last opened first, as the main window goes.
    // A manager that holds no documents has nothing to close.
    virtual void Destroy() {}
};

// The active document of the hub's document manager; null when there is no
// hub, no document manager or no open document.
TQ_EXPORT CTqDocument* ACTIVE_DOCUMENT();
