#include "OdDbDatabase.h"

#include "OdDbDxfReader.h"
#include "OdDbDxfSource.h"
#include "OdDbDxfWriter.h"
#include "OdStreamBuf.h"

#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDictionary.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbEntity.h"
#include "OdDbHeaderVariables.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLayout.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbOwnedEntities.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbUCSTable.h"
#include "OdDbViewTable.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbMemoryUndoController.h"
#include "OdDbUndoFiler.h"
#include "OdMemoryStreamBuf.h"
#include "OdEditorImpl.h"
#include "TqDbExtension.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxDictionary.h"
#include "OdRxObjectImpl.h"
#include "OdStaticRxObject.h"
#include "OdSysVarInfo.h"
#include "OdTimeStamp.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

ODRX_DEFINE_MEMBERS(OdDbDatabase, OdRxObject)

namespace {

constexpr const OdChar* kModelLayoutName = L"Model";
constexpr const OdChar* kPaperLayoutNames[] = {L"Layout1", L"Layout2"};
constexpr const OdChar* kModelSpaceName = L"*Model_Space";
constexpr const OdChar* kPaperSpaceName = L"*Paper_Space";
constexpr const OdChar* kLayoutDictionaryKey = L"ACAD_LAYOUT";
constexpr const OdChar* kGroupDictionaryKey = L"ACAD_GROUP";

// Codes of the kit's undo records with the database's class. A header value
// records its position in the header list, so those codes come first.
constexpr OdInt16 kUndoCurrentLayout = 4000;
constexpr OdInt16 kUndoObjectAppended = 4001;
static_assert(OdDbHeader::kCount < static_cast<std::size_t>(kUndoCurrentLayout),
              "header positions are undo codes of their own");
static_assert(kUndoObjectAppended < OdDbDatabase::kFirstHostUndoCode,
              "the kit's codes stay below the host's");

// The options value every undo step is filed with, naming the layout of
// OdDbUndoFiler::toBytes; a step with another value is none of the kit's.
constexpr OdUInt32 kUndoStepFormat = 1;

OdSysVarInfoPtr findEntry(const OdString& name)
{
    OdRxDictionary* pVariables = odrxSysVarDictionary();
    if (!pVariables)
        throw OdError(eKeyNotFound, name);
    const OdRxObjectPtr pObject = pVariables->getAt(name);
    // Something other than an entry under the name is no variable either.
    const OdSysVarInfoPtr pEntry = OdSysVarInfo::cast(pObject.get());
    if (pEntry.isNull())
        throw OdError(eKeyNotFound, name);
    return pEntry;
}

OdResBufPtr copyOf(const OdResBuf& value)
{
    OdResBufPtr pCopy = OdResBuf::newRb(value.restype());
    pCopy->copyFrom(&value);
    return pCopy;
}

std::size_t headerIndex(const OdString& name)
{
    const int index = OdDbHeader::find(name);
    if (index < 0)
        throw OdError(eKeyNotFound, name);
    return static_cast<std::size_t>(index);
}

bool isIdKind(int restype)
{
    return OdDxfCode::isIdKind(OdDxfCode::_getType(restype));
}

bool isTextKind(int restype)
{
    switch (OdDxfCode::_getType(restype)) {
    case OdDxfCode::Name:
    case OdDxfCode::String:
    case OdDxfCode::LayerName:
        return true;
    default:
        return false;
    }
}

// The kind of a value's code. Header values travel under the kit's own
// value codes, answered here without walking the code table: every undone
// header change asks twice.
OdDxfCode::Type kindOf(int restype)
{
    switch (restype) {
    case OdResBuf::kRtInt16: return OdDxfCode::Integer16;
    case OdResBuf::kRtInt32: return OdDxfCode::Integer32;
    case OdResBuf::kRtDouble: return OdDxfCode::Double;
    case OdResBuf::kRtString: return OdDxfCode::String;
    case OdResBuf::kRtPoint2d:
    case OdResBuf::kRtPoint3d: return OdDxfCode::Point;
    default: return OdDxfCode::_getType(restype);
    }
}

// A result buffer's code and value, in the filer's primitives.
void writeValue(OdDbDwgFiler* pFiler, const OdResBuf& value, OdDbDatabase* pDb)
{
    const int restype = value.restype();
    pFiler->wrInt16(static_cast<OdInt16>(restype));
    const OdDxfCode::Type kind = kindOf(restype);
    if (OdDxfCode::isIdKind(kind)) {
        pFiler->wrSoftPointerId(value.getObjectId(pDb));
        return;
    }
    switch (kind) {
    case OdDxfCode::Unknown:
        return;
    case OdDxfCode::Name:
    case OdDxfCode::String:
    case OdDxfCode::LayerName:
        pFiler->wrString(value.getString());
        return;
    case OdDxfCode::Bool:
    case OdDxfCode::Integer8:
    case OdDxfCode::Integer16:
    case OdDxfCode::Integer32:
    case OdDxfCode::Integer64:
        pFiler->wrInt64(value.getInt64());
        return;
    case OdDxfCode::Double:
    case OdDxfCode::Angle:
        pFiler->wrDouble(value.getDouble());
        return;
    case OdDxfCode::Point:
        pFiler->wrPoint3d(value.getPoint3d());
        return;
    default:
        break;
    }
    OdString text;
    text.format(L"no undo record for a value of code %d", restype);
    throw OdError(eNotImplementedYet, text);
}

OdResBufPtr readValue(OdDbDwgFiler* pFiler)
{
    const int restype = pFiler->rdInt16();
    OdResBufPtr pValue = OdResBuf::newRb(restype);
    const OdDxfCode::Type kind = kindOf(restype);
    if (OdDxfCode::isIdKind(kind)) {
        pValue->setObjectId(pFiler->rdSoftPointerId());
        return pValue;
    }
    switch (kind) {
    case OdDxfCode::Unknown:
        break;
    case OdDxfCode::Name:
    case OdDxfCode::String:
    case OdDxfCode::LayerName:
        pValue->setString(pFiler->rdString());
        break;
    case OdDxfCode::Bool:
    case OdDxfCode::Integer8:
    case OdDxfCode::Integer16:
    case OdDxfCode::Integer32:
    case OdDxfCode::Integer64:
        pValue->setInt64(pFiler->rdInt64());
        break;
    case OdDxfCode::Double:
    case OdDxfCode::Angle:
        pValue->setDouble(pFiler->rdDouble());
        break;
    case OdDxfCode::Point:
        pValue->setPoint3d(pFiler->rdPoint3d());
        break;
    default:
        throw OdError(eInvalidUndoRecord, OdString(L"a value of a kind no record holds"));
    }
    return pValue;
}

} // namespace

OdDbDatabase::OdDbDatabase()
{
    // Filled here, not in initialize(): a subclass's constructor may already
    // read header values (MEASUREMENT) by name.
    m_header.reserve(OdDbHeader::kCount);
    for (std::size_t i = 0; i < OdDbHeader::kCount; ++i)
        m_header.push_back(OdDbHeader::defaultValue(i, OdDb::kEnglish));

    // Made directly, not through the registered class: a database is valid
    // while the kit is being set up too. Its making is no change to undo.
    m_bUndoBlocked = true;
    m_namedObjectsDictionaryId =
        addOdDbObject(OdRxObjectImpl<OdDbDictionary>::createObject().get());
    const OdDbObjectPtr tables[kTableCount] = {
        OdRxObjectImpl<OdDbBlockTable>::createObject(),
        OdRxObjectImpl<OdDbLayerTable>::createObject(),
        OdRxObjectImpl<OdDbLinetypeTable>::createObject(),
        OdRxObjectImpl<OdDbTextStyleTable>::createObject(),
        OdRxObjectImpl<OdDbViewTable>::createObject(),
        OdRxObjectImpl<OdDbViewportTable>::createObject(),
        OdRxObjectImpl<OdDbUCSTable>::createObject(),
        OdRxObjectImpl<OdDbRegAppTable>::createObject(),
        OdRxObjectImpl<OdDbDimStyleTable>::createObject(),
    };
    for (int i = 0; i < kTableCount; ++i)
        m_tableIds[i] = addOdDbObject(tables[i].get());
    m_bUndoBlocked = false;
    m_bModified = false;
}

OdDbDatabase::~OdDbDatabase()
{
    // An object someone still holds must not point at a database that is
    // gone.
    for (const OdDbHandleMap::Entry& entry : m_objects)
        entry.pObject->m_id = OdDbObjectId();
}

void OdDbDatabase::initialize(OdDb::MeasurementValue measurement)
{
    for (std::size_t i = 0; i < OdDbHeader::kCount; ++i)
        m_header[i] = OdDbHeader::defaultValue(i, measurement);

    OdTimeStamp now;
    now.getUniversalTime();
    // The user timer starts with the drawing.
    for (const OdChar* name : {L"TDUCREATE", L"TDUUPDATE", L"TDUSRTIMER"})
        m_header[headerIndex(name)]->setDouble(now.julianDate());

    // The defaults are what a drawing starts from, not a change to undo.
    const bool wasBlocked = m_bUndoBlocked;
    m_bUndoBlocked = true;
    try {
        addDefaultRecords();
    } catch (...) {
        m_bUndoBlocked = wasBlocked;
        throw;
    }
    m_bUndoBlocked = wasBlocked;
    m_bModified = false;
}

void OdDbDatabase::addDefaultRecords()
{
    const OdDbSymbolTablePtr pLinetypes = OdDbSymbolTable::cast(getLinetypeTableId().openObject().get());
    for (const OdChar* name : {L"ByBlock", L"ByLayer", L"Continuous"}) {
        if (pLinetypes->has(name))
            continue;
        const OdDbLinetypeTableRecordPtr pLinetype = OdDbLinetypeTableRecord::createObject();
        pLinetype->setName(name);
        if (OdString(name) == L"Continuous")
            pLinetype->setComments(L"Solid line");
        pLinetypes->add(pLinetype.get());
    }

    const OdDbSymbolTablePtr pLayers = OdDbSymbolTable::cast(getLayerTableId().openObject().get());
    if (!pLayers->has(L"0")) {
        const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
        pLayer->setName(L"0");
        pLayer->setLinetypeObjectId(getLinetypeContinuousId());
        pLayers->add(pLayer.get());
    }

    const OdDbSymbolTablePtr pStyles = OdDbSymbolTable::cast(getTextStyleTableId().openObject().get());
    if (!pStyles->has(L"Standard")) {
        const OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
        pStyle->setName(L"Standard");
        pStyle->setFileName(L"txt");
        pStyles->add(pStyle.get());
    }

    const OdDbSymbolTablePtr pApps = OdDbSymbolTable::cast(getRegAppTableId().openObject().get());
    if (!pApps->has(L"ACAD")) {
        const OdDbRegAppTableRecordPtr pApp = OdDbRegAppTableRecord::createObject();
        pApp->setName(L"ACAD");
        pApps->add(pApp.get());
    }

    const OdDbSymbolTablePtr pDimStyles = OdDbSymbolTable::cast(getDimStyleTableId().openObject().get());
    if (!pDimStyles->has(L"Standard")) {
        const OdDbDimStyleTableRecordPtr pDimStyle = OdDbDimStyleTableRecord::createObject();
        pDimStyle->setName(L"Standard");
        pDimStyles->add(pDimStyle.get());
    }

    const OdDbSymbolTablePtr pViewports = OdDbSymbolTable::cast(getViewportTableId().openObject().get());
    if (!pViewports->has(L"*Active")) {
        const OdDbViewportTableRecordPtr pViewport = OdDbViewportTableRecord::createObject();
        pViewport->setName(L"*Active");
        pViewports->add(pViewport.get());
    }

    getGroupDictionaryId(true);
    getLayoutDictionaryId(true);
    if (findLayoutNamed(kModelLayoutName).isNull()) {
        const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(getBlockTableId().openObject().get());
        OdDbObjectId modelSpaceId = pBlocks->getAt(kModelSpaceName);
        if (modelSpaceId.isNull()) {
            const OdDbBlockTableRecordPtr pModelSpace = OdDbBlockTableRecord::createObject();
            pModelSpace->setName(kModelSpaceName);
            modelSpaceId = pBlocks->add(pModelSpace.get());
        }
        addLayoutFor(kModelLayoutName, modelSpaceId);
    }
    for (const OdChar* name : kPaperLayoutNames) {
        if (findLayoutNamed(name).isNull())
            addLayout(name);
    }
    m_currentLayoutId = findLayoutNamed(kModelLayoutName);
    // A new drawing opens on its model layout, so that one is set up.
    setUpLayout(m_currentLayoutId);
}

OdDbObjectId OdDbDatabase::recordIn(Table table, const OdString& name) const
{
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(m_tableIds[table].openObject().get());
    return pTable.isNull() ? OdDbObjectId() : pTable->getAt(name);
}

OdDbObjectId OdDbDatabase::getModelSpaceId() const
{
    // Asked for every entity written: the record found last is taken while
    // it still is the model space (no record has been renamed since, it is
    // in the block table and not erased), without a search by name, and
    // looked at in place, without taking a reference.
    const std::uint64_t renames = OdDbSymbolTableRecord::renameCount();
    if (!m_modelSpaceId.isNull() && renames == m_nModelSpaceRenames) {
        const OdDbObject* pObject = builtObjectAt(m_modelSpaceId.getHandle());
        if (pObject && !pObject->isErased() && pObject->ownerId() == m_tableIds[kBlockTable])
            return m_modelSpaceId;
    }
    m_modelSpaceId = recordIn(kBlockTable, kModelSpaceName);
    m_nModelSpaceRenames = renames;
    return m_modelSpaceId;
}
OdDbObjectId OdDbDatabase::getPaperSpaceId() const { return recordIn(kBlockTable, kPaperSpaceName); }
OdDbObjectId OdDbDatabase::getLayerZeroId() const { return recordIn(kLayerTable, L"0"); }

OdDbObjectId OdDbDatabase::getLinetypeContinuousId() const
{
    return recordIn(kLinetypeTable, L"Continuous");
}

OdDbObjectId OdDbDatabase::getLinetypeByLayerId() const { return recordIn(kLinetypeTable, L"ByLayer"); }
OdDbObjectId OdDbDatabase::getLinetypeByBlockId() const { return recordIn(kLinetypeTable, L"ByBlock"); }

OdDbObjectId OdDbDatabase::getTextStyleStandardId() const
{
    return recordIn(kTextStyleTable, L"Standard");
}

OdDbObjectId OdDbDatabase::getRegAppAcadId() const { return recordIn(kRegAppTable, L"ACAD"); }
OdDbObjectId OdDbDatabase::getActiveViewportId() const { return recordIn(kViewportTable, L"*Active"); }

OdDbObjectId OdDbDatabase::getActiveLayoutBTRId() const
{
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(m_currentLayoutId.openObject().get());
    return pLayout.isNull() ? OdDbObjectId() : pLayout->getBlockTableRecordId();
}

OdDbObjectId OdDbDatabase::namedDictionary(const OdChar* key, bool create)
{
    const OdDbDictionaryPtr pRoot =
        OdDbDictionary::cast(m_namedObjectsDictionaryId.openObject().get());
    if (pRoot.isNull())
        return OdDbObjectId();
    OdDbObjectId id = pRoot->getAt(key);
    if (!id.isNull() && !id.isErased())
        return id;
    if (!create)
        return OdDbObjectId();
    return pRoot->setAt(key, OdRxObjectImpl<OdDbDictionary>::createObject().get());
}

OdDbObjectId OdDbDatabase::getGroupDictionaryId(bool createIfNotFound)
{
    return namedDictionary(kGroupDictionaryKey, createIfNotFound);
}

OdResBufPtr OdDbDatabase::getSysVar(const OdString& name) const
{
    const OdSysVarInfoPtr pEntry = findEntry(name);
    if (!pEntry->m_getFn)
        throw OdError(eNotApplicable, name);
    OdResBufPtr pValue = pEntry->m_getFn(this);
    if (pEntry->m_mapTypeFn && pValue)
        pEntry->m_mapTypeFn(const_cast<OdDbDatabase*>(this), pValue.get(), 0);
    return pValue;
}

void OdDbDatabase::setSysVar(const OdString& name, const OdResBuf* pValue)
{
    const OdSysVarInfoPtr pEntry = findEntry(name);
    if (!pEntry->m_setFn)
        throw OdError(eNotApplicable, name);
    if (!pValue)
        throw OdError(eInvalidInput, name);
    if (!pEntry->m_mapTypeFn) {
        pEntry->m_setFn(this, pValue);
        return;
    }
    const OdResBufPtr pMapped = copyOf(*pValue);
    pEntry->m_mapTypeFn(this, pMapped.get(), 1);
    pEntry->m_setFn(this, pMapped.get());
}

OdResBufPtr OdDbDatabase::headerValue(const OdString& name) const
{
    return copyOf(*m_header[headerIndex(name)]);
}

void OdDbDatabase::setHeaderValue(const OdString& name, const OdResBuf* pValue)
{
    const std::size_t index = headerIndex(name);
    const OdDbHeader::Variable& row = OdDbHeader::kVariables[index];
    const OdResBufPtr pConverted = OdDbHeader::convertValue(row.code, pValue);
    if (pConverted.isNull())
        throw OdError(eInvalidInput, OdString(row.name));
    if (*pConverted == *m_header[index])
        return;
    fireHeaderSysVarWillChange(row.name);
    assertWriteEnabled(false, true);
    if (OdDbDwgFiler* pFiler = undoFiler()) {
        pFiler->wrClass(OdDbDatabase::desc());
        pFiler->wrInt16(static_cast<OdInt16>(index));
        writeValue(pFiler, *m_header[index], this);
    }
    m_header[index] = pConverted;
    fireHeaderSysVarChanged(row.name);
}

void OdDbDatabase::updateExt(bool)
{
    updateSpaceExt(getModelSpaceId(), L"EXTMIN", L"EXTMAX");
    updateSpaceExt(getPaperSpaceId(), L"PEXTMIN", L"PEXTMAX");
}

void OdDbDatabase::updateSpaceExt(const OdDbObjectId& spaceId, const OdChar* minName, const OdChar* maxName)
{
    // An invalid box holds the no-extents values.
    OdGeExtents3d box;
    const OdDbBlockTableRecordPtr pSpace = OdDbBlockTableRecord::cast(spaceId.openObject().get());
    if (!pSpace.isNull())
        pSpace->geomExtentsBestFit(box);
    // Straight into the header: derived values, not an edit.
    const auto keep = [this](const OdChar* name, const OdGePoint3d& point) {
        const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtPoint3d);
        pValue->setPoint3d(point);
        m_header[headerIndex(name)] = pValue;
    };
    keep(minName, box.minPoint());
    keep(maxName, box.maxPoint());
}

bool OdDbDatabase::holdsExtents(const OdChar* minName, const OdChar* maxName) const
{
    return OdGeExtents3d(headerValue(minName)->getPoint3d(), headerValue(maxName)->getPoint3d())
        .isValidExtents();
}

bool OdDbDatabase::hasHeaderValue(const OdString& name) const
{
    return OdDbHeader::find(name) >= 0;
}

OdString OdDbDatabase::getFilename() const
{
    return m_fileName;
}

namespace {

// The file versions the kit reads and writes, newest first, by the name
// $ACADVER gives each.
struct FileVersionName
{
    OdDb::DwgVersion number;
    const OdChar* name;
};
constexpr FileVersionName kFileVersions[] = {
    {OdDb::kDHL_1032, L"AC1032"}, {OdDb::kDHL_1027, L"AC1027"}, {OdDb::kDHL_1024, L"AC1024"},
    {OdDb::kDHL_1021, L"AC1021"}, {OdDb::kDHL_1018, L"AC1018"}, {OdDb::kDHL_1015, L"AC1015"},
    {OdDb::kDHL_1009, L"AC1009"}};

OdDb::DwgVersion fileVersionNamed(const OdString& acadVersion)
{
    for (const FileVersionName& entry : kFileVersions) {
        if (acadVersion.iCompare(entry.name) == 0)
            return entry.number;
    }
    return OdDb::kDHL_Unknown;
}

} // namespace

OdDb::DwgVersion OdDbDatabase::originalFileVersion() const
{
    return m_pDxfSource ? fileVersionNamed(m_pDxfSource->version) : OdDb::kDHL_Unknown;
}

void OdDbDatabase::writeFile(OdStreamBuf* pStreamBuf, OdDb::SaveType fileType,
                             OdDb::DwgVersion fileVersion, bool saveThumbnailImage,
                             int dxfPrecision)
{
    static_cast<void>(saveThumbnailImage);
    if (!pStreamBuf)
        throw OdError(eInvalidInput, OdString(L"no stream to write the drawing to"));
    // A host that writes into a file of its own choosing (a temporary one,
    // say) names the drawing's real file through the hook, and may fire the
    // save events itself. A refusal names that file: the stream's is one
    // the user never chose.
    CTqDbExtension* pHook = GetTqDbExtension();
    const OdString actualName = pHook && !pHook->ActualWriteFileName().isEmpty()
                                    ? pHook->ActualWriteFileName()
                                    : pStreamBuf->fileName();
    if (fileType == OdDb::kDwg) {
        throw OdError(eUnsupportedFileFormat,
                      OdString(L"DWG files cannot be written: ") + actualName);
    }
    if (fileType != OdDb::kDxf && fileType != OdDb::kDxb) {
        OdString text;
        text.format(L"files of save type %d cannot be written: ", static_cast<int>(fileType));
        throw OdError(eUnsupportedFileFormat, text + actualName);
    }
    const FileVersionName* pVersion = nullptr;
    for (const FileVersionName& entry : kFileVersions) {
        if (fileVersion >= entry.number) {
            pVersion = &entry;
            break;
        }
    }
    if (!pVersion) {
        OdString text;
        text.format(L"DXF files of version %d cannot be written", static_cast<int>(fileVersion));
        throw OdError(eUnsupportedDwgVersion, text);
    }
    const OdEditorImplPtr pEditor =
        pHook && pHook->SuppressWriteFileEvents() ? OdEditorImplPtr() : odedEditor();
    if (!pEditor.isNull())
        pEditor->fire_beginSave(this, actualName);
    try {
        // A written file holds the extents of what it holds. A drawing
        // unchanged since it was read keeps the ones its file gave:
        // measuring opens every entity, which would build each one the
        // read left waiting. A space whose pair is no box is measured.
        const bool bChanged = isModified();
        if (bChanged || !holdsExtents(L"EXTMIN", L"EXTMAX"))
            updateSpaceExt(getModelSpaceId(), L"EXTMIN", L"EXTMAX");
        if (bChanged || !holdsExtents(L"PEXTMIN", L"PEXTMAX"))
            updateSpaceExt(getPaperSpaceId(), L"PEXTMIN", L"PEXTMAX");
        OdDbDxfWriter::write(pStreamBuf, this, fileType == OdDb::kDxb, pVersion->name,
                             dxfPrecision);
    } catch (...) {
        if (!pEditor.isNull())
            pEditor->fire_abortSave(this);
        throw;
    }
    if (!actualName.isEmpty()) {
        m_fileName = actualName;
        m_lastSavedAsVersion = pVersion->number;
    }
    if (!pEditor.isNull())
        pEditor->fire_saveComplete(this, actualName);
}

OdString OdDbDatabase::getMENUNAME() const
{
    return headerValue(L"MENUNAME")->getString();
}

void OdDbDatabase::setMENUNAME(const OdString& name)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
    pValue->setString(name);
    setHeaderValue(L"MENUNAME", pValue.get());
}

void OdDbDatabase::setInt16Header(const OdChar* name, OdInt16 value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(value);
    setHeaderValue(name, pValue.get());
}

OdDb::MeasurementValue OdDbDatabase::getMEASUREMENT() const
{
    return headerValue(L"MEASUREMENT")->getInt16() == OdDb::kMetric ? OdDb::kMetric
                                                                     : OdDb::kEnglish;
}

void OdDbDatabase::setMEASUREMENT(OdDb::MeasurementValue measurement)
{
    if (measurement != OdDb::kEnglish && measurement != OdDb::kMetric)
        throw OdError_InvalidSysvarValue(L"MEASUREMENT");
    setInt16Header(L"MEASUREMENT", static_cast<OdInt16>(measurement));
}

bool OdDbDatabase::getGRIDMODE() const
{
    return headerValue(L"GRIDMODE")->getBool();
}

void OdDbDatabase::setGRIDMODE(bool bOn)
{
    setInt16Header(L"GRIDMODE", bOn ? 1 : 0);
}

bool OdDbDatabase::getSNAPMODE() const
{
    return headerValue(L"SNAPMODE")->getBool();
}

void OdDbDatabase::setSNAPMODE(bool bOn)
{
    setInt16Header(L"SNAPMODE", bOn ? 1 : 0);
}

short OdDbDatabase::getCVPORT() const
{
    return headerValue(L"CVPORT")->getInt16();
}

void OdDbDatabase::setCVPORT(short number)
{
    setInt16Header(L"CVPORT", number);
}

bool OdDbDatabase::getUSRTIMER() const
{
    return headerValue(L"USRTIMER")->getBool();
}

void OdDbDatabase::setUSRTIMER(bool bOn)
{
    setInt16Header(L"USRTIMER", bOn ? 1 : 0);
}

namespace {

OdDbDate dateOf(const OdResBufPtr& pValue)
{
    OdDbDate date;
    date.setJulianDate(pValue->getDouble());
    return date;
}

OdGeVector3d vectorOf(const OdResBufPtr& pValue)
{
    return pValue->getPoint3d().asVector();
}

} // namespace

OdCodePageId OdDbDatabase::getDWGCODEPAGE() const
{
    return static_cast<OdCodePageId>(headerValue(L"DWGCODEPAGE")->getInt16());
}

OdDbDate OdDbDatabase::getTDUCREATE() const { return dateOf(headerValue(L"TDUCREATE")); }
OdDbDate OdDbDatabase::getTDUUPDATE() const { return dateOf(headerValue(L"TDUUPDATE")); }
OdDbDate OdDbDatabase::getTDINDWG() const { return dateOf(headerValue(L"TDINDWG")); }
OdDbDate OdDbDatabase::getTDUSRTIMER() const { return dateOf(headerValue(L"TDUSRTIMER")); }
bool OdDbDatabase::getPSTYLEMODE() const { return headerValue(L"PSTYLEMODE")->getBool(); }
OdGePoint3d OdDbDatabase::getPUCSORG() const { return headerValue(L"PUCSORG")->getPoint3d(); }
OdGeVector3d OdDbDatabase::getPUCSXDIR() const { return vectorOf(headerValue(L"PUCSXDIR")); }
OdGeVector3d OdDbDatabase::getPUCSYDIR() const { return vectorOf(headerValue(L"PUCSYDIR")); }
OdGePoint3d OdDbDatabase::getUCSORG() const { return headerValue(L"UCSORG")->getPoint3d(); }
OdGeVector3d OdDbDatabase::getUCSXDIR() const { return vectorOf(headerValue(L"UCSXDIR")); }
OdGeVector3d OdDbDatabase::getUCSYDIR() const { return vectorOf(headerValue(L"UCSYDIR")); }
OdGePoint2d OdDbDatabase::getPLIMMIN() const { return headerValue(L"PLIMMIN")->getPoint2d(); }
OdGePoint2d OdDbDatabase::getPLIMMAX() const { return headerValue(L"PLIMMAX")->getPoint2d(); }
bool OdDbDatabase::getTILEMODE() const { return headerValue(L"TILEMODE")->getBool(); }

void OdDbDatabase::setTILEMODE(bool bTiled)
{
    if (getTILEMODE() == bTiled)
        return;
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(
        (bTiled ? getModelSpaceId() : getPaperSpaceId()).openObject().get());
    if (pBlock.isNull() || pBlock->getLayoutId().isNull())
        throw OdError(eInvalidInput, OdString(L"TILEMODE"));
    setCurrentLayout(pBlock->getLayoutId());
    setInt16Header(L"TILEMODE", bTiled ? 1 : 0);
}

OdDbObjectId OdDbDatabase::getCLAYER() const
{
    return recordIn(kLayerTable, headerValue(L"CLAYER")->getString());
}

void OdDbDatabase::setCLAYER(const OdDbObjectId& layerId)
{
    const OdDbLayerTableRecordPtr pLayer =
        layerId.database() == this ? OdDbLayerTableRecord::cast(layerId.openObject().get())
                                   : OdDbLayerTableRecordPtr();
    if (pLayer.isNull() || pLayer->isErased() || pLayer->ownerId() != getLayerTableId())
        throw OdError(eInvalidInput, OdString(L"CLAYER"));
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
    pValue->setString(pLayer->getName());
    setHeaderValue(L"CLAYER", pValue.get());
}

OdDbObjectId OdDbDatabase::getLayoutDictionaryId(bool createIfNotFound)
{
    return namedDictionary(kLayoutDictionaryKey, createIfNotFound);
}

OdDbObjectId OdDbDatabase::findLayoutNamed(const OdString& name) const
{
    const OdDbDictionaryPtr pRoot =
        OdDbDictionary::cast(m_namedObjectsDictionaryId.openObject().get());
    const OdDbDictionaryPtr pLayouts = pRoot.isNull() ? OdDbDictionaryPtr()
                                                      : OdDbDictionary::cast(
                                                          pRoot->getAt(kLayoutDictionaryKey, OdDb::kForRead).get());
    if (pLayouts.isNull())
        return OdDbObjectId();
    const OdDbObjectId id = pLayouts->getAt(name);
    return OdDbLayout::cast(id.openObject().get()).isNull() ? OdDbObjectId() : id;
}

OdString OdDbDatabase::layoutName(const OdDbObjectId& layoutId) const
{
    if (layoutId.database() != this)
        return OdString();
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
    return pLayout.isNull() ? OdString() : pLayout->getLayoutName();
}

OdDbObjectId OdDbDatabase::currentLayoutId() const
{
    return m_currentLayoutId;
}

void OdDbDatabase::setCurrentLayout(const OdDbObjectId& layoutId)
{
    const bool isLayout = layoutId.database() == this
                          && !OdDbLayout::cast(layoutId.openObject().get()).isNull();
    if (!isLayout)
        throw OdError(eInvalidInput, OdString(L"CTAB"));
    if (layoutId == m_currentLayoutId)
        return;
    OdDbLayoutManager* pLayouts = m_pAppServices ? m_pAppServices->layoutManager() : nullptr;
    if (pLayouts && !m_currentLayoutId.isNull())
        pLayouts->fireLayoutToBeDeactivated(layoutName(m_currentLayoutId), m_currentLayoutId);
    if (pLayouts)
        pLayouts->fireLayoutToBeActivated(layoutName(layoutId), layoutId);
    fireHeaderSysVarWillChange(L"CTAB");
    assertWriteEnabled(false, true);
    if (OdDbDwgFiler* pFiler = undoFiler()) {
        pFiler->wrClass(OdDbDatabase::desc());
        pFiler->wrInt16(kUndoCurrentLayout);
        pFiler->wrSoftPointerId(m_currentLayoutId);
    }
    m_currentLayoutId = layoutId;
    setUpLayout(layoutId);
    fireHeaderSysVarChanged(L"CTAB");
    if (pLayouts)
        pLayouts->fireLayoutSwitched(layoutName(layoutId), layoutId);
}

void OdDbDatabase::setUpLayout(const OdDbObjectId& layoutId)
{
    const OdDbLayoutPtr pLayout =
        OdDbLayout::cast(layoutId.openObject(OdDb::kForWrite).get());
    if (pLayout.isNull())
        return;
    const OdGePoint3d low = pLayout->getEXTMIN();
    const OdGePoint3d high = pLayout->getEXTMAX();
    if (high.x >= low.x && high.y >= low.y && high.z >= low.z)
        return;
    // The layout's extents start as its limits: the whole sheet of paper
    // it was given, which is what a first look at it shows. Model space
    // has its own limits; every sheet shares the paper-space ones.
    const bool model = pLayout->getBlockTableRecordId() == getModelSpaceId();
    const OdGePoint2d a = headerValue(model ? L"LIMMIN" : L"PLIMMIN")->getPoint2d();
    const OdGePoint2d b = headerValue(model ? L"LIMMAX" : L"PLIMMAX")->getPoint2d();
    // Limits entered the wrong way round still make a box.
    pLayout->setEXTMIN(OdGePoint3d(std::min(a.x, b.x), std::min(a.y, b.y), 0.0));
    pLayout->setEXTMAX(OdGePoint3d(std::max(a.x, b.x), std::max(a.y, b.y), 0.0));
}

OdDbObjectId OdDbDatabase::addLayout(const OdString& name)
{
    if (name.isEmpty())
        throw OdError(eInvalidInput, OdString(L"a layout needs a name"));
    if (!findLayoutNamed(name).isNull())
        throw OdError(eInvalidInput, name);
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(getBlockTableId().openObject().get());
    if (pBlocks.isNull())
        throw OdError(eNoDatabase, OdString(L"the drawing has no block table"));
    OdString blockName = kPaperSpaceName;
    for (int number = 0; pBlocks->has(blockName); ++number)
        blockName.format(L"%ls%d", kPaperSpaceName, number);
    const OdDbBlockTableRecordPtr pPaperSpace = OdDbBlockTableRecord::createObject();
    pPaperSpace->setName(blockName);
    const OdDbObjectId layoutId = addLayoutFor(name, pBlocks->add(pPaperSpace.get()));
    if (m_pAppServices)
        m_pAppServices->layoutManager()->fireLayoutCreated(name, layoutId);
    return layoutId;
}

OdDbObjectId OdDbDatabase::addLayoutFor(const OdString& name, const OdDbObjectId& blockId)
{
    const OdDbDictionaryPtr pLayouts =
        OdDbDictionary::cast(getLayoutDictionaryId(true).openObject().get());
    OdInt16 tabOrder = 0;
    for (OdDbDictionaryIteratorPtr pIt = pLayouts->newIterator(); !pIt->done(); pIt->next()) {
        if (!OdDbLayout::cast(pIt->objectId().openObject().get()).isNull())
            ++tabOrder;
    }
    const OdDbLayoutPtr pLayout = OdDbLayout::createObject();
    pLayout->setLayoutName(name);
    pLayout->setTabOrder(tabOrder);
    pLayout->setBlockTableRecordId(blockId);
    const OdDbObjectId layoutId = pLayouts->setAt(name, pLayout.get());
    OdDbBlockTableRecord::cast(blockId.openObject().get())->setLayoutId(layoutId);
    return layoutId;
}

OdDbObjectId OdDbDatabase::newObjectId()
{
    if (m_nextHandle == 0 || m_nextHandle == ~OdUInt64(0))
        throw OdError(eOutOfMemory, OdString(L"no handle is left for a new object"));
    return OdDbObjectId(OdDbHandle(m_nextHandle++), this);
}

OdDbObjectId OdDbDatabase::addOdDbObject(OdDbObject* pObject, OdDbObjectId ownerId)
{
    if (!pObject)
        throw OdError(eInvalidInput, OdString(L"no object to add"));
    if (!pObject->objectId().isNull())
        throw OdError(eInvalidInput, OdString(L"the object is in a drawing already: ")
                                         + pObject->objectId().getHandle().ascii());
    const OdDbObjectId id = newObjectId();
    m_objects.insert(OdUInt64(id.getHandle()), pObject);
    pObject->m_id = id;
    pObject->m_ownerId = ownerId;
    assertWriteEnabled(false, true);
    if (OdDbDwgFiler* pFiler = undoFiler()) {
        pFiler->wrClass(OdDbDatabase::desc());
        pFiler->wrInt16(kUndoObjectAppended);
        pFiler->wrSoftPointerId(id);
        // Undoing the addition erases the object whatever it became, so its
        // changes in this group need no records of their own.
        pObject->m_nUndoGroupSerial = m_nUndoGroupSerial;
    }
    // A copy made outside the drawing brings copies of what it owns; they
    // join with it, so undoing this group takes them away too.
    if (OdDbOwnedEntities* pOwned = pObject->owned(); pOwned && !pOwned->held().empty())
        pOwned->appendHeld(OdDbEntity::cast(pObject).get());
    fireObjectAppended(pObject);
    return id;
}

void OdDbDatabase::beginAdopting(OdUInt64 nextHandle, std::size_t objectCount)
{
    m_bUndoBlocked = true;
    m_objects.clear();
    for (OdDbObjectId& id : m_tableIds)
        id = OdDbObjectId();
    m_namedObjectsDictionaryId = OdDbObjectId();
    m_currentLayoutId = OdDbObjectId();
    m_modelSpaceId = OdDbObjectId();
    m_nextHandle = nextHandle;
    m_pending = OdDbPendingObjects();
    m_objects.reserve(objectCount, nextHandle);
}

void OdDbDatabase::adoptObject(OdDbObject* pObject, OdUInt64 handle)
{
    pObject->m_id = OdDbObjectId(OdDbHandle(handle), this);
    // A pending object being built takes the place of its note.
    if (OdDbHandleMap::isPending(m_objects.lookup(handle)))
        m_objects.replace(handle, OdDbHandleMap::wordOf(pObject));
    else
        m_objects.insert(handle, pObject);
}

void OdDbDatabase::releaseAdopted(OdDbObject* pObject)
{
    const OdUInt64 handle = OdUInt64(pObject->m_id.getHandle());
    pObject->m_id = OdDbObjectId();
    m_objects.erase(handle);
}

void OdDbDatabase::endAdopting(OdUInt64 handSeed, std::shared_ptr<const OdDbDxfSource> pSource,
                               const OdString& fileName)
{
    if (handSeed > m_nextHandle)
        m_nextHandle = handSeed;
    for (const OdDbHandleMap::Entry& entry : m_objects)
        entry.pObject->m_bModified = false;
    m_bModified = false;
    m_bUndoBlocked = false;
    m_pDxfSource = std::move(pSource);
    m_fileName = fileName;
    m_lastSavedAsVersion = originalFileVersion();
    if (m_pDxfSource)
        completeHeaderRead(*m_pDxfSource);
}

namespace {

// The unit systems of the INSUNITS codes: 1 metric, 0 imperial, -1 none
// (unitless, or a code the drawing does not say a system by).
int unitSystemOf(int insunits)
{
    switch (insunits) {
    case 4: case 5: case 6: case 7: case 11: case 12: case 13: case 14: case 15: case 16:
    case 17:
        return 1;
    case 1: case 2: case 3: case 8: case 9: case 10: case 21:
        return 0;
    default:
        return -1;
    }
}

} // namespace

void OdDbDatabase::completeHeaderRead(const OdDbDxfSource& source)
{
    // The variables the file named; a file of an older version (or of a
    // program that writes few) lacks many.
    std::vector<bool> named(OdDbHeader::kCount, false);
    int insunits = 0;
    const OdDbDxfGroups& groups = source.groups;
    for (std::size_t i = source.header.begin; i < source.header.end; ++i) {
        if (groups.code(i) != 9)
            continue;
        const std::string_view name = groups.value(i);
        if (name.size() < 2)
            continue;
        if (name == "$INSUNITS" && i + 1 < source.header.end) {
            const std::string_view text = groups.value(i + 1);
            std::from_chars(text.data(), text.data() + text.size(), insunits);
        }
        const int row = OdDbHeader::find(OdString::fromUtf8(std::string(name.substr(1))));
        if (row >= 0)
            named[static_cast<std::size_t>(row)] = true;
    }
    const auto wasNamed = [&named](const OdChar* name) {
        return named[OdDbHeader::indexOf(name)];
    };
    // The unit system a file does not name comes from its units, else from
    // its limits: a metric sheet (in millimetres) reaches far past the
    // imperial one (12 x 9 inches).
    OdDb::MeasurementValue measurement = getMEASUREMENT();
    if (!wasNamed(L"MEASUREMENT")) {
        const int system = unitSystemOf(insunits);
        if (system >= 0) {
            measurement = system == 1 ? OdDb::kMetric : OdDb::kEnglish;
        } else if (wasNamed(L"LIMMAX")) {
            const OdGePoint2d low = wasNamed(L"LIMMIN") ? headerValue(L"LIMMIN")->getPoint2d() : OdGePoint2d();
            const OdGePoint2d high = headerValue(L"LIMMAX")->getPoint2d();
            measurement = high.x - low.x >= kMetricSheetSide && high.y - low.y >= kMetricSheetSide
                              ? OdDb::kMetric
                              : OdDb::kEnglish;
        }
    }
    // What the file lacks is what a drawing of its unit system starts with.
    if (measurement == OdDb::kMetric) {
        for (std::size_t row = 0; row < OdDbHeader::kCount; ++row) {
            if (!named[row])
                m_header[row] = OdDbHeader::defaultValue(row, OdDb::kMetric);
        }
    }
    // Paper limits a file lacks are its limits: the sheet it was drawn for.
    if (wasNamed(L"LIMMAX") && !wasNamed(L"PLIMMAX")) {
        m_header[OdDbHeader::indexOf(L"PLIMMIN")] =
            copyOf(*m_header[OdDbHeader::indexOf(L"LIMMIN")]);
        m_header[OdDbHeader::indexOf(L"PLIMMAX")] =
            copyOf(*m_header[OdDbHeader::indexOf(L"LIMMAX")]);
    }
}

OdDbObject* OdDbDatabase::objectAt(const OdDbHandle& handle) const
{
    const OdDbHandleMap::Word word = m_objects.lookup(OdUInt64(handle));
    if (!OdDbHandleMap::isPending(word))
        return OdDbHandleMap::objectOf(word);
    return buildObject(OdUInt64(handle), OdDbHandleMap::pendingOf(word));
}

void OdDbDatabase::deferObject(OdDbObject* pObject, const std::shared_ptr<const OdDbDxfSource>& pSource)
{
    const OdUInt64 handle = OdUInt64(pObject->m_id.getHandle());
    const std::optional<std::uint32_t> number = m_pending.add(
        OdDbPendingObjects::Object{pObject->isA(), OdUInt64(pObject->m_ownerId.getHandle()),
                                   pObject->m_nDxfBegin, pObject->m_nDxfEnd},
        pSource);
    if (!number)
        return;
    // The object goes with the map's reference; it no longer belongs here.
    pObject->m_id = OdDbObjectId();
    m_objects.replace(handle, OdDbHandleMap::pendingWord(*number));
}

bool OdDbDatabase::pendingAt(OdUInt64 handle, OdDbPendingObjects::Object& object, OdDbObject*& pBuilt) const
{
    const OdDbHandleMap::Word word = m_objects.lookup(handle);
    pBuilt = OdDbHandleMap::objectOf(word);
    if (!OdDbHandleMap::isPending(word))
        return false;
    object = m_pending.at(OdDbHandleMap::pendingOf(word));
    return true;
}

OdRxClass* OdDbDatabase::classAt(OdUInt64 handle) const
{
    const OdDbHandleMap::Word word = m_objects.lookup(handle);
    if (OdDbHandleMap::isPending(word))
        return m_pending.classOf(OdDbHandleMap::pendingOf(word));
    const OdDbObject* pObject = OdDbHandleMap::objectOf(word);
    return pObject ? pObject->isA() : nullptr;
}

void OdDbDatabase::buildPending()
{
    if (m_pending.count() == 0)
        return;
    // Noted first: a build may rearrange the map.
    std::vector<std::pair<OdUInt64, std::uint32_t>> pending;
    pending.reserve(m_pending.count());
    m_objects.forEachPending([&pending](OdUInt64 handle, std::uint32_t number) {
        pending.emplace_back(handle, number);
    });
    for (const auto& [handle, number] : pending)
        buildObject(handle, number);
}

OdDbObject* OdDbDatabase::buildObject(OdUInt64 handle, std::uint32_t number) const
{
    auto* pDb = const_cast<OdDbDatabase*>(this);
    // Building reads the object's groups as the read did, which counts as
    // changing it: neither the drawing nor undo nor anyone listening may
    // take it for a change.
    struct Quiet
    {
        OdDbDatabase* pDb;
        bool modified = pDb->m_bModified;
        bool undoBlocked = pDb->m_bUndoBlocked;
        bool building = pDb->m_bBuilding;
        ~Quiet()
        {
            pDb->m_bModified = modified;
            pDb->m_bUndoBlocked = undoBlocked;
            pDb->m_bBuilding = building;
        }
    } quiet{pDb};
    pDb->m_bUndoBlocked = true;
    pDb->m_bBuilding = true;
    OdDbObject* pObject = OdDbDxfReader::build(pDb, handle, m_pending.at(number), m_pending.source());
    m_pending.built();
    return pObject;
}

OdDbDwgFiler* OdDbDatabase::undoFiler()
{
    // A transaction records even while undo is disabled: its abort needs
    // the records.
    if ((m_bUndoDisabled && m_transactions.empty()) || m_bUndoBlocked)
        return nullptr;
    if (!m_bReplaying && !m_redoGroups.empty())
        m_redoGroups.clear();
    if (!m_pOpenGroup) {
        m_pOpenGroup = std::make_unique<OdDbUndoFiler>();
        ++m_nUndoGroupSerial;
    }
    return m_pOpenGroup.get();
}

void OdDbDatabase::closeUndoGroup()
{
    if (m_pOpenGroup && !m_pOpenGroup->isEmpty())
        fileUndoStep(*m_pOpenGroup);
    m_pOpenGroup.reset();
}

OdDbUndoController* OdDbDatabase::undoController()
{
    if (m_pUndoController.isNull()) {
        OdDbUndoControllerPtr pController =
            m_pAppServices ? m_pAppServices->newUndoController()
                           : OdRxObjectImpl<OdDbMemoryUndoController, OdDbUndoController>::createObject();
        if (pController.isNull())
            throw OdError(eNotApplicable, OdString(L"the host services gave no undo controller"));
        m_pUndoController = pController;
    }
    return m_pUndoController.get();
}

void OdDbDatabase::fileUndoStep(const OdDbUndoFiler& group)
{
    OdDbUndoController* pController = undoController();
    OdStaticRxObject<OdMemoryStreamBuf> stream(group.toBytes());
    pController->pushData(&stream, static_cast<OdUInt32>(stream.length()), kUndoStepFormat);
    ++m_nUndoSteps;
}

std::unique_ptr<OdDbUndoFiler> OdDbDatabase::takeUndoStep()
{
    if (m_pUndoController.isNull() || !m_pUndoController->hasData())
        throw OdError(eNothingToUndo);
    OdStaticRxObject<OdMemoryStreamBuf> stream;
    const OdUInt32 options = m_pUndoController->popData(&stream);
    if (m_nUndoSteps > 0)
        --m_nUndoSteps;
    if (options != kUndoStepFormat) {
        OdString text;
        text.format(L"an undo step of another kind (%u)", options);
        throw OdError(eInvalidUndoRecord, text);
    }
    return OdDbUndoFiler::fromBytes(stream.bytes());
}

void OdDbDatabase::dropUndoStepsAfter(std::size_t start)
{
    while (m_nUndoSteps > start && !m_pUndoController.isNull() && m_pUndoController->hasData()) {
        OdStaticRxObject<OdMemoryStreamBuf> discarded;
        m_pUndoController->popData(&discarded);
        --m_nUndoSteps;
    }
}

void OdDbDatabase::startUndoRecord()
{
    if (m_bReplaying)
        return;
    // The new group opens with its first record (undoFiler), so a group
    // boundary on its own leaves no empty group behind.
    closeUndoGroup();
}

bool OdDbDatabase::hasUndo() const
{
    const bool bFiled = !m_pUndoController.isNull() && m_pUndoController->hasData();
    return bFiled || (!m_bReplaying && isUndoBlockStarted());
}

bool OdDbDatabase::hasRedo() const
{
    return !m_redoGroups.empty();
}

bool OdDbDatabase::isUndoBlockStarted() const
{
    return m_pOpenGroup && !m_pOpenGroup->isEmpty();
}

void OdDbDatabase::clearUndo()
{
    if (m_bReplaying)
        throw OdError(eNotApplicable, OdString(L"undo records cannot be dropped during a replay"));
    if (!m_pUndoController.isNull())
        m_pUndoController->clearData();
    m_nUndoSteps = 0;
    m_redoGroups.clear();
    m_pOpenGroup.reset();
}

void OdDbDatabase::undo()
{
    replay(true);
}

void OdDbDatabase::redo()
{
    replay(false);
}

void OdDbDatabase::replay(bool bUndo)
{
    if (m_bReplaying)
        throw OdError(eNotApplicable, OdString(L"a replay is running already"));
    // The open group is the newest change: undo takes it first.
    closeUndoGroup();
    std::unique_ptr<OdDbUndoFiler> pGroup;
    if (bUndo) {
        pGroup = takeUndoStep();
    } else {
        if (m_redoGroups.empty())
            throw OdError(eNothingToRedo);
        pGroup = std::move(m_redoGroups.back());
        m_redoGroups.pop_back();
    }
    // Where a group of each direction goes: undo steps to the controller,
    // redo groups stay here.
    const auto file = [this](std::unique_ptr<OdDbUndoFiler> pFiled, bool bAsUndo) {
        if (bAsUndo)
            fileUndoStep(*pFiled);
        else
            m_redoGroups.push_back(std::move(pFiled));
    };

    // What the replay records goes to its own group, which becomes one of
    // the other direction.
    m_bReplaying = true;
    ++m_nUndoGroupSerial;
    m_pOpenGroup = std::make_unique<OdDbUndoFiler>();
    const auto finish = [this, &file, bUndo] {
        m_bReplaying = false;
        std::unique_ptr<OdDbUndoFiler> pReverse = std::move(m_pOpenGroup);
        if (!pReverse->isEmpty())
            file(std::move(pReverse), !bUndo);
    };

    OdUInt32 index = pGroup->numRecords();
    try {
        while (index > 0) {
            --index;
            pGroup->openRecord(index);
            applyPartialUndo(pGroup.get(), pGroup->recordClass(index));
        }
    } catch (...) {
        // The failing record is dropped: kept, it would stop every later
        // replay at the same place. The records older than it stay the
        // newest group of their direction, so the next call goes on where
        // this one stopped; what was restored so far has its reverse records
        // in the other direction like after a whole replay.
        pGroup->truncate(index);
        const std::exception_ptr failure = std::current_exception();
        try {
            if (!pGroup->isEmpty())
                file(std::move(pGroup), bUndo);
        } catch (...) {
            // The record's own error is the one to report; the rest of the
            // group is lost with the controller's.
        }
        finish();
        std::rethrow_exception(failure);
    }
    finish();
}

void OdDbDatabase::applyPartialUndo(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
    if (pClass && pClass->isDerivedFrom(OdDbDatabase::desc())) {
        applyKitUndoRecord(pFiler);
        return;
    }
    const OdDbObjectId id = pFiler->rdSoftPointerId();
    OdDbObject* pObject = id.database() == this ? objectAt(id.getHandle()) : nullptr;
    if (!pObject) {
        throw OdError(eInvalidUndoRecord,
                      OdString(L"no object of this drawing under ") + id.getHandle().ascii());
    }
    pObject->applyPartialUndo(pFiler, pClass);
}

void OdDbDatabase::applyKitUndoRecord(OdDbDwgFiler* pFiler)
{
    const OdInt16 code = pFiler->rdInt16();
    if (code >= kFirstHostUndoCode)
        return;
    if (code >= 0 && static_cast<std::size_t>(code) < OdDbHeader::kCount) {
        const OdResBufPtr pValue = readValue(pFiler);
        setHeaderValue(OdDbHeader::kVariables[code].name, pValue.get());
        return;
    }
    if (code == kUndoCurrentLayout) {
        setCurrentLayout(pFiler->rdSoftPointerId());
        return;
    }
    if (code == kUndoObjectAppended) {
        const OdDbObjectId id = pFiler->rdSoftPointerId();
        OdDbObject* pObject = id.database() == this ? objectAt(id.getHandle()) : nullptr;
        if (!pObject) {
            throw OdError(eInvalidUndoRecord,
                          OdString(L"no object of this drawing under ") + id.getHandle().ascii());
        }
        // Erasing records the object's state, so redo brings it back; the
        // reactors hear of an unappended object, not an erased one.
        if (pObject->isErased())
            return;
        pObject->assertWriteEnabled();
        pObject->m_bErased = true;
        pObject->m_bUnAppended = true;
        fireObjectUnAppended(pObject);
        return;
    }
    OdString text;
    text.format(L"unknown undo record code %d", static_cast<int>(code));
    throw OdError(eInvalidUndoRecord, text);
}

void OdDbDatabase::addReactor(OdDbDatabaseReactor* pReactor) const
{
    if (!pReactor)
        throw OdError(eInvalidInput);
    const bool known = std::any_of(m_reactors.begin(), m_reactors.end(),
                                   [pReactor](const OdSmartPtr<OdDbDatabaseReactor>& pHeld) {
                                       return pHeld.get() == pReactor;
                                   });
    if (!known)
        m_reactors.emplace_back(pReactor);
}

void OdDbDatabase::removeReactor(OdDbDatabaseReactor* pReactor) const
{
    m_reactors.erase(std::remove_if(m_reactors.begin(), m_reactors.end(),
                                    [pReactor](const OdSmartPtr<OdDbDatabaseReactor>& pHeld) {
                                        return pHeld.get() == pReactor;
                                    }),
                     m_reactors.end());
}

void OdDbDatabase::startTransaction()
{
    // The transaction's changes start a group of their own, so that an
    // abort takes back nothing made before it.
    closeUndoGroup();
    m_transactions.push_back(m_nUndoSteps);
}

void OdDbDatabase::endTransaction()
{
    if (m_transactions.empty())
        throw OdError(eNotApplicable, OdString(L"no transaction to end"));
    const std::size_t start = m_transactions.back();
    m_transactions.pop_back();
    if (m_transactions.empty() && m_bUndoDisabled) {
        // Recorded for the transaction only: undo was off meanwhile.
        closeUndoGroup();
        dropUndoStepsAfter(start);
    }
}

void OdDbDatabase::abortTransaction()
{
    if (m_transactions.empty())
        throw OdError(eNotApplicable, OdString(L"no transaction to abort"));
    if (m_bReplaying)
        throw OdError(eNotApplicable, OdString(L"a replay is running"));
    const std::size_t start = m_transactions.back();
    const std::size_t redoCount = m_redoGroups.size();
    closeUndoGroup();
    try {
        // A controller that dropped steps to make room has fewer to give.
        while (m_nUndoSteps > start && !m_pUndoController.isNull() && m_pUndoController->hasData())
            undo();
    } catch (...) {
        m_transactions.pop_back();
        if (m_redoGroups.size() > redoCount)
            m_redoGroups.resize(redoCount);
        throw;
    }
    m_transactions.pop_back();
    // The taken-back changes are no redo: the transaction never happened.
    if (m_redoGroups.size() > redoCount)
        m_redoGroups.resize(redoCount);
}

template <typename Notify>
void OdDbDatabase::fireToReactors(Notify notify) const
{
    if (m_bBuilding)
        return;
    // A copy: a reactor may remove itself (or another) while being told.
    const std::vector<OdSmartPtr<OdDbDatabaseReactor>> reactors = m_reactors;
    for (const OdSmartPtr<OdDbDatabaseReactor>& pReactor : reactors)
        notify(pReactor.get());
}

void OdDbDatabase::fireObjectAppended(const OdDbObject* pObject) const
{
    fireToReactors([this, pObject](OdDbDatabaseReactor* p) { p->objectAppended(this, pObject); });
}

void OdDbDatabase::fireObjectUnAppended(const OdDbObject* pObject) const
{
    fireToReactors([this, pObject](OdDbDatabaseReactor* p) { p->objectUnAppended(this, pObject); });
}

void OdDbDatabase::fireObjectReAppended(const OdDbObject* pObject) const
{
    fireToReactors([this, pObject](OdDbDatabaseReactor* p) { p->objectReAppended(this, pObject); });
}

void OdDbDatabase::fireObjectOpenedForModify(const OdDbObject* pObject) const
{
    fireToReactors(
        [this, pObject](OdDbDatabaseReactor* p) { p->objectOpenedForModify(this, pObject); });
}

void OdDbDatabase::fireObjectModified(const OdDbObject* pObject) const
{
    fireToReactors([this, pObject](OdDbDatabaseReactor* p) { p->objectModified(this, pObject); });
}

void OdDbDatabase::fireObjectErased(const OdDbObject* pObject, bool erasing) const
{
    fireToReactors(
        [this, pObject, erasing](OdDbDatabaseReactor* p) { p->objectErased(this, pObject, erasing); });
}

void OdDbDatabase::requestRegen() const
{
    fireToReactors([this](OdDbDatabaseReactor* p) { p->regenRequested(this); });
}

void OdDbDatabase::fireHeaderSysVarWillChange(const OdString& name) const
{
    // A copy: a reactor may remove itself (or another) while being told.
    const std::vector<OdSmartPtr<OdDbDatabaseReactor>> reactors = m_reactors;
    for (const OdSmartPtr<OdDbDatabaseReactor>& pReactor : reactors)
        pReactor->headerSysVarWillChange(this, name);
}

void OdDbDatabase::fireHeaderSysVarChanged(const OdString& name) const
{
    const std::vector<OdSmartPtr<OdDbDatabaseReactor>> reactors = m_reactors;
    for (const OdSmartPtr<OdDbDatabaseReactor>& pReactor : reactors)
        pReactor->headerSysVarChanged(this, name);
}

void map_type_DICT_ITEM_ID(const OdDbObjectId& dictionaryId, OdResBuf* pValue, int direction,
                           const OdChar* pDefaultName)
{
    OdDbDatabase* pDb = dictionaryId.database();
    if (!pDb || !pValue)
        throw OdError(eInvalidInput);
    // The kit models one dictionary of named items: the layouts.
    if (dictionaryId.isNull() || dictionaryId != pDb->getLayoutDictionaryId(false))
        throw OdError(eInvalidInput, OdString(L"not a layout dictionary"));

    const int restype = pValue->restype();
    if (direction == 0) {
        if (isTextKind(restype))
            return;
        if (!isIdKind(restype))
            throw OdError(eInvalidInput);
        const OdString name = pDb->layoutName(pValue->getObjectId(pDb));
        pValue->setRestype(OdResBuf::kRtString);
        pValue->setString(name);
        return;
    }
    if (direction == 1) {
        if (isIdKind(restype))
            return;
        if (!isTextKind(restype))
            throw OdError(eInvalidInput);
        const OdString name = pValue->getString();
        OdDbObjectId id = pDb->findLayoutNamed(name);
        if (id.isNull() && pDefaultName)
            id = pDb->findLayoutNamed(pDefaultName);
        if (id.isNull())
            throw OdError(eKeyNotFound, name);
        pValue->setRestype(330);
        pValue->setObjectId(id);
        return;
    }
    throw OdError(eInvalidInput);
}

void OdDbDatabase::purge(OdDbObjectIdArray& ids)
{
    CTqDbExtension* pHook = GetTqDbExtension();
    if (!pHook)
        return;
    pHook->purge(this, ids);
    std::vector<OdUInt32> counts(ids.size(), 0);
    pHook->countHardReferences(this, ids, counts.data());
    OdDbObjectIdArray left;
    for (unsigned int i = 0; i < ids.size(); ++i) {
        if (counts[i] == 0)
            left.push_back(ids[i]);
    }
    ids = left;
}
