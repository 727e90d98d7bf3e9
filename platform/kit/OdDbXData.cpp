#include "OdDbXData.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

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

void odDbWriteXDataNode(OdDbDxfFiler* pFiler, const OdResBuf* pNode, OdDbDatabase* pDb)
{
    const int code = pNode->restype();
    switch (odDbXDataKind(code)) {
    case OdDbXDataKind::kNone:
    case OdDbXDataKind::kText:
        pFiler->wrString(code, pNode->getString());
        break;
    case OdDbXDataKind::kBinary:
        pFiler->wrBinaryChunk(code, pNode->getBinaryChunk());
        break;
    case OdDbXDataKind::kHandle:
        pFiler->wrObjectId(code, pNode->getObjectId(pDb));
        break;
    case OdDbXDataKind::kPoint:
        pFiler->wrPoint3d(code, pNode->getPoint3d());
        break;
    case OdDbXDataKind::kReal:
        pFiler->wrDouble(code, pNode->getDouble());
        break;
    case OdDbXDataKind::kInt16:
        pFiler->wrInt16(code, pNode->getInt16());
        break;
    case OdDbXDataKind::kInt32:
        pFiler->wrInt32(code, pNode->getInt32());
        break;
    }
}

void odDbWriteXDataFiling(OdDbDwgFiler* pFiler, const OdResBuf* pChain, OdDbDatabase* pDb)
{
    OdInt32 count = 0;
    for (const OdResBuf* pNode = pChain; pNode; pNode = pNode->next().get())
        ++count;
    pFiler->wrInt32(count);
    for (const OdResBuf* pNode = pChain; pNode; pNode = pNode->next().get()) {
        pFiler->wrInt16(static_cast<OdInt16>(pNode->restype()));
        switch (odDbXDataKind(pNode->restype())) {
        case OdDbXDataKind::kNone:
        case OdDbXDataKind::kText:
            pFiler->wrString(pNode->getString());
            break;
        case OdDbXDataKind::kBinary: {
            const OdBinaryData& bytes = pNode->getBinaryChunk();
            pFiler->wrInt32(static_cast<OdInt32>(bytes.size()));
            if (!bytes.isEmpty())
                pFiler->wrBytes(&bytes[0], static_cast<OdUInt32>(bytes.size()));
            break;
        }
        case OdDbXDataKind::kHandle:
            pFiler->wrSoftPointerId(pNode->getObjectId(pDb));
            break;
        case OdDbXDataKind::kPoint:
            pFiler->wrPoint3d(pNode->getPoint3d());
            break;
        case OdDbXDataKind::kReal:
            pFiler->wrDouble(pNode->getDouble());
            break;
        case OdDbXDataKind::kInt16:
            pFiler->wrInt16(pNode->getInt16());
            break;
        case OdDbXDataKind::kInt32:
            pFiler->wrInt32(pNode->getInt32());
            break;
        }
    }
}

OdResBufPtr odDbReadXDataFiling(OdDbDwgFiler* pFiler)
{
    OdResBufPtr pHead;
    OdResBufPtr pLast;
    const OdInt32 count = pFiler->rdInt32();
    for (OdInt32 i = 0; i < count; ++i) {
        OdResBufPtr pNode = OdResBuf::newRb(pFiler->rdInt16());
        switch (odDbXDataKind(pNode->restype())) {
        case OdDbXDataKind::kNone:
        case OdDbXDataKind::kText:
            pNode->setString(pFiler->rdString());
            break;
        case OdDbXDataKind::kBinary: {
            OdBinaryData bytes;
            bytes.resize(static_cast<unsigned>(pFiler->rdInt32()));
            if (!bytes.isEmpty())
                pFiler->rdBytes(&bytes[0], static_cast<OdUInt32>(bytes.size()));
            pNode->setBinaryChunk(bytes);
            break;
        }
        case OdDbXDataKind::kHandle:
            pNode->setObjectId(pFiler->rdSoftPointerId());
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
        if (pLast.isNull())
            pHead = pNode;
        else
            pLast->setNext(pNode.get());
        pLast = pNode;
    }
    return pHead;
}
