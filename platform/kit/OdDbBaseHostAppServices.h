#pragma once

#include "TqExport.h"

#include "OdGsDevice.h"
#include "OdResult.h"
#include "OdRxObject.h"
#include "OdString.h"
#include "OdStringArray.h"

#include <cstdarg>
#include <memory>
#include <vector>

class OdDbHostAppProgressMeter;
class OdError;

// A drawing as the host services see it; the database classes derive from
// OdRxObject.
using OdDbBaseDatabase = OdRxObject;

// Kinds of font a font file may hold.
enum OdFontType
{
    kFontTypeUnknown = 0,
    kFontTypeShx = 1,
    kFontTypeTrueType = 2,
    kFontTypeShape = 3,
    kFontTypeBig = 4,
};

// What the kit asks of its host about files, fonts, messages, threads and
// progress. Every operation has the kit's own working default; the host
// derives (through OdDbHostAppServices) and overrides what it does its own
// way. Created by the host as a reference-counted object after the kit has
// started.
class TQ_EXPORT OdDbBaseHostAppServices : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbBaseHostAppServices);

public:
    // What kind of file findFile looks for; it decides the extension added
    // to a name that has none.
    enum FindFileHint
    {
        kDefault = 0,
        kFontFile = 1,              // ".shx"
        kCompiledShapeFile = 2,     // ".shx"
        kTrueTypeFontFile = 3,      // ".ttf"
        kEmbeddedImageFile = 4,
        kXRefDrawing = 5,           // ".dwg"
        kPatternFile = 6,           // ".pat"
        kTXApplication = 7,         // ".tx"
        kFontMapFile = 8,           // ".fmp"
        kUnderlayFile = 9,
        kTextureMapFile = 10,
        kPhotometricWebFile = 11,
    };

    OdDbBaseHostAppServices();
    ~OdDbBaseHostAppServices() override;

    // The full path of an existing file, or empty. Looks at the name as
    // given (relative to the working folder), then for its file name in the
    // folder of the file pDb was read from (when pDb is a drawing that knows
    // one), then in each support folder in order. A name without extension
    // gets the hint's.
    virtual OdString findFile(const OdString& fileName, OdDbBaseDatabase* pDb = nullptr,
                              FindFileHint hint = kDefault);
    void setSupportFolders(const std::vector<OdString>& folders);
    const std::vector<OdString>& supportFolders() const { return m_supportFolders; }

    // The kit's own product and release.
    virtual OdString program();
    virtual OdString product();
    virtual OdString companyName();
    virtual OdString releaseMajorMinorString();
    virtual int releaseMajorVersion();
    virtual int releaseMinorVersion();
    virtual OdString versionString();

    // Warnings reach the kit's system services (odrxSystemServices()) with
    // their group (none for the forms without one), or stderr while the kit
    // is stopped. The group names a kind of warning a host may filter.
    virtual void warning(const OdString& message);
    virtual void warning(const char* warnVisGroup, const OdString& message);
    virtual void warning(OdResult warningCode);
    virtual void warning(const char* warnVisGroup, OdResult warningCode);
    virtual void warning(const OdError& error);
    virtual void warning(const char* warnVisGroup, const OdError& error);

    // Texts of result codes from the kit's system services: its message
    // table while the kit runs, else the kit's own English texts. With
    // arguments, the text is a printf-style pattern for them.
    virtual OdString getErrorDescription(unsigned int errorCode);
    virtual OdString formatMessage(unsigned int errorCode, va_list* pArgs = nullptr);

    // A font holding a character that fontName lacks; the kit knows none
    // (empty).
    virtual OdString getSubstituteFontByChar(const OdString& fontName, OdChar character,
                                             OdDbBaseDatabase* pDb = nullptr);
    // The system's font folders that exist.
    virtual void getSystemFontFolders(OdStringArray& fontFolders);
    // Appends to files the full paths of the files in directory (not its
    // subfolders) whose names match the wild card, sorted by name.
    virtual void collectFilePathsInDirectory(OdStringArray& files, const OdString& directory,
                                             const OdString& wildcard = OdString(L"*"));
    // The kit shows no dialogs: answers empty, as if no file was chosen. A
    // host with file dialogs overrides it.
    virtual OdString fileDialog(int flags, const OdString& dialogCaption = OdString::kEmpty,
                                const OdString& defExt = OdString::kEmpty,
                                const OdString& defFilename = OdString::kEmpty,
                                const OdString& filter = OdString::kEmpty);
    // The temporary folder, ending in a separator.
    virtual OdString getTempPath();

    // Multi-threading mode bits (0: single-threaded, the default) and how
    // many threads the kit may use for a mode: one for 0, else the number of
    // processors.
    virtual short getMtMode() const;
    virtual int numThreads(int mtMode);

    // The kit's meter, owned by these services: the same one every time.
    // releaseProgressMeter stops the meter it is given and never deletes it.
    virtual OdDbHostAppProgressMeter* newProgressMeter();
    virtual void releaseProgressMeter(OdDbHostAppProgressMeter* pMeter);

    // What a caller of gsBitmapDevice asks for: an accelerated (OpenGL)
    // device, and whether, asking for one, it wants no device at all (the
    // caller renders by itself then).
    enum GsBitmapDeviceFlags
    {
        kGsAcceleratedDevice = 2,
        kGsNoDevice = 4,
    };
    // The device the kit renders with off screen (thumbnails, exports).
    // With kGsAcceleratedDevice: none when kGsNoDevice is set too, else
    // the device of the first OpenGL module that loads ("WinOpenGL.txv",
    // then "OdQtOpenGL.txv"). Otherwise, or when none loads, the off-screen
    // device of "WinBitmap.txv". Modules load silently; null when none
    // gives a device. Needs the kit started.
    virtual OdGsDevicePtr gsBitmapDevice(OdRxObject* pViewObject, OdDbBaseDatabase* pDb,
                                         OdUInt32 flags);

    // The password of an encrypted drawing. The kit cannot ask anybody:
    // false, password unchanged.
    virtual bool getPassword(const OdString& drawingName, bool isXref, OdString& password);

private:
    std::vector<OdString> m_supportFolders;
    std::unique_ptr<OdDbHostAppProgressMeter> m_pProgressMeter;
};

using OdDbBaseHostAppServicesPtr = OdSmartPtr<OdDbBaseHostAppServices>;
