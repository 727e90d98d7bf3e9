#pragma once

#include "TqExport.h"

class OdRxDictionary;
class OdString;

// Puts the kit's own entries into the variable dictionary: one per header
// variable of the kit's list, one per program-wide variable the host
// services declare (their fields and accessors), and the variables the kit
// serves itself (CTAB with its type mapper, MENUNAME, DWGNAME, DATE, ...).
// Run at every kit start on the new, empty dictionary; an entry already
// under a name is replaced.
void odDbAddKitSysVars(OdRxDictionary* pVariables);

// The name LOGINNAME reads: the one set here, else $USER, else $LOGNAME. A
// test sets it so the answer does not depend on who runs the test; the
// empty name restores the environment's.
TQ_EXPORT void odSetLoginName(const OdString& name);
