#include "OdDbXrefGraph.h"

#include "OdDbBlockReference.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdRxObjectImpl.h"

namespace {

OdDb::XrefStatus statusOf(const OdDbBlockTableRecord* pBlock)
{
    if (pBlock->xrefDatabase())
        return OdDb::kXrfResolved;
    // Without a path there is nothing a loader could look for.
    if (pBlock->pathName().isEmpty() || pBlock->isXrefFileNotFound())
        return OdDb::kXrfFileNotFound;
    return OdDb::kXrfUnresolved;
}

} // namespace

OdDbXrefGraphNode* OdDbXrefGraph::xrefNode(int idx) const
{
    if (idx < 0 || idx >= numNodes())
        throw OdError(eInvalidIndex, OdString(L"no graph node at that index"));
    return m_nodes[static_cast<std::size_t>(idx)].get();
}

OdDbXrefGraphNode* OdDbXrefGraph::rootNode() const
{
    return m_nodes.empty() ? nullptr : m_nodes.front().get();
}

OdDbXrefGraphNode* OdDbXrefGraph::xrefNode(const OdDbObjectId& btrId) const
{
    if (btrId.isNull())
        return nullptr;
    for (const OdDbXrefGraphNodePtr& pNode : m_nodes) {
        if (pNode->btrId() == btrId)
            return pNode.get();
    }
    return nullptr;
}

OdDbXrefGraphNode* OdDbXrefGraph::addNode()
{
    m_nodes.push_back(OdRxObjectImpl<OdDbXrefGraphNode>::createObject());
    return m_nodes.back().get();
}

void OdDbXrefGraph::getFrom(OdDbDatabase* pDb, OdDbXrefGraph& graph, bool includeGhosts)
{
    if (!pDb)
        throw OdError(eNoDatabase, OdString(L"no drawing to build a reference graph of"));
    graph.reset();
    OdDbXrefGraphNode* pRoot = graph.addNode();
    pRoot->setDatabase(pDb);
    std::vector<LaidOut> laidOut;
    graph.addDrawing(pDb, pRoot, includeGhosts, laidOut);
}

void OdDbXrefGraph::addDrawing(OdDbDatabase* pDb, OdDbXrefGraphNode* pDrawing, bool includeGhosts,
                               std::vector<LaidOut>& laidOut)
{
    // A drawing loaded for two references is laid out once; the second
    // reference inserts what the first one does.
    for (const LaidOut& done : laidOut) {
        if (done.first != pDb)
            continue;
        for (int i = 0; i < done.second->numOut(); ++i)
            pDrawing->addRefTo(done.second->out(i));
        return;
    }
    laidOut.emplace_back(pDb, pDrawing);

    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
    if (!pBlocks)
        return;

    std::vector<OdDbBlockTableRecordPtr> blocks;
    for (auto pIt = pBlocks->newIterator(true, false); !pIt->done(); pIt->step()) {
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(pIt->getRecord(OdDb::kForRead, true).get());
        if (pBlock)
            blocks.push_back(pBlock);
    }

    std::vector<OdDbXrefGraphNode*> references;
    for (const OdDbBlockTableRecordPtr& pBlock : blocks) {
        if (!pBlock->isFromExternalReference() || (pBlock->isErased() && !includeGhosts))
            continue;
        OdDbXrefGraphNode* pNode = addNode();
        pNode->setName(pBlock->getName());
        pNode->setBtrId(pBlock->objectId());
        pNode->setDatabase(pBlock->xrefDatabase());
        pNode->setXrefStatus(statusOf(pBlock.get()));
        references.push_back(pNode);
    }

    // Links in table order, then in the order of each block's entities.
    for (const OdDbBlockTableRecordPtr& pOwner : blocks) {
        if (pOwner->isErased())
            continue;
        OdDbXrefGraphNode* pFrom = xrefNode(pOwner->objectId());
        if (!pFrom)
            pFrom = pDrawing;
        for (auto pIt = pOwner->newIterator(); !pIt->done(); pIt->step()) {
            const OdDbBlockReferencePtr pInsert =
                OdDbBlockReference::cast(pIt->objectId().openObject().get());
            if (!pInsert)
                continue;
            if (OdDbXrefGraphNode* pTo = xrefNode(pInsert->blockTableRecord()))
                pFrom->addRefTo(pTo);
        }
    }

    // The references a loaded drawing makes hang below its node. Loaded
    // drawings never hold each other, so this ends.
    for (OdDbXrefGraphNode* pNode : references) {
        if (OdDbDatabase* pLoaded = pNode->database())
            addDrawing(pLoaded, pNode, includeGhosts, laidOut);
    }
}
