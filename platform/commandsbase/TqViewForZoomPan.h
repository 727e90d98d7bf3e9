#pragma once

#include <kit/TqExport.h>

class CTqDocument;
class CTqViewWidget;

// The drawing view that wheel, gesture and middle-button zoom and pan act
// on for pDocument: the view of its display device. Null without a document,
// a device or a view; the caller then leaves the event unhandled.
TQ_EXPORT CTqViewWidget* GetTqViewForZoomPan(CTqDocument* pDocument);
