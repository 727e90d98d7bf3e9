#pragma once

#include "TqExport.h"

#include "OdDbXrefGraphNode.h"

#include <utility>
#include <vector>

class OdDbDatabase;

// The external references of a drawing as a graph. The root (node 0) is
// the drawing itself; every external-reference block of its block table is
// one more node, in table order. A node inserts another when an insertion
// (OdDbBlockReference) of the other's block lies in its own block; an
// insertion anywhere else (a layout's space, an ordinary block) is one made
// by the drawing, i.e. by the root. Nested references show either way:
// as they are held in the host drawing (the reference's block holds the
// insertions of the references nested in it), and below the node of a
// loaded reference, as the drawing loaded for it makes them.
class TQ_EXPORT OdDbXrefGraph
{
public:
    OdDbXrefGraph() = default;
    OdDbXrefGraph(const OdDbXrefGraph&) = delete;
    OdDbXrefGraph& operator=(const OdDbXrefGraph&) = delete;

    // Fills graph (emptied first) from pDb. Erased reference blocks (ghosts:
    // detached, not yet purged) are nodes only with includeGhosts; erased
    // insertions link nothing. OdError(eNoDatabase) for a null drawing.
    static void getFrom(OdDbDatabase* pDb, OdDbXrefGraph& graph, bool includeGhosts = false);

    int numNodes() const { return static_cast<int>(m_nodes.size()); }
    // OdError(eInvalidIndex) out of range.
    OdDbXrefGraphNode* xrefNode(int idx) const;
    // The host drawing's node; null while the graph is empty.
    OdDbXrefGraphNode* rootNode() const;
    // The node of an external-reference block; null when it has none.
    OdDbXrefGraphNode* xrefNode(const OdDbObjectId& btrId) const;
    bool isEmpty() const { return m_nodes.empty(); }
    void reset() { m_nodes.clear(); }

private:
    using LaidOut = std::pair<OdDbDatabase*, OdDbXrefGraphNode*>;

    OdDbXrefGraphNode* addNode();
    // Adds the references pDb makes below pDrawing, and theirs below them.
    void addDrawing(OdDbDatabase* pDb, OdDbXrefGraphNode* pDrawing, bool includeGhosts,
                    std::vector<LaidOut>& laidOut);

    std::vector<OdDbXrefGraphNodePtr> m_nodes;
};
