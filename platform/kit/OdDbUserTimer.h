#pragma once

#include "TqExport.h"

#include "OdCodePageId.h"
#include "OdDbDate.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

class OdDbDatabase;

// Storing functions of the header values a host records for undo itself:
// each stores the value as the drawing's header value and records nothing
// for undo (the host has written its own record of the old value), while
// the reactors hear of the change like any header change. The dates are
// the drawing's own clock, not edits: they leave the drawing's modified
// flag as it was. The others (code page, plot-style mode, coordinate
// systems) are edits and mark the drawing modified.

// TDUSRTIMER: the start of the drawing's user timer, as a Julian date.
TQ_EXPORT void odDbSetTDUSRTIMER(OdDbDatabase& db, const OdDbDate& value);
TQ_EXPORT void odDbSetTDUCREATE(OdDbDatabase& db, const OdDbDate& value);
TQ_EXPORT void odDbSetTDUUPDATE(OdDbDatabase& db, const OdDbDate& value);
// TDINDWG: the total editing time, a duration.
TQ_EXPORT void odDbSetTDINDWG(OdDbDatabase& db, const OdDbDate& value);
TQ_EXPORT void odDbSetDWGCODEPAGE(OdDbDatabase& db, OdCodePageId value);
TQ_EXPORT void odDbSetPSTYLEMODE(OdDbDatabase& db, bool value);
TQ_EXPORT void odDbSetPUCSORG(OdDbDatabase& db, const OdGePoint3d& value);
TQ_EXPORT void odDbSetPUCSXDIR(OdDbDatabase& db, const OdGeVector3d& value);
TQ_EXPORT void odDbSetPUCSYDIR(OdDbDatabase& db, const OdGeVector3d& value);
TQ_EXPORT void odDbSetUCSORG(OdDbDatabase& db, const OdGePoint3d& value);
TQ_EXPORT void odDbSetUCSXDIR(OdDbDatabase& db, const OdGeVector3d& value);
TQ_EXPORT void odDbSetUCSYDIR(OdDbDatabase& db, const OdGeVector3d& value);
