#include "OdDbDatabase.h"

#include "OdDbDatabaseReactor.h"
#include "OdDbHeaderVariables.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxDictionary.h"
#include "OdSysVarInfo.h"
#include "OdTimeStamp.h"

#include <algorithm>

ODRX_DEFINE_MEMBERS(OdDbDatabase, OdRxObject)

namespace {

constexpr const OdChar* kModelLayoutName = L"Model";
constexpr const OdChar* kFirstPaperLayoutName = L"Layout1";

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

} // namespace

OdDbDatabase::OdDbDatabase()
{
    // Filled here, not in initialize(): a subclass's constructor may already
    // read header values (MEASUREMENT) by name.
    m_header.reserve(OdDbHeader::kCount);
    for (std::size_t i = 0; i < OdDbHeader::kCount; ++i)
        m_header.push_back(OdDbHeader::defaultValue(i, OdDb::kEnglish));
}

OdDbDatabase::~OdDbDatabase() = default;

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

OdDb::MeasurementValue OdDbDatabase::getMEASUREMENT() const
{
    return headerValue(L"MEASUREMENT")->getInt16() == OdDb::kMetric ? OdDb::kMetric
                                                                     : OdDb::kEnglish;
}

void OdDbDatabase::setMEASUREMENT(OdDb::MeasurementValue measurement)
{
    if (measurement != OdDb::kEnglish && measurement != OdDb::kMetric)
        throw OdError_InvalidSysvarValue(L"MEASUREMENT");
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(static_cast<OdInt16>(measurement));
    setHeaderValue(L"MEASUREMENT", pValue.get());
}

bool OdDbDatabase::getGRIDMODE() const
{
    return headerValue(L"GRIDMODE")->getBool();
}

void OdDbDatabase::setGRIDMODE(bool bOn)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setBool(bOn);
    setHeaderValue(L"GRIDMODE", pValue.get());
}

bool OdDbDatabase::getSNAPMODE() const
{
    return headerValue(L"SNAPMODE")->getBool();
}

void OdDbDatabase::setSNAPMODE(bool bOn)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setBool(bOn);
    setHeaderValue(L"SNAPMODE", pValue.get());
}

short OdDbDatabase::getCVPORT() const
{
    return headerValue(L"CVPORT")->getInt16();
}

void OdDbDatabase::setCVPORT(short number)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(number);
    setHeaderValue(L"CVPORT", pValue.get());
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
