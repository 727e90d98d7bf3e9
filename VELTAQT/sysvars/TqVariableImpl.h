#pragma once

#include <kit/TqExport.h>

#include "TqVariableFramework.h"

#include <kit/OdResBuf.h>

class OdDbDatabase;
class OdRxDictionary;

// The system-variable framework: registration of every variable by name in
// the kit's variable dictionary, on the steps the generated variable
// classes and accessors share (CTqVariableFramework).
class TQ_EXPORT CTqVariableImpl : public CTqVariableFramework
{
public:
    // Registers every variable of the variable table, in its order, in the
    // kit's variable dictionary: MENUNAME, the program's application-wide
    // variables, the per-drawing ones, the ones taken over from the kit and
    // the kit-declared application-wide ones. Then RE_INIT moves to
    // "RE-INIT" and CTAB gets its type mapper. Once per kit start, after
    // the host services exist and before any drawing does.
    static void Initialize();

    // The type mapper of CTAB: the current layout's id as stored, its name
    // by name.
    static void MapTypeFn_LayoutId(OdDbDatabase* pDb, OdResBuf* pValue, int direction);

private:
    // Asks the dictionary for every name the kit is expected to have
    // registered itself. Nothing depends on the answers: a missing entry is
    // no error, and registration works the same without it.
    static void Check(OdRxDictionary* pDictionary);
    static void CheckVariable(OdRxDictionary* pDictionary, const OdChar* name);
};
