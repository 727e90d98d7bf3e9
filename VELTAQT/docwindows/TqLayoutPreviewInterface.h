#pragma once

#include <kit/TqExport.h>

#include <kit/OdString.h>

class CTqDocument;

// What the layout thumbnail popup asks of its owner when a thumbnail is
// clicked: make that layout of that drawing the current one.
class TQ_EXPORT CTqLayoutPreviewInterface
{
public:
    virtual ~CTqLayoutPreviewInterface() = default;
    virtual void ActivateLayout(CTqDocument* pDocument, OdString layoutName) = 0;
};
