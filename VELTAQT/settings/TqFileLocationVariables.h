#pragma once

#include <kit/TqExport.h>

#include <kit/OdString.h>

#include <QString>

#include <functional>

// The program-wide variables behind three file locations (the autosave, log
// and external-reference temporary folders) and the language that picks a
// location's per-language default. The file locations reach them only
// through this class, so they can move into the host variable store whole.
class TQ_EXPORT CTqFileLocationVariables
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
    // The user's documents folder, computed on every call (the first of the
    // documents locations, no separator added); empty when there is none.
    static OdString GetMYDOCUMENTSPREFIX();
    static int GetLANGUAGE();
    static void SetLANGUAGE(int language);

    // Whether path names an existing folder, by the folder test: an empty
    // path names the working folder, a relative one is taken from it.
    static bool IsDirExists(const OdString& path);
    // The stored values themselves, unchecked, for the host variable store:
    // its setters check by IsDirExists and announce and record the change
    // for undo around their write; its profile load takes what the profile
    // holds.
    static OdString& StoredSAVEFILEPATH();
    static OdString& StoredLOGFILEPATH();
    static OdString& StoredXLOADPATH();
    static int& StoredLANGUAGE();

    // Empty folders and language 0, as at start-up; the folder test is
    // left as it is.
    static void Reset();

    // Decides whether a folder exists for SetSAVEFILEPATH and SetLOGFILEPATH;
    // an empty function restores QDir::exists. Tests inject a refusal here.
    using FolderTest = std::function<bool(const QString&)>;
    static void SetFolderTest(FolderTest test);
};
