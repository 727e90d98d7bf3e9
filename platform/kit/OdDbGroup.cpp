#include "OdDbGroup.h"

#include "OdDbClassMacros.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbGroup, OdDbObject, L"AcDbGroup", L"GROUP");

namespace {

bool isLive(const OdDbObjectId& id)
{
    const OdDbObjectPtr pObject = id.openObject(OdDb::kForRead, true);
    return !pObject.isNull() && !pObject->isErased();
}

} // namespace

OdString OdDbGroup::name() const
{
    const OdDbObjectPtr pOwner = ownerId().openObject();
    const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(pOwner.get());
    return pDictionary.isNull() ? OdString() : pDictionary->nameAt(objectId());
}

void OdDbGroup::setDescription(const OdString& value)
{
    setField(m_description, value);
}

void OdDbGroup::setSelectable(bool value)
{
    setField(m_bSelectable, value);
}

void OdDbGroup::setAnonymous(bool value)
{
    setField(m_bAnonymous, value);
}

void OdDbGroup::append(const OdDbObjectId& entityId)
{
    if (entityId.isNull())
        throw OdError(eNullObjectId);
    if (std::find(m_members.begin(), m_members.end(), entityId) != m_members.end())
        throw OdError(eDuplicateKey, OdString(L"already a member of the group"));
    assertWriteEnabled();
    m_members.append(entityId);
    notifyModified();
}

void OdDbGroup::remove(const OdDbObjectId& entityId)
{
    const auto it = std::find(m_members.begin(), m_members.end(), entityId);
    if (it == m_members.end())
        throw OdError(eKeyNotFound, OdString(L"not a member of the group"));
    assertWriteEnabled();
    m_members.removeAt(static_cast<OdDbObjectIdArray::size_type>(it - m_members.begin()));
    notifyModified();
}

bool OdDbGroup::has(const OdDbObjectId& entityId) const
{
    return std::find(m_members.begin(), m_members.end(), entityId) != m_members.end() && isLive(entityId);
}

OdUInt32 OdDbGroup::allEntityIds(OdDbObjectIdArray& entityIds) const
{
    entityIds.clear();
    for (const OdDbObjectId& id : m_members) {
        if (isLive(id))
            entityIds.append(id);
    }
    return entityIds.size();
}

OdUInt32 OdDbGroup::numEntities() const
{
    OdDbObjectIdArray ids;
    return allEntityIds(ids);
}

void OdDbGroup::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrString(m_description);
    pFiler->wrBool(m_bSelectable);
    pFiler->wrBool(m_bAnonymous);
    pFiler->wrInt32(static_cast<OdInt32>(m_members.size()));
    for (const OdDbObjectId& id : m_members)
        pFiler->wrHardPointerId(id);
    m_kept.dwgOut(pFiler);
}

void OdDbGroup::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    m_description = pFiler->rdString();
    m_bSelectable = pFiler->rdBool();
    m_bAnonymous = pFiler->rdBool();
    m_members.clear();
    for (OdInt32 count = pFiler->rdInt32(); count > 0; --count)
        m_members.append(pFiler->rdHardPointerId());
    m_kept.dwgIn(pFiler);
}

void OdDbGroup::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbObject::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbGroup");
    pFiler->wrString(300, m_description);
    pFiler->wrInt16(70, m_bAnonymous ? 1 : 0);
    pFiler->wrInt16(71, m_bSelectable ? 1 : 0);
    // An erased member is no longer in the drawing the file holds.
    OdDbObjectIdArray live;
    allEntityIds(live);
    for (const OdDbObjectId& id : live)
        pFiler->wrObjectId(340, id);
    m_kept.write(pFiler);
}

void OdDbGroup::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbObject::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbGroup");
    m_kept.clear();
    m_members.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 300:
            m_description = pFiler->rdString();
            break;
        case 70:
            m_bAnonymous = pFiler->rdInt16() != 0;
            break;
        case 71:
            m_bSelectable = pFiler->rdInt16() != 0;
            break;
        case 340: {
            const OdDbObjectId id = pFiler->rdObjectId();
            if (!id.isNull())
                m_members.append(id);
            break;
        }
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
