#pragma once

#include "TqString.h"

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
    // Classic type code (buttons in the low 4 bits, icon in the next 4) →
    // answer code (OK 1, Cancel 2, ...).
    virtual int MessageBox(const CTqString& text, const CTqString& caption, unsigned int type) = 0;
};

// The registered hub; null before kit start-up and after kit shut-down, so
// every caller tests it.
void SetTqSystemServices(CTqSystemServices* pServices);
CTqSystemServices* GetTqSystemServices();
