#pragma once

class CTqDocument;

// The open documents of the program. The shell's document manager
// implements it; the hub hands it out (CTqSystemServices::
// GetTqDocumentManager).
class CTqDocumentManager
{
public:
    virtual ~CTqDocumentManager();

    // The document the user works in; null when none is open.
    virtual CTqDocument* GetActiveDocument() = 0;
};

// The active document of the hub's document manager; null when there is no
// hub, no document manager or no open document.
CTqDocument* ACTIVE_DOCUMENT();
