#pragma once

#include <kit/TqExport.h>

#include "TqCommandContextImpl.h"
#include "TqCommandsHistoryImpl.h"

#include <kernel/TqString.h>

#include <kit/OdDbObjectId.h>

class CTqActionRecorder;
class CTqDocument;
class CTqInputPointManagerImpl;
class CTqLISPKernelImpl;
class CTqMainSelectionSet;
class CTqScriptEngine;
class CTqSelectionSetImplPrivate;
class CTqUserIO;
class CTqUserIOImpl;
class QTextDocument;
class QWidget;

// A document as the command machinery sees it: the command context and the
// input history it derives from, and the engines a running command reaches
// through it. The document implements it, so that commands need not know
// the document's own class.
class TQ_EXPORT CTqCommandDocument : public CTqCommandContextImpl, public CTqCommandsHistoryImpl
{
public:
    // The command side of a document; null for a document of another kind.
    // A const document gives a const command side: what may change the
    // command state needs a document it may change.
    static CTqCommandDocument* Of(CTqDocument* pDocument);
    static const CTqCommandDocument* Of(const CTqDocument* pDocument);
    // The same document as the kernel sees it; null for null.
    static CTqDocument* AsTqDocument(CTqCommandDocument* pDocument)
    {
        return pDocument ? pDocument->GetTqDocument() : nullptr;
    }

    virtual CTqDocument* GetTqDocument() = 0;

    virtual CTqUserIOImpl* GetTqUserIOImpl() = 0;
    // The same input engine through its kernel interface, which is all the
    // command machinery uses of it.
    virtual CTqUserIO* GetTqUserIO() = 0;
    virtual CTqInputPointManagerImpl* GetTqInputPointManager() = 0;
    // For reading its state (the parser's flags) through a const document.
    virtual const CTqInputPointManagerImpl* GetTqInputPointManager() const = 0;
    virtual CTqLISPKernelImpl* GetLISPProcessor() = 0;
    virtual CTqScriptEngine* GetTqScriptEngine() const = 0;
    virtual CTqActionRecorder* GetActionRecorder() = 0;
    // The document's main selection set (the one a menu's first cancel
    // clears); null while it has none.
    virtual CTqMainSelectionSet* GetTqMainSelectionSet() const = 0;
    // The same set as the selection-set class the command machinery knows.
    virtual CTqSelectionSetImplPrivate* GetTqMainSelection() const = 0;
    // The text the command line is executing.
    virtual CTqString& GetExecutionString() = 0;
    // Whether a reference is being edited in place in the drawing.
    virtual bool IsRefeditActive() const = 0;
    // The history of the document's command line, which the command window
    // shows while the document is current. Output, not drawing state: text
    // written for a document held as const still lands in it.
    virtual QTextDocument* GetOutputContent() const = 0;
    // The document's view as the user sees it; null while it has none.
    virtual QWidget* GetOverallWindow() const = 0;
    // The document's window (a CTqDocumentWindow); null while it has none.
    virtual QWidget* GetDocumentWindow() const = 0;
    // Inside a modeless operation (a palette or dialog at work on the
    // drawing while no command runs): the windows then start nothing.
    virtual bool IsInsideModelessOperation() const = 0;
    // Asks the display device to give back what memory it can.
    virtual void ShrinkMemory() = 0;
    // Restarts the drawing's user timer; nothing without a drawing.
    virtual void ResetTime() = 0;
    // Stores a fresh thumbnail in the layout from what the drawing shows
    // now; a document that keeps no thumbnails does nothing.
    virtual void UpdateThumbNail(const OdDbObjectId& /*layoutId*/) {}

    CTqCommandDocument* GetTqCommandDocument() final { return this; }
};
