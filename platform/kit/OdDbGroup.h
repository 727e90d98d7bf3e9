#pragma once

#include "TqExport.h"

#include "OdDbKeptGroups.h"
#include "OdDbObject.h"
#include "OdDbObjectIdArray.h"
#include "OdString.h"

// A named set of entities the user picks as one: kept in the drawing's
// group dictionary (getGroupDictionaryId), whose key is its name. It holds
// its members in the order they joined; a member erased later stays in the
// list (an undo of the erase brings it back) but is neither listed nor
// saved. An unnamed group still has a key: one its maker chose, "*A1"
// and the like.
class TQ_EXPORT OdDbGroup : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbGroup);

public:
    // Its key in the dictionary that owns it; empty while it has no owner.
    OdString name() const;
    OdString description() const { return m_description; }
    void setDescription(const OdString& value);
    bool isSelectable() const { return m_bSelectable; }
    void setSelectable(bool value);
    bool isAnonymous() const { return m_bAnonymous; }
    void setAnonymous(bool value);

    // Adds the entity at the end. A null id throws OdError(eNullObjectId),
    // an entity already a member OdError(eDuplicateKey).
    void append(const OdDbObjectId& entityId);
    // Takes the entity out; OdError(eKeyNotFound) when it is no member.
    void remove(const OdDbObjectId& entityId);
    // Whether the entity is a member and not erased.
    bool has(const OdDbObjectId& entityId) const;
    // The members not erased, in order; returns their number.
    OdUInt32 allEntityIds(OdDbObjectIdArray& entityIds) const;
    OdUInt32 numEntities() const;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdString m_description;
    bool m_bSelectable = true;
    bool m_bAnonymous = false;
    OdDbObjectIdArray m_members;    // erased ones too
    OdDbKeptGroups m_kept;
};

using OdDbGroupPtr = OdSmartPtr<OdDbGroup>;
