#pragma once

#include "TqExport.h"

#include "OdDbBaseHostAppServices.h"
#include "OdDbDatabase.h"
#include "OdDbHostAppVariables.h"
#include "OdDbLayoutManager.h"
#include "OdDbPlotSettingsValidator.h"
#include "OdDbUndoController.h"
#include "OdDbTypes.h"
#include "OdaFileModes.h"

class OdDbAuditInfo;
class OdHatchPatternManager;
class OdRxClass;
class OdStreamBuf;

// The drawing side of the host services: font choices and the program-wide
// variables the kit declares itself. Each variable is a field here with a
// virtual get<NAME>/set<NAME> pair; a host that keeps the variable its own
// way overrides the pair and mirrors accepted values into the field through
// the base setter. VerticalApplicationsMode and PersistentUndoMode have
// plain accessors of the field only.
class TQ_EXPORT OdDbHostAppServices : public OdDbBaseHostAppServices
{
    ODRX_DECLARE_MEMBERS(OdDbHostAppServices);

public:
    // FONTALT: the font used for a font that cannot be found.
    virtual OdString getAlternateFontName() const;
    // The kit has no font map of its own: empty.
    virtual OdString getFontMapFileName() const;
    // The file of a font the kit is about to load: the font's name (with
    // ".shx" for an SHX, shape or big font named without extension) when
    // findFile finds it, as a bare file name; empty for a TrueType font,
    // which the kit looks up by its face, and for a font not found.
    virtual OdString getPreferableFont(const OdString& fontName, OdFontType fontType);
    // The font to use for a font that cannot be found: the alternate font
    // (FONTALT) for SHX and TrueType fonts when findFile finds it; empty
    // otherwise.
    virtual OdString getSubstituteFont(const OdString& fontName, OdFontType fontType);

    // The class of every database createDatabase makes: OdDbDatabase here;
    // a host names its own subclass.
    virtual OdRxClass* databaseClass() const;
    // A new database of databaseClass(), with these services as its host;
    // with createDefault its default contents for the unit system
    // (OdDbDatabase::initialize). OdError(eNotThatKindOfClass) when the
    // class makes no database.
    virtual OdDbDatabasePtr createDatabase(bool createDefault = true,
                                           OdDb::MeasurementValue measurement = OdDb::kEnglish);

    // A drawing read from a DXF file (ASCII or binary, told by the
    // content), made through createDatabase(false); see OdDbDxfReader. The
    // file name form opens the file (OdError(eCantOpenFile) when it
    // cannot) and reads the stream. Files of other formats (DWG ...) throw
    // OdError(eUnsupportedFileFormat) naming the format; a damaged DXF
    // file OdError(eInvalidDrawing) naming the line that fails. The
    // code-page switch, partial load and password are accepted and not
    // used: DXF files of the versions read are UTF-8 and not encrypted.
    virtual OdDbDatabasePtr readFile(const OdString& fileName, bool allowCPConversion = false,
                                     bool partialLoad = false,
                                     Oda::FileShareMode shareMode = Oda::kShareDenyWrite,
                                     const OdString& password = OdString());
    virtual OdDbDatabasePtr readFile(OdStreamBuf* pStreamBuf, bool allowCPConversion = false,
                                     bool partialLoad = false,
                                     const OdString& password = OdString());
    // Reads a damaged DXF file as far as it can: a cut tail, groups that
    // are no numbers and objects that cannot be placed are left out, each
    // reported to pAuditInfo (when given). Other formats are refused as by
    // readFile.
    virtual OdDbDatabasePtr recoverFile(OdStreamBuf* pStreamBuf, OdDbAuditInfo* pAuditInfo = nullptr,
                                        const OdString& password = OdString());

    // The store of a database's undo steps, asked for once by each
    // database when it first files a step. The kit's own keeps every step
    // in memory; a host gives its own controller.
    virtual OdDbUndoControllerPtr newUndoController();

    // The kit's hatch patterns, bound to these services; null until a
    // host creates one.
    virtual OdHatchPatternManager* patternManager();

    // The layout manager of the drawings of these services: its reactors
    // hear of the layouts added, made current, renamed and removed.
    OdDbLayoutManager* layoutManager() { return &m_layoutManager; }
    // Changes layouts' print settings for the drawings of these services.
    virtual OdDbPlotSettingsValidator* plotSettingsValidator() { return &m_plotSettingsValidator; }

    // The kit-declared variables: a virtual get<NAME>/set<NAME> pair each
    // over a field of these services. A host that keeps a variable its own
    // way overrides the pair and mirrors accepted values into the field
    // through the base setter.
#define ODDB_HOST_ACCESSORS(type, NAME, kitDefault) \
    virtual type get##NAME() const;                  \
    virtual void set##NAME(type value);
    ODDB_HOST_VARIABLES(ODDB_HOST_ACCESSORS)
#undef ODDB_HOST_ACCESSORS

    // MtMode: the multi-threading mode bits.
    short getMtMode() const override;
    virtual void setMtMode(short mode);

    unsigned int getVerticalApplicationsMode() const { return m_varVerticalApplicationsMode; }
    void setVerticalApplicationsMode(unsigned int mode) { m_varVerticalApplicationsMode = mode; }
    bool getPersistentUndoMode() const { return m_varPersistentUndoMode; }
    void setPersistentUndoMode(bool bOn) { m_varPersistentUndoMode = bOn; }

protected:
    // The fields themselves, for a host that keeps its own copy of a value
    // and writes accepted values through to the kit's.
#define ODDB_HOST_FIELD(type, NAME, kitDefault) type m_var##NAME = kitDefault;
    ODDB_HOST_VARIABLES(ODDB_HOST_FIELD)
#undef ODDB_HOST_FIELD
    short m_varMtMode = 0;
    unsigned int m_varVerticalApplicationsMode = 0;
    bool m_varPersistentUndoMode = false;

private:
    OdDbLayoutManager m_layoutManager;
    OdDbPlotSettingsValidator m_plotSettingsValidator;
};

using OdDbHostAppServicesPtr = OdSmartPtr<OdDbHostAppServices>;
