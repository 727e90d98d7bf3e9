#include "OdDbHostAppServices.h"

#include "OdDbDxfReader.h"
#include "OdDbMemoryUndoController.h"
#include "OdDbXRefMan.h"
#include "OdFileBuf.h"
#include "OdRxObjectImpl.h"

#include "OdError.h"
#include "OdHatchPatternManager.h"
#include "OdRxClass.h"
#include "OdRxClassMacros.h"

#include <QFileInfo>

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbHostAppServices, OdDbBaseHostAppServices)

namespace {

OdString bareFileName(const OdString& path)
{
    return OdString(QFileInfo(path.toQString()).fileName());
}

} // namespace

OdString OdDbHostAppServices::getAlternateFontName() const
{
    return getFONTALT();
}

OdString OdDbHostAppServices::getFontMapFileName() const
{
    return OdString();
}

OdString OdDbHostAppServices::getPreferableFont(const OdString& fontName, OdFontType fontType)
{
    if (fontName.isEmpty() || fontType == kFontTypeTrueType)
        return OdString();
    const FindFileHint hint = fontType == kFontTypeShape ? kCompiledShapeFile : kFontFile;
    const OdString found = findFile(bareFileName(fontName), nullptr, hint);
    return found.isEmpty() ? OdString() : bareFileName(found);
}

OdString OdDbHostAppServices::getSubstituteFont(const OdString& /*fontName*/,
                                                OdFontType fontType)
{
    if (fontType != kFontTypeShx && fontType != kFontTypeTrueType)
        return OdString();
    const OdString alternate = getAlternateFontName();
    if (alternate.isEmpty())
        return OdString();
    const OdString found = findFile(alternate, nullptr, kFontFile);
    return found.isEmpty() ? OdString() : bareFileName(found);
}

short OdDbHostAppServices::getMtMode() const
{
    return m_varMtMode;
}

void OdDbHostAppServices::setMtMode(short mode)
{
    m_varMtMode = mode;
}

OdRxClass* OdDbHostAppServices::databaseClass() const
{
    return OdDbDatabase::desc();
}

OdDbDatabasePtr OdDbHostAppServices::createDatabase(bool createDefault,
                                                    OdDb::MeasurementValue measurement)
{
    OdRxClass* pClass = databaseClass();
    if (!pClass)
        throw OdError(eNotRegistered, OdString(L"OdDbDatabase"));
    const OdRxObjectPtr pObject = pClass->create();
    // A host naming a class that makes something else is a broken set-up,
    // not a database to carry on with.
    if (pObject.isNull() || !pObject->isKindOf(OdDbDatabase::desc()))
        throw OdError_NotThatKindOfClass(pClass->name(), OdString(L"OdDbDatabase"));
    OdDbDatabasePtr pDb = OdDbDatabase::cast(pObject.get());
    pDb->setAppServices(this);
    if (createDefault)
        pDb->initialize(measurement);
    return pDb;
}

OdDbUndoControllerPtr OdDbHostAppServices::newUndoController()
{
    return OdRxObjectImpl<OdDbMemoryUndoController, OdDbUndoController>::createObject();
}

OdHatchPatternManager* OdDbHostAppServices::patternManager()
{
    return nullptr;
}

#define ODDB_HOST_ACCESSORS(type, NAME, kitDefault)             \
    type OdDbHostAppServices::get##NAME() const { return m_var##NAME; } \
    void OdDbHostAppServices::set##NAME(type value) { m_var##NAME = value; }
ODDB_HOST_VARIABLES(ODDB_HOST_ACCESSORS)
#undef ODDB_HOST_ACCESSORS

OdDbDatabasePtr OdDbHostAppServices::readFile(const OdString& fileName, bool allowCPConversion,
                                              bool partialLoad, Oda::FileShareMode shareMode,
                                              const OdString& password)
{
    const OdFileBufPtr pFile = OdRxObjectImpl<OdFileBuf>::createObject();
    if (!pFile->open(fileName, Oda::kFileRead, shareMode, Oda::kOpenExisting))
        throw OdError(eCantOpenFile, OdString(L"cannot open ") + fileName);
    return readFile(pFile.get(), allowCPConversion, partialLoad, password);
}

OdDbDatabasePtr OdDbHostAppServices::readFile(OdStreamBuf* pStreamBuf, bool allowCPConversion,
                                              bool partialLoad, const OdString& password)
{
    static_cast<void>(allowCPConversion);
    static_cast<void>(partialLoad);
    static_cast<void>(password);
    OdDbDatabasePtr pDb = OdDbDxfReader::read(this, pStreamBuf, false, nullptr);
    if (pDb.isNull())
        return pDb;
    // A drawing is read with the references it shows; loading them is no
    // change of it.
    const bool bModified = pDb->isModified();
    OdDbXRefMan::loadShownReferences(pDb.get());
    if (!bModified)
        pDb->setModified(false);
    return pDb;
}

OdDbDatabasePtr OdDbHostAppServices::recoverFile(OdStreamBuf* pStreamBuf, OdDbAuditInfo* pAuditInfo,
                                                 const OdString& password)
{
    static_cast<void>(password);
    return OdDbDxfReader::read(this, pStreamBuf, true, pAuditInfo);
}
