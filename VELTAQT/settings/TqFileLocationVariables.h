#pragma once

#include <kit/OdString.h>

// The program-wide variables behind three file locations (the autosave, log
// and external-reference temporary folders) and the language that picks a
// location's per-language default. The file locations reach them only
// through this class, so they can move into the host variable store whole.
class CTqFileLocationVariables
{
public:
    static OdString GetSAVEFILEPATH();
    // A changed value must name an existing folder (an empty one names the
    // working folder); otherwise OdError_InvalidSysvarValue("SAVEFILEPATH").
    static void SetSAVEFILEPATH(const OdString& path);
    static OdString GetLOGFILEPATH();
    // The same rule as SetSAVEFILEPATH, reported as "LOGFILEPATH".
    static void SetLOGFILEPATH(const OdString& path);
    static OdString GetXLOADPATH();
    static void SetXLOADPATH(const OdString& path);   // any value is taken
    static int GetLANGUAGE();
    static void SetLANGUAGE(int language);

    // Empty folders and language 0, as at start-up.
    static void Reset();
};
