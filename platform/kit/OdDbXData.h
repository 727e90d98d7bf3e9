#pragma once

#include "OdResBuf.h"

class OdDbDatabase;
class OdDbDwgFiler;
class OdDbDxfFiler;

// Extended data travels as result-buffer chains: per application its name
// (1001), then values whose kind follows the code. These write one value
// through the DXF filers and whole chains through the undo and copy filer.

enum class OdDbXDataKind
{
    kNone,      // not an extended data value (1001 names the application)
    kText,      // 1000 text, 1002 "{" or "}", 1003 layer name
    kBinary,    // 1004
    kHandle,    // 1005, kept as an id so it follows handle changes
    kPoint,     // 1010 to 1013
    kReal,      // 1040 to 1042
    kInt16,     // 1070
    kInt32,     // 1071
};
OdDbXDataKind odDbXDataKind(int code);

// One node of a chain as its group; handles resolve in pDb.
void odDbWriteXDataNode(OdDbDxfFiler* pFiler, const OdResBuf* pNode, OdDbDatabase* pDb);
// The group the filer stands on, of code, as a node.
OdResBufPtr odDbReadXDataNode(OdDbDxfFiler* pFiler, int code);

void odDbWriteXDataFiling(OdDbDwgFiler* pFiler, const OdResBuf* pChain, OdDbDatabase* pDb);
OdResBufPtr odDbReadXDataFiling(OdDbDwgFiler* pFiler);
