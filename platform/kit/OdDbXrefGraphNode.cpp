#include "OdDbXrefGraphNode.h"

#include "OdError.h"

#include <algorithm>

namespace {

OdDbXrefGraphNode* nodeAt(const std::vector<OdDbXrefGraphNode*>& nodes, int idx)
{
    if (idx < 0 || idx >= static_cast<int>(nodes.size()))
        throw OdError(eInvalidIndex, OdString(L"no graph node at that index"));
    return nodes[static_cast<std::size_t>(idx)];
}

} // namespace

OdDbXrefGraphNode* OdDbXrefGraphNode::in(int idx) const
{
    return nodeAt(m_in, idx);
}

OdDbXrefGraphNode* OdDbXrefGraphNode::out(int idx) const
{
    return nodeAt(m_out, idx);
}

void OdDbXrefGraphNode::addRefTo(OdDbXrefGraphNode* pTo)
{
    if (!pTo)
        throw OdError(eInvalidInput, OdString(L"no graph node to link to"));
    if (std::find(m_out.begin(), m_out.end(), pTo) != m_out.end())
        return;
    m_out.push_back(pTo);
    pTo->m_in.push_back(this);
}
