#pragma once

#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbDwgFiler;

// A symbol-table record an entity's groups name (a dimension's block, a
// dimension style): held by id, so that a renamed record is written under
// its new name; a name no record of the drawing has is held as read and
// written back as it was.
class OdDbRecordByName
{
public:
    OdDbObjectId id() const { return m_id; }
    void setId(const OdDbObjectId& id);
    // Looks the name up in the table (null: none).
    void read(const OdDbObjectId& tableId, const OdString& name);
    // The record's current name, or the name read when no record has it.
    OdString name() const;

    void dwgOut(OdDbDwgFiler* pFiler) const;
    void dwgIn(OdDbDwgFiler* pFiler);

private:
    OdDbObjectId m_id;
    OdString m_readName;
};
