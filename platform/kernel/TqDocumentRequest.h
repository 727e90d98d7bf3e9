#pragma once

#include <kit/OdTypes.h>

class CTqDocument;

// What OpenDocument and NewDocument are asked, where a small mode value
// does not say enough. The caller builds it on its stack; the document
// manager only reads it.
struct CTqDocumentRequest
{
    int mode = 0;
    // Opening: 1 recover, 2 read-only. A new drawing: the measurement of a
    // drawing made without a template, 1 English and 0 metric.
    int flags = 0;
    CTqDocument* pDocument = nullptr;   // the document to fill
    int documentNumber = -1;            // the document active when asked; -1 none
    int passThrough = 0;                // handed on to the document's first command
    OdUInt8 placeholder = 0;            // nonzero: the drawing stands in for one not at hand
};
