#pragma once

#include "TqString.h"

class CTqDocument;

// A listener for the program's command-line messages. Whoever registers one
// with the services hub (AddOutputDevice) removes it before destroying it;
// the hub neither creates nor deletes devices. A device gets the text
// unchanged, with the document it belongs to (null when none), on the GUI
// thread, and must not add or remove devices while it is being told.
class CTqOutputDevice
{
public:
    virtual ~CTqOutputDevice() = default;

    // A message meant as a line of its own.
    virtual void WriteLine(const CTqString& text, const CTqDocument* pDocument) = 0;
    // A message without a line break.
    virtual void Write(const CTqString& text, const CTqDocument* pDocument) = 0;
};
