#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>
#include <kit/OdDbTypes.h>
#include <kit/OdTypes.h>

// Turns the settings text of a kit-declared application-wide variable into the
// value type the kit gives that variable. Stateless; never fails: text that
// does not parse gives the type's zero, and range checks are the setter's.
class TQ_EXPORT CTqVariablesConversion
{
public:
    // "OFF"/"0" false, "ON"/"1"/"true" true (any case, untrimmed); else false.
    static ODTBOOL ConvertToODTBOOL(const CTqString& text);
    static bool ConvertTobool(const CTqString& text);

    // Decimal integers of the signed 32-bit range, narrowed to the result's
    // low bits. The unsigned 32-bit form also takes 2147483648..4294967295,
    // so every value it can hold reads back.
    static OdInt8 ConvertToOdInt8(const CTqString& text);
    static OdUInt8 ConvertToOdUInt8(const CTqString& text);
    static OdInt16 ConvertToOdInt16(const CTqString& text);
    static OdUInt16 ConvertToOdUInt16(const CTqString& text);
    static OdInt32 ConvertToOdInt32(const CTqString& text);
    static OdUInt32 ConvertToOdUInt32(const CTqString& text);
    static OdDb::LineWeight ConvertToODTDB_LINEWEIGHT(const CTqString& text);
    static OdDb::ProxyImage ConvertToODTDB_PROXYIMAGE(const CTqString& text);

    // Reals in the C locale ("." decimal point, exponent allowed).
    static double ConvertTodouble(const CTqString& text);
    static ODTDIST ConvertToODTDIST(const CTqString& text);
    static ODTUNITLESS4 ConvertToODTUNITLESS4(const CTqString& text);

    static OdString ConvertToOdString(const CTqString& text);
};
