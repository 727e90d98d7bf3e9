#pragma once

#include <kit/TqExport.h>

#include <kit/OdString.h>

class CTqDatabase;

// The eight per-drawing variables saved in the drawing itself: each value is
// a dictionary variable in a sub-dictionary of the drawing's named-object
// dictionary, so it travels with the file.
//
//   "ArrowKeyNudge"        NUDGEOFFSET, NUDGECONSTMULTIPLIER, NUDGEFACTOR
//   "DimOffsetDictionary"  DIMRAILFIRSTOFFSET, DIMRAILOFFSET, DIMRAILANGLE,
//                          DIMRAILSENABLED
//   "CENTERLINE"           CLEXTENSION
//
// The variable's stored value in the database is the default read while the
// drawing has no entry; these functions never change it. Reads never write
// to the drawing. Writes go around the variable machinery: no variable
// notice and no variable undo record; the kit records the changed
// dictionaries like any other objects of the drawing.
class TQ_EXPORT CTqDictionaryVariables
{
public:
    // The value of the entry name, or storedDefault without one. A short
    // variable saved as an int is cut to its low 16 bits. DIMRAILSENABLED
    // reads 0 without an entry in a drawing that came from a file (the file
    // had the rails disabled), the stored default in a new one.
    static double Get(const CTqDatabase* pDb, const OdChar* name, double storedDefault);
    static short Get(const CTqDatabase* pDb, const OdChar* name, short storedDefault);

    // Saves value under name, making the sub-dictionary when it is missing
    // and replacing an earlier entry; false, with the drawing untouched,
    // when bValid is false.
    static bool Set(CTqDatabase* pDb, const OdChar* name, double value, bool bValid);
    static bool Set(CTqDatabase* pDb, const OdChar* name, short value, bool bValid);

private:
    // The sub-dictionary that holds the variable name.
    static const OdChar* SubDictionaryOf(const OdChar* name);
};
