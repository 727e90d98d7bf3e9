#pragma once

#include <kit/TqExport.h>

#include <kernel/TqAPI.h>

#include <kit/OdResBuf.h>

// Conversions between the extension interface's result-buffer lists and the
// kit's result-buffer chains, for the operations that hand values from one
// side to the other.
// TODO(extension interface): selection sets, entity names, colours, binary
// chunks and the other kinds the interface's lists carry.

// The first count nodes of pList (every node for count <= 0) as a kit chain;
// comment nodes (999) are skipped and not counted. 5100 and pChain (null for
// an empty list), or -5001 for a node of a kind without a kit form, with
// pChain left as it was.
TQ_EXPORT int TqApiListToChain(const zpk_resbufW* pList, OdResBufPtr& pChain, int count = 0);

// Fills pNode (its next pointer set to null) with one kit value: reals and
// angles as 5001 reals, 2D and 3D points, 8-bit, 16-bit and boolean values as
// 5003, 32-bit integers as 5010, texts as 5005 copies allocated by api. 5100,
// or -5001 for a kind without an interface form (pNode then unchanged).
TQ_EXPORT int TqApiNodeFromValue(CTqAPI& api, const OdResBuf& value, zpk_resbufW* pNode);
