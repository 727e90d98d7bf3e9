#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <kit/OdRxObject.h>

#include <vector>

class CTqAPI;
class CTqHistoryObject;
class CTqActionRecorder;
class CTqDisplayDeviceImpl;
class CTqScriptEngine;
class CTqUserIO;
class OdDbDatabase;
class OdGsView;

// An open drawing with its windows and command state. The shell's documents
// implement it; what the kernel and the variable framework ask of one so far
// is its drawing.
class TQ_EXPORT CTqDocument : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqDocument);

public:
    // The drawing database attached to the document; null before one is
    // attached.
    virtual OdDbDatabase* baseDatabase() const = 0;

    // The plain text of the document's command-line output; empty for a
    // document that keeps none.
    virtual CTqString GetCommandWindowHistory() const { return CTqString(); }
    // The records of the commands run, oldest first; empty for a document
    // that keeps none.
    virtual std::vector<CTqHistoryObject*> GetHistory() const { return {}; }

    // The input engine that asks the document's user (its command line and
    // dialogs); null for a document that asks nobody.
    virtual CTqUserIO* GetTqUserIO() { return nullptr; }

    // The document's extension-interface object, through which add-ons and
    // expressions format and read values in its drawing's units; null for a
    // document that has none.
    virtual CTqAPI* GetTqAPI() { return nullptr; }

    // The engine that runs the document's script files; null for a
    // document that runs none.
    virtual CTqScriptEngine* GetTqScriptEngine() const { return nullptr; }

    // The view of the document's window that takes input (picks are
    // measured in it); null while the document shows none.
    virtual OdGsView* GetActiveTqView() const { return nullptr; }

    // The document's action recorder; null for a document that records
    // nothing.
    virtual CTqActionRecorder* GetActionRecorder() { return nullptr; }

    // The display device that shows the document's drawing; null while it
    // shows none.
    virtual CTqDisplayDeviceImpl* GetTqDisplayDevice() const { return nullptr; }

    // False once the document's close has begun: nothing may reach its
    // engines any more, though the object may still be referenced. A
    // document that is never closed stays valid.
    virtual bool IsValid() const { return true; }

    // The document number the manager gave it: the smallest number no other
    // open document had; -1 until it is numbered.
    short GetTqNumber() const { return m_nNumber; }

protected:
    short m_nNumber = -1;
};
