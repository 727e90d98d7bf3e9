#pragma once

#include <kit/TqExport.h>

#include "sysvars/TqSysVariable.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqString.h>

#include <kit/OdDbHostAppServices.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdHatchPatternManager.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdString.h>

#include <QLocale>

#include <functional>
#include <map>

class CTqTypedSettings;

// The program's answers to the drawing kit's host calls: the product it runs
// in, drawing passwords and check reports through the services hub, and the
// program-wide variables the kit start reads. Warnings and message texts keep
// the kit's way, which reaches the program's kit system services; the kit's
// progress meter serves.
// TODO(status bar): a status-bar progress meter that shows progress.
// The hub creates the one instance at kit start as a reference-counted object
// (OdRxObjectImpl<CTqHostAppServicesImpl>::createObject) and holds its only
// reference until kit stop.
//
// Every application-wide variable has one member here holding its value (a
// variable object of the variable table's id and type), with its typed
// accessors, all generated from the variable table: first the variables the
// kit's host services declare, then the program's own. The constructor gives
// each its default through SetVariablesDefault. A generated setter checks
// its value by the variable's rule and hands it to the framework's set_impl,
// the one road of every change (announced, recorded for undo in the active
// drawing, stored); a kit-declared variable's accepted value is copied into
// the kit's own field too, so the kit reads what the program holds. LANGUAGE,
// LOGFILEPATH, SAVEFILEPATH and XLOADPATH live in the file-location
// variables, so that the file locations and the kit read the value the
// command line sets, and keep hand-written accessors. The environment
// variables (TqHostAppServicesImplEnvironment.h) have members, but their
// hooks compute every read.
class TQ_EXPORT CTqHostAppServicesImpl : public CTqHostAppServices
{
public:
    CTqHostAppServicesImpl();
    ~CTqHostAppServicesImpl() override;

    CTqHostAppServicesImpl(const CTqHostAppServicesImpl&) = delete;
    CTqHostAppServicesImpl& operator=(const CTqHostAppServicesImpl&) = delete;

    // The product name of the program's resources (the kit's own while no
    // resources are registered).
    OdString program() override;
    OdString product() override;
    // The organisation name of the program's resources.
    OdString companyName() override;

    // The hub's file search with reporting on; empty while no hub is
    // registered.
    OdString findFile(const OdString& fileName, OdDbBaseDatabase* pDb = nullptr,
                      FindFileHint hint = kDefault) override;

    // Fonts. A font resolved or substituted once keeps its file for the
    // run (the font map, by upper-case name; an empty file records that the
    // font has none), so the user is asked about a missing font only once.
    // FONTALT.
    OdString getAlternateFontName() const override;
    // The file found for FONTMAP as a font-map file; empty when FONTMAP is
    // empty or nothing is found.
    OdString getFontMapFileName() const override;
    // The bare file name of the font file to load for the font, found in
    // the search folders (".shx" added for SHX, shape and big fonts named
    // without extension); empty for a TrueType font, which the kit looks up
    // by its face, and for a font not found.
    OdString getPreferableFont(const OdString& fontName, OdFontType fontType) override;
    // The font to use for a missing one: the mapped one, else none for a
    // known TrueType family and for "gdt", else the type's alternate font
    // (FONTALT, SHAPEALT, BIGFONTALT) when it is found and valid. A font
    // with no usable substitute is recorded without a file.
    OdString getSubstituteFont(const OdString& fontName, OdFontType fontType) override;
    // The font map's file for the name; otherwise, with bTryKit, the kit's
    // own preferable font as TrueType, SHX, then big font (not stored).
    bool getMappedFont(const OdString& fontName, OdString& mapped, bool bTryKit);
    // Records file for the name and tells the user of a real substitution.
    OdString mapFontFile(const OdString& fontName, const OdString& file);
    // CTqUtils::ValidateFontType, remembered per type and path.
    int ValidateFontTypeCached(OdFontType fontType, const OdString& path);

    struct FontTypeKey
    {
        int type;
        CTqString path;
        bool operator<(const FontTypeKey& other) const
        {
            return type != other.type ? type < other.type : path < other.path;
        }
    };

    // Reads a drawing by its file's extension: DWG, DWT, DWS and DXF through
    // the kit's reader, DWF, SHP, COLLADA and the native format through the
    // import service. Records the file's type, version, read-only state and
    // lock in the drawing's file record, turns every failure into one
    // message, and offers a recovery when the preferences allow it. Null
    // when no drawing came.
    OdDbDatabasePtr readFile(OdStreamBuf* pStreamBuf, bool allowCPConversion = false,
                             bool partialLoad = false,
                             const OdString& password = OdString()) override;
    using CTqHostAppServices::readFile;
    // The explicit recovery, by the file's suffix; null, without message,
    // when nothing could be recovered.
    OdDbDatabasePtr recoverFile(OdStreamBuf* pStreamBuf, OdDbAuditInfo* pAuditInfo = nullptr,
                                const OdString& password = OdString()) override;

    // The repairs after a read that later code relies on.
    // Every single-line text and every attribute of a block reference, in
    // every block that is not anonymous, makes its points agree with its
    // alignment (after a DXF read, where files may carry only one of them).
    // Only texts are opened, and only those that change are opened for
    // write: the other entities the read left to build stay unbuilt.
    void AdjustTexts(OdDbDatabase* pDb);
    // Whether every layout of the drawing has a name of its own; changes
    // nothing.
    bool CheckLayoutNames(OdDbDatabase* pDb);
    // Model space current: the one "*ACTIVE" viewport record (letter case
    // ignored) covers the whole window again, drawn in 2D, when its corners
    // say otherwise. A sheet current: its first floating viewport is zoomed
    // to the model extents, when the drawing records them.
    void CheckViewports(OdDbDatabase* pDb);
    // A drawing without a current table style (CTABLESTYLE empty or naming
    // no style of the table-style dictionary) gets "Standard": the one the
    // dictionary holds, or a new one with the drawing's defaults. Leaves no
    // undo record.
    void AdjustTableStyle(OdDbDatabase* pDb);

    // The hub's answer, unchanged; false while no hub is registered.
    bool getPassword(const OdString& drawingName, bool isXref, OdString& password) override;

    // The kit's graphics modules first; when none gives a device, the
    // hub's own off-screen drawing device (none while no hub is
    // registered). No device only when the flags ask for none.
    OdGsDevicePtr gsBitmapDevice(OdRxObject* pViewObject, OdDbBaseDatabase* pDb,
                                 OdUInt32 flags) override;

    // The hub reports the line, whatever the level; dropped while no hub is
    // registered.
    void auditPrintReport(OdAuditInfo* pAuditInfo, const OdString& line,
                          int printDest) override;

    // The accessors that only read and store their member.
#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors, ...) \
    TQ_HOST_ACCESSORS_##accessors(NAME, type)
#define TQ_HOST_ACCESSORS_generated(NAME, type) \
    type get##NAME() const override;             \
    void set##NAME(type value) override;
#define TQ_HOST_ACCESSORS_elsewhere(NAME, type)
#include <TqHostAppVariables.inc>
#undef TQ_HOST_ACCESSORS_generated
#undef TQ_HOST_ACCESSORS_elsewhere

    int getLANGUAGE() const override;
    void setLANGUAGE(int language) override;
    // The log, autosave and external-reference temporary folders, kept in
    // the file-location variables, where the file locations, the log file
    // and the autosave read them. A change takes the generic road (a value
    // equal to the stored one passes silently; announced, recorded for undo
    // in the active drawing). LOGFILEPATH and SAVEFILEPATH must name an
    // existing folder (CTqFileLocationVariables::IsDirExists; an empty text
    // names the working folder), else OdError_InvalidSysvarValue with the
    // name; XLOADPATH takes any text.
    OdString getLOGFILEPATH() const override;
    void setLOGFILEPATH(OdString value) override;
    OdString getSAVEFILEPATH() const override;
    void setSAVEFILEPATH(OdString value) override;
    OdString getXLOADPATH() const override;
    void setXLOADPATH(OdString value) override;

    // The kit-declared variables: overrides of the kit's accessors (and of
    // the kernel's for the two whose kit accessors are plain).
#define TQ_SYSVAR_kit(id, NAME, text, code, type, ...) \
    type get##NAME() const override;                  \
    void set##NAME(type value) override;
#include <TqSysVarTable.inc>

    void SetVariablesDefault() override;

    // A name of the variable table (in any case) is allowed, whatever the
    // input mode; any other name, an alias included, is not. The other three
    // answers are the name itself. None consults the alias maps below.
    bool isSysVarAllowed(const CTqString& name, InputMode mode) const override;
    CTqString getRawName(const CTqString& name) const override;
    CTqString getKvName(const CTqString& name) const override;
    CTqString translateAlias(const CTqString& name) const override;

    // The profile's group "variables", one key per variable, as the
    // persistence column of the variable table says. A load reads the
    // program's own variables straight into their members (no check, event
    // or undo) and resets the read-only ones to their defaults; it hands each
    // kit-declared variable's stored text, converted, to the variable's
    // setter. A value such a setter refuses does not end the load: the
    // variable takes its default, one line names it, and the load goes on,
    // so that a profile is never left half loaded. On a first run (the key
    // "firstrun", removed here) the drawing template follows the system's
    // measurement system. Settings of any other class than CTqTypedSettings,
    // or none, are left alone.
    void LoadVariables(CTqSettings* pSettings) override;
    // Writes every saved variable; read-only and load-only ones, and every
    // other key of the group, keep what the settings hold.
    void SaveVariables(CTqSettings* pSettings) override;

    // Where a first run learns the measurement system that picks the
    // drawing template: the system locale's, unless a test set a source. An
    // empty function restores the locale's.
    using MeasurementSystemSource = std::function<QLocale::MeasurementSystem()>;
    static void SetMeasurementSystemSource(MeasurementSystemSource source);

    // Reads the signed, enciphered variable dictionary "KvCommandVarsDict.xml"
    // of the application's folder into the alias dictionary: every element
    // CommandVar with a name and a mappedName gives mapped name -> name and
    // name -> name, upper case; an entry already present stays. False, with
    // the maps unchanged, when the file is missing or unreadable, its
    // signature does not hold or it cannot be deciphered; false, with the
    // alias dictionary emptied, when the XML inside is malformed. Reports
    // nothing itself: nothing in the program depends on the dictionary.
    bool loadSysVarAliases();
    // Adds the pair (name, mappedName), upper case, to both name maps; a name
    // NOOP goes only into the map by mapped name. An entry already present
    // stays.
    void addSysVarAlias(const CTqString& name, const CTqString& mappedName);

    // The three alias maps, read-only, for whoever inspects them.
    using AliasMap = std::map<CTqString, CTqString>;
    const AliasMap& nameByMappedName() const { return m_nameByMappedName; }
    const AliasMap& mappedNameByName() const { return m_mappedNameByName; }
    const AliasMap& aliasDictionary() const { return m_aliasDictionary; }

    // Every database the kit makes for the program is the program's
    // database class.
    OdRxClass* databaseClass() const override;
    // The kit's new database; with default contents, its per-drawing
    // variables start from their defaults for the unit system asked for.
    OdDbDatabasePtr createDatabase(bool createDefault = true,
                                   OdDb::MeasurementValue measurement = OdDb::kEnglish) override;

    // Does nothing: the services need no second step after construction.
    void init() {}

    // The hatch pattern manager made at construction, bound to these
    // services.
    OdHatchPatternManager* patternManager() override;

    // A new drawing's undo controller: with DEBUGMODE bit 0x80000 the
    // unlimited one with permanent undo switched on, otherwise the limited
    // one with it off; made through their registered classes. Services
    // started without the program's documents (no such class registered)
    // give the kit's own controller.
    static constexpr int kDebugModePermanentUndo = 0x80000;
    OdDbUndoControllerPtr newUndoController() override;

    // The kit's errors on their way to the user. A drawing with objects of
    // the earlier architectural products (code 447 from "AecBase") gets one
    // plain explanation, and only for the first kind of that report; every
    // other error passes its description on as a warning.
    void warning(const OdError& error) override;
    using CTqHostAppServices::warning;

    // The previews of drawings are read again whenever a drawing file
    // changes, so there is no cache of old previews to drop.
    void resetThumbnailDiskCache() {}

private:
    // One variable's part of a profile load or save (T its value type).
    // Load assigns the member the stored value, or the default when
    // bUseDefault is set or nothing is stored. LoadODA calls the setter
    // with the stored text's conversion, or the default, and survives its
    // refusal (see LoadVariables). SaveODA writes integer kinds in their own
    // type and everything else as the kernel's text of the value.
    template <typename T>
    void Load(bool bUseDefault, T& member, const CTqString& name, CTqTypedSettings& settings,
              const T& defaultValue);
    template <typename T>
    void LoadODA(const CTqString& name, CTqTypedSettings& settings,
                 T (*convert)(const CTqString&), void (CTqHostAppServices::*set)(T),
                 const T& defaultValue);
    template <typename T>
    void Save(const CTqString& name, CTqTypedSettings& settings, const T& value);
    template <typename T>
    void SaveODA(const CTqString& name, CTqTypedSettings& settings,
                 T (CTqHostAppServices::*get)() const);
    // The key a variable is saved under: its mapped name, or the name
    // itself where the mapping says NoOp.
    CTqString SaveKey(const CTqString& name) const;
    // Whether the settings carry the first-run marker; removes it.
    bool firstRun(CTqTypedSettings* pSettings);
    // ZVTEMPLATE by the measurement system: the imperial template for US
    // units, the metric one otherwise, each overridable by the open/save
    // preferences.
    void ChooseZVTEMPLATE(CTqTypedSettings* pSettings);

#define TQ_SYSVAR_kit(id, NAME, text, code, type, ...) \
    OdStaticRxObject<CTqSysVariable<id, type>> m_##NAME;
#include <TqSysVarTable.inc>

#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors, ...) \
    TQ_HOST_MEMBER_##accessors(id, NAME, type)
#define TQ_HOST_MEMBER_generated(id, NAME, type) \
    OdStaticRxObject<CTqSysVariable<id, type>> m_##NAME;
#define TQ_HOST_MEMBER_elsewhere(id, NAME, type)
#include <TqHostAppVariables.inc>
#undef TQ_HOST_MEMBER_generated
#undef TQ_HOST_MEMBER_elsewhere

    OdSmartPtr<OdHatchPatternManager> m_patternManager;

    // Neither map has a lock: the kit asks for fonts on the GUI thread.
    std::map<CTqString, CTqString> m_fontMap;   // upper-case font name -> file
    std::map<FontTypeKey, int> m_fontChecks;    // ValidateFontType results

    AliasMap m_nameByMappedName;   // mapped name -> variable name or NOOP
    AliasMap m_mappedNameByName;   // variable name (never NOOP) -> mapped name
    AliasMap m_aliasDictionary;    // mapped name and every variable name -> variable name
};
