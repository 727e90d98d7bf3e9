#pragma once

#include <kit/TqExport.h>

#include <kit/OdString.h>

class OdDbDatabase;

// A drawing variable as a number; 0 when the drawing does not know it.
TQ_EXPORT int TqDrawingValue(OdDbDatabase* pDb, const OdChar* name);

// Writes a drawing variable through the drawing, so its reactors and undo
// see the change; false, the drawing unchanged, when the variable refuses
// the value.
TQ_EXPORT bool TqSetDrawingValue(OdDbDatabase* pDb, const OdChar* name, int value);
