#pragma once

#include "OdDbDate.h"

class OdDbDatabase;

// Stores value as the drawing's TDUSRTIMER (the start of its user timer, as
// a Julian date). The header value is the drawing's own clock, not an edit:
// reactors hear of it like any header change, but nothing is recorded for
// undo and the drawing does not count as modified. Throws
// OdError(eNoDatabase) for a null database.
void odDbSetTDUSRTIMER(OdDbDatabase* pDb, const OdDbDate& value);
