#pragma once

#include "TqString.h"

#include <kit/OdCodePageId.h>

class CTqDocument;
class CTqMainFrame;
class OdRxObject;

// The shell's services hub as the kernel and the maker's libraries see it.
// The shell implements it and registers the one instance with
// SetTqSystemServices while the drawing kit runs.
class CTqSystemServices
{
public:
    virtual ~CTqSystemServices();

    // Full native path of a file found by name, or empty. hint: the kit's
    // file hint (0 = default).
    virtual CTqString FindFile(const CTqString& name, bool report, OdRxObject* pHintObject,
                               int hint) = 0;
    // Command-line output of a document (null: the one the command window
    // shows, else the active one): Write without a line break, WriteLine as
    // a line of its own. Calls off the GUI thread are dropped.
    virtual void Write(const CTqString& text, CTqDocument* pDocument = nullptr) = 0;
    virtual void WriteLine(const CTqString& text, CTqDocument* pDocument = nullptr) = 0;
    // The program's main window; null before it exists and after it is gone.
    virtual CTqMainFrame* GetMainFrame() = 0;
    // Classic type code (buttons in the low 4 bits, icon in the next 4) →
    // answer code (OK 1, Cancel 2, ...).
    virtual int MessageBox(const CTqString& text, const CTqString& caption, unsigned int type) = 0;

    // The code page the kit takes 8-bit system text in.
    virtual OdCodePageId GetSystemCodepage() = 0;
    virtual void SetSystemCodepage(OdCodePageId codePage) = 0;
};

// The registered hub; null before kit start-up and after kit shut-down, so
// every caller tests it.
void SetTqSystemServices(CTqSystemServices* pServices);
CTqSystemServices* GetTqSystemServices();
