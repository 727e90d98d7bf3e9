#include "TqXrefSymbolsReactor.h"

#include <kernel/TqDocument.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbXRefMan.h>
#include <kit/OdDbXrefGraph.h>

#include <set>
#include <vector>

namespace {

// The nodes the drawing reaches through its insertions. Each node is
// visited once, so references that insert each other end the walk.
std::set<const OdDbXrefGraphNode*> NodesInUse(const OdDbXrefGraph& graph)
{
    std::set<const OdDbXrefGraphNode*> used;
    std::vector<const OdDbXrefGraphNode*> pending{graph.rootNode()};
    while (!pending.empty()) {
        const OdDbXrefGraphNode* pNode = pending.back();
        pending.pop_back();
        if (!pNode || !used.insert(pNode).second)
            continue;
        for (int i = 0; i < pNode->numOut(); ++i)
            pending.push_back(pNode->out(i));
    }
    return used;
}

// Restores the drawing's undo recording on every way out.
class UndoRecordingOff
{
public:
    explicit UndoRecordingOff(OdDbDatabase* pDb)
        : m_pDb(pDb), m_bWasDisabled(pDb->isUndoRecordingDisabled())
    {
        m_pDb->disableUndoRecording(true);
    }
    ~UndoRecordingOff() { m_pDb->disableUndoRecording(m_bWasDisabled); }
    UndoRecordingOff(const UndoRecordingOff&) = delete;
    UndoRecordingOff& operator=(const UndoRecordingOff&) = delete;

private:
    OdDbDatabase* m_pDb;
    bool m_bWasDisabled;
};

} // namespace

void CTqXrefSymbolsReactor::DatabaseAttached(CTqDocument* pDocument)
{
    OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr;
    if (!pDb)
        return;

    OdDbXrefGraph graph;
    OdDbXrefGraph::getFrom(pDb, graph, false);
    // A reference counts as used when any chain of insertions leads to it
    // from the drawing, not only the chain of first insertions: one that an
    // orphan inserts first but the drawing also inserts stays.
    const std::set<const OdDbXrefGraphNode*> used = NodesInUse(graph);
    std::vector<OdDbObjectId> orphans;
    for (int i = 0; i < graph.numNodes(); ++i) {
        const OdDbXrefGraphNode* pNode = graph.xrefNode(i);
        if (pNode != graph.rootNode() && used.count(pNode) == 0)
            orphans.push_back(pNode->btrId());
    }
    if (orphans.empty())
        return;

    // Not undoable: undo must not bring back a reference nothing uses.
    UndoRecordingOff undoOff(pDb);
    for (const OdDbObjectId& id : orphans) {
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(id.openObject(OdDb::kForWrite).get());
        if (pBlock)
            OdDbXRefMan::detach(pBlock.get());
    }
}
