#include "OdDbXData.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

#include <type_traits>

OdDbXDataKind odDbXDataKind(int code)
{
    if (code == 1000 || code == 1002 || code == 1003)
        return OdDbXDataKind::kText;
    if (code == 1004)
        return OdDbXDataKind::kBinary;
    if (code == 1005)
        return OdDbXDataKind::kHandle;
    if (code >= 1010 && code <= 1013)
        return OdDbXDataKind::kPoint;
    if (code >= 1040 && code <= 1042)
        return OdDbXDataKind::kReal;
    if (code == 1070)
        return OdDbXDataKind::kInt16;
    if (code == 1071)
        return OdDbXDataKind::kInt32;
    return OdDbXDataKind::kNone;
}

namespace {

// The two kinds of filer differ only in how they take bytes and ids.
void writeBinary(OdDbDxfFiler* pFiler, int code, const OdBinaryData& bytes)
{
    pFiler->wrBinaryChunk(code, bytes);
}

void writeBinary(OdDbDwgFiler* pFiler, int, const OdBinaryData& bytes)
{
    pFiler->wrInt32(static_cast<OdInt32>(bytes.size()));
    if (!bytes.isEmpty())
        pFiler->wrBytes(&bytes[0], static_cast<OdUInt32>(bytes.size()));
}

void writeId(OdDbDxfFiler* pFiler, int code, const OdDbObjectId& id) { pFiler->wrObjectId(code, id); }
void writeId(OdDbDwgFiler* pFiler, int, const OdDbObjectId& id) { pFiler->wrSoftPointerId(id); }

OdBinaryData readBinary(OdDbDxfFiler* pFiler) { return pFiler->rdBinaryChunk(); }

OdBinaryData readBinary(OdDbDwgFiler* pFiler)
{
    OdBinaryData bytes;
    bytes.resize(static_cast<unsigned>(pFiler->rdInt32()));
    if (!bytes.isEmpty())
        pFiler->rdBytes(&bytes[0], static_cast<OdUInt32>(bytes.size()));
    return bytes;
}

OdDbObjectId readId(OdDbDxfFiler* pFiler) { return pFiler->rdObjectId(); }
OdDbObjectId readId(OdDbDwgFiler* pFiler) { return pFiler->rdSoftPointerId(); }

// A DXF filer takes the code with each value; the undo and copy filer has
// it written before.
template <class Filer>
void writeValue(Filer* pFiler, const OdResBuf* pNode, OdDbDatabase* pDb)
{
    const int code = pNode->restype();
    switch (odDbXDataKind(code)) {
    case OdDbXDataKind::kNone:
    case OdDbXDataKind::kText:
        if constexpr (std::is_same_v<Filer, OdDbDxfFiler>)
            pFiler->wrString(code, pNode->getString());
        else
            pFiler->wrString(pNode->getString());
        break;
    case OdDbXDataKind::kBinary:
        writeBinary(pFiler, code, pNode->getBinaryChunk());
        break;
    case OdDbXDataKind::kHandle:
        writeId(pFiler, code, pNode->getObjectId(pDb));
        break;
    case OdDbXDataKind::kPoint:
        if constexpr (std::is_same_v<Filer, OdDbDxfFiler>)
            pFiler->wrPoint3d(code, pNode->getPoint3d());
        else
            pFiler->wrPoint3d(pNode->getPoint3d());
        break;
    case OdDbXDataKind::kReal:
        if constexpr (std::is_same_v<Filer, OdDbDxfFiler>)
            pFiler->wrDouble(code, pNode->getDouble());
        else
            pFiler->wrDouble(pNode->getDouble());
        break;
    case OdDbXDataKind::kInt16:
        if constexpr (std::is_same_v<Filer, OdDbDxfFiler>)
            pFiler->wrInt16(code, pNode->getInt16());
        else
            pFiler->wrInt16(pNode->getInt16());
        break;
    case OdDbXDataKind::kInt32:
        if constexpr (std::is_same_v<Filer, OdDbDxfFiler>)
            pFiler->wrInt32(code, pNode->getInt32());
        else
            pFiler->wrInt32(pNode->getInt32());
        break;
    }
}

template <class Filer>
OdResBufPtr readValue(Filer* pFiler, int code)
{
    OdResBufPtr pNode = OdResBuf::newRb(code);
    switch (odDbXDataKind(code)) {
    case OdDbXDataKind::kNone:      // 1001
    case OdDbXDataKind::kText:
        pNode->setString(pFiler->rdString());
        break;
    case OdDbXDataKind::kBinary:
        pNode->setBinaryChunk(readBinary(pFiler));
        break;
    case OdDbXDataKind::kHandle:
        pNode->setObjectId(readId(pFiler));
        break;
    case OdDbXDataKind::kPoint:
        pNode->setPoint3d(pFiler->rdPoint3d());
        break;
    case OdDbXDataKind::kReal:
        pNode->setDouble(pFiler->rdDouble());
        break;
    case OdDbXDataKind::kInt16:
        pNode->setInt16(pFiler->rdInt16());
        break;
    case OdDbXDataKind::kInt32:
        pNode->setInt32(pFiler->rdInt32());
        break;
    }
    return pNode;
}

} // namespace

void odDbWriteXDataNode(OdDbDxfFiler* pFiler, const OdResBuf* pNode, OdDbDatabase* pDb)
{
    writeValue(pFiler, pNode, pDb);
}

OdResBufPtr odDbReadXDataNode(OdDbDxfFiler* pFiler, int code)
{
    return readValue(pFiler, code);
}

void odDbWriteXDataFiling(OdDbDwgFiler* pFiler, const OdResBuf* pChain, OdDbDatabase* pDb)
{
    OdInt32 count = 0;
    for (const OdResBuf* pNode = pChain; pNode; pNode = pNode->next().get())
        ++count;
    pFiler->wrInt32(count);
    for (const OdResBuf* pNode = pChain; pNode; pNode = pNode->next().get()) {
        pFiler->wrInt16(static_cast<OdInt16>(pNode->restype()));
        writeValue(pFiler, pNode, pDb);
    }
}

OdResBufPtr odDbReadXDataFiling(OdDbDwgFiler* pFiler)
{
    OdResBufPtr pHead;
    OdResBufPtr pLast;
    const OdInt32 count = pFiler->rdInt32();
    for (OdInt32 i = 0; i < count; ++i) {
        OdResBufPtr pNode = readValue(pFiler, pFiler->rdInt16());
        if (pLast.isNull())
            pHead = pNode;
        else
            pLast->setNext(pNode.get());
        pLast = pNode;
    }
    return pHead;
}
