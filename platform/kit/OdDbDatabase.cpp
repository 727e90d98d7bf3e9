#include "OdDbDatabase.h"

#include "OdDbDatabaseReactor.h"
#include "OdDbDictionary.h"
#include "OdDbHeaderVariables.h"
#include "OdDbUndoFiler.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxDictionary.h"
#include "OdSysVarInfo.h"
#include "OdTimeStamp.h"

#include <algorithm>
#include <utility>

ODRX_DEFINE_MEMBERS(OdDbDatabase, OdRxObject)

namespace {

constexpr const OdChar* kModelLayoutName = L"Model";
constexpr const OdChar* kFirstPaperLayoutName = L"Layout1";

// Codes of the kit's undo records with the database's class. A header value
// records its position in the header list, so those codes come first.
constexpr OdInt16 kUndoCurrentLayout = 4000;
constexpr OdInt16 kUndoObjectAppended = 4001;
static_assert(OdDbHeader::kCount < static_cast<std::size_t>(kUndoCurrentLayout),
              "header positions are undo codes of their own");
static_assert(kUndoObjectAppended < OdDbDatabase::kFirstHostUndoCode,
              "the kit's codes stay below the host's");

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
    switch (OdDxfCode::_getType(restype)) {
    case OdDxfCode::Handle:
    case OdDxfCode::ObjectId:
    case OdDxfCode::SoftPointerId:
    case OdDxfCode::HardPointerId:
    case OdDxfCode::SoftOwnershipId:
    case OdDxfCode::HardOwnershipId:
        return true;
    default:
        return false;
    }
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
    switch (kindOf(restype)) {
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
    case OdDxfCode::Handle:
    case OdDxfCode::ObjectId:
    case OdDxfCode::SoftPointerId:
    case OdDxfCode::HardPointerId:
    case OdDxfCode::SoftOwnershipId:
    case OdDxfCode::HardOwnershipId:
        pFiler->wrSoftPointerId(value.getObjectId(pDb));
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
    switch (kindOf(restype)) {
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
    case OdDxfCode::Handle:
    case OdDxfCode::ObjectId:
    case OdDxfCode::SoftPointerId:
    case OdDxfCode::HardPointerId:
    case OdDxfCode::SoftOwnershipId:
    case OdDxfCode::HardOwnershipId:
        pValue->setObjectId(pFiler->rdSoftPointerId());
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
    m_bUndoBlocked = false;
    m_bModified = false;
}

OdDbDatabase::~OdDbDatabase()
{
    // An object someone still holds must not point at a database that is
    // gone.
    for (auto& entry : m_objects)
        entry.second->m_id = OdDbObjectId();
}

void OdDbDatabase::initialize(OdDb::MeasurementValue measurement)
{
    for (std::size_t i = 0; i < OdDbHeader::kCount; ++i)
        m_header[i] = OdDbHeader::defaultValue(i, measurement);

    OdTimeStamp now;
    now.getUniversalTime();
    for (const OdChar* name : {L"TDUCREATE", L"TDUUPDATE"})
        m_header[headerIndex(name)]->setDouble(now.julianDate());

    getLayoutDictionaryId(true);
    for (const OdChar* name : {kModelLayoutName, kFirstPaperLayoutName}) {
        if (findLayoutNamed(name).isNull())
            addLayout(name);
    }
    m_currentLayoutId = findLayoutNamed(kModelLayoutName);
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

bool OdDbDatabase::hasHeaderValue(const OdString& name) const
{
    return OdDbHeader::find(name) >= 0;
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

OdDbObjectId OdDbDatabase::getLayoutDictionaryId(bool createIfNotFound)
{
    if (m_layoutDictionaryId.isNull() && createIfNotFound)
        m_layoutDictionaryId = newObjectId();
    return m_layoutDictionaryId;
}

OdDbObjectId OdDbDatabase::findLayoutNamed(const OdString& name) const
{
    for (const Layout& layout : m_layouts) {
        if (layout.name.iCompare(name) == 0)
            return layout.id;
    }
    return OdDbObjectId();
}

OdString OdDbDatabase::layoutName(const OdDbObjectId& layoutId) const
{
    for (const Layout& layout : m_layouts) {
        if (!layoutId.isNull() && layout.id == layoutId)
            return layout.name;
    }
    return OdString();
}

OdDbObjectId OdDbDatabase::currentLayoutId() const
{
    return m_currentLayoutId;
}

void OdDbDatabase::setCurrentLayout(const OdDbObjectId& layoutId)
{
    const bool isLayout = std::any_of(m_layouts.begin(), m_layouts.end(),
                                      [&layoutId](const Layout& layout) {
                                          return !layoutId.isNull() && layout.id == layoutId;
                                      });
    if (!isLayout)
        throw OdError(eInvalidInput, OdString(L"CTAB"));
    if (layoutId == m_currentLayoutId)
        return;
    fireHeaderSysVarWillChange(L"CTAB");
    assertWriteEnabled(false, true);
    if (OdDbDwgFiler* pFiler = undoFiler()) {
        pFiler->wrClass(OdDbDatabase::desc());
        pFiler->wrInt16(kUndoCurrentLayout);
        pFiler->wrSoftPointerId(m_currentLayoutId);
    }
    m_currentLayoutId = layoutId;
    fireHeaderSysVarChanged(L"CTAB");
}

OdDbObjectId OdDbDatabase::addLayout(const OdString& name)
{
    if (name.isEmpty())
        throw OdError(eInvalidInput, OdString(L"a layout needs a name"));
    if (!findLayoutNamed(name).isNull())
        throw OdError(eInvalidInput, name);
    getLayoutDictionaryId(true);
    const OdDbObjectId id = newObjectId();
    m_layouts.push_back(Layout{name, id});
    return id;
}

OdDbObjectId OdDbDatabase::newObjectId()
{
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
    m_objects.emplace(OdUInt64(id.getHandle()), OdDbObjectPtr(pObject));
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
    return id;
}

OdDbObject* OdDbDatabase::objectAt(const OdDbHandle& handle) const
{
    const auto found = m_objects.find(OdUInt64(handle));
    return found == m_objects.end() ? nullptr : found->second.get();
}

OdDbDwgFiler* OdDbDatabase::undoFiler()
{
    if (m_bUndoDisabled || m_bUndoBlocked)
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
        m_undoGroups.push_back(std::move(m_pOpenGroup));
    m_pOpenGroup.reset();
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
    return !m_undoGroups.empty() || (!m_bReplaying && isUndoBlockStarted());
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
    m_undoGroups.clear();
    m_redoGroups.clear();
    m_pOpenGroup.reset();
}

void OdDbDatabase::undo()
{
    replay(m_undoGroups, m_redoGroups, eNothingToUndo);
}

void OdDbDatabase::redo()
{
    replay(m_redoGroups, m_undoGroups, eNothingToRedo);
}

void OdDbDatabase::replay(UndoGroups& source, UndoGroups& target, OdResult nothingLeft)
{
    if (m_bReplaying)
        throw OdError(eNotApplicable, OdString(L"a replay is running already"));
    // The open group is the newest change: undo takes it first.
    closeUndoGroup();
    if (source.empty())
        throw OdError(nothingLeft);
    std::unique_ptr<OdDbUndoFiler> pGroup = std::move(source.back());
    source.pop_back();

    // What the replay records goes to its own group, which becomes one of
    // the other direction.
    m_bReplaying = true;
    ++m_nUndoGroupSerial;
    m_pOpenGroup = std::make_unique<OdDbUndoFiler>();
    const auto finish = [this, &target] {
        m_bReplaying = false;
        if (!m_pOpenGroup->isEmpty())
            target.push_back(std::move(m_pOpenGroup));
        m_pOpenGroup.reset();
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
        if (!pGroup->isEmpty())
            source.push_back(std::move(pGroup));
        finish();
        throw;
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
        // Erasing records the object's state, so redo brings it back.
        pObject->erase(true);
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
