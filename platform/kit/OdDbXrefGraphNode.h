#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdRxObject.h"
#include "OdString.h"

#include <vector>

class OdDbDatabase;

namespace OdDb {

// What became of an external reference when its drawing was looked for.
enum XrefStatus : int
{
    kXrfNotAnXref = 0,       // the host drawing itself
    kXrfResolved = 1,        // its drawing is loaded
    kXrfUnloaded = 2,
    kXrfUnreferenced = 3,
    kXrfFileNotFound = 4,    // no file at its path
    kXrfUnresolved = 5,      // the file is there but not loaded
};

} // namespace OdDb

// One drawing of an external-reference graph (OdDbXrefGraph): the host
// drawing (the root) or one external-reference block of it. A node knows
// which nodes insert it (incoming, in the order the graph found the
// insertions) and which it inserts (outgoing). The graph owns its nodes;
// the links between them are plain pointers, so a cycle of references is
// no cycle of ownership.
class TQ_EXPORT OdDbXrefGraphNode : public OdRxObject
{
public:
    OdDbXrefGraphNode() = default;

    // The block's name; empty for the root.
    OdString name() const { return m_name; }
    // The external-reference block; null for the root.
    OdDbObjectId btrId() const { return m_btrId; }
    // The host drawing for the root, the loaded drawing for a resolved
    // reference, else null. Not held: the graph lives shorter than both.
    OdDbDatabase* database() const { return m_pDatabase; }
    OdDb::XrefStatus xrefStatus() const { return m_status; }

    int numIn() const { return static_cast<int>(m_in.size()); }
    // The node that inserts this one, idx from 0 to numIn() - 1.
    // OdError(eInvalidIndex) out of that range.
    OdDbXrefGraphNode* in(int idx) const;
    int numOut() const { return static_cast<int>(m_out.size()); }
    OdDbXrefGraphNode* out(int idx) const;

    // Records that this node inserts pTo; a link made before is not made
    // twice.
    void addRefTo(OdDbXrefGraphNode* pTo);

    void setName(const OdString& name) { m_name = name; }
    void setBtrId(const OdDbObjectId& id) { m_btrId = id; }
    void setDatabase(OdDbDatabase* pDb) { m_pDatabase = pDb; }
    void setXrefStatus(OdDb::XrefStatus status) { m_status = status; }

private:
    OdString m_name;
    OdDbObjectId m_btrId;
    OdDbDatabase* m_pDatabase = nullptr;
    OdDb::XrefStatus m_status = OdDb::kXrfNotAnXref;
    std::vector<OdDbXrefGraphNode*> m_in;
    std::vector<OdDbXrefGraphNode*> m_out;
};

using OdDbXrefGraphNodePtr = OdSmartPtr<OdDbXrefGraphNode>;
