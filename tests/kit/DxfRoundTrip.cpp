#include "DxfRoundTrip.h"

#include <kit/OdDb2dPolyline.h>
#include <kit/OdDb3dPolyline.h>
#include <kit/OdDbAuditInfo.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbPolyFaceMesh.h>
#include <kit/OdDbPolygonMesh.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdError.h>
#include <kit/OdFileBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

namespace {

int changeAll(const OdDbObjectIteratorPtr& pIt)
{
    int count = 0;
    for (; !pIt->done(); pIt->step()) {
        const OdDbEntityPtr pEntity = OdDbEntity::cast(pIt->objectId().openObject(OdDb::kForWrite).get());
        if (pEntity.isNull())
            continue;
        pEntity->assertWriteEnabled();
        ++count;
    }
    return count;
}

int changeWithOwned(OdDbEntity* pEntity)
{
    pEntity->assertWriteEnabled();
    int count = 1;
    if (auto* p = dynamic_cast<OdDb2dPolyline*>(pEntity))
        count += changeAll(p->vertexIterator());
    else if (auto* p = dynamic_cast<OdDb3dPolyline*>(pEntity))
        count += changeAll(p->vertexIterator());
    else if (auto* p = dynamic_cast<OdDbPolygonMesh*>(pEntity))
        count += changeAll(p->vertexIterator());
    else if (auto* p = dynamic_cast<OdDbPolyFaceMesh*>(pEntity))
        count += changeAll(p->vertexIterator());
    else if (auto* p = dynamic_cast<OdDbBlockReference*>(pEntity))
        count += changeAll(p->attributeIterator());
    return count;
}

} // namespace

int TqChangeEveryEntity(OdDbDatabase* pDb)
{
    int count = 0;
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
    for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step()) {
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(pIt->getRecordId().openObject().get());
        if (pBlock.isNull())
            continue;
        for (const OdDbObjectId& id : pBlock->entityIds()) {
            const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
            if (!pEntity.isNull() && !pEntity->isErased())
                count += changeWithOwned(pEntity.get());
        }
    }
    return count;
}

std::string DxfRoundTrip::run(OdDbHostAppServices& host, const QString& input, const QString& plain,
                              const QString& changed, std::vector<OdString>* pRecoveryReport) const
{
    try {
        OdDbDatabasePtr pDb;
        OdDbAuditInfo audit;
        if (recover) {
            const OdFileBufPtr pIn = OdRxObjectImpl<OdFileBuf>::createObject();
            if (!pIn->open(OdString(input), Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting))
                return "cannot open " + input.toStdString();
            pDb = host.recoverFile(pIn.get(), &audit);
            if (pRecoveryReport)
                *pRecoveryReport = audit.lines();
        } else {
            pDb = host.readFile(OdString(input));
        }
        for (const QString& output : {plain, changed}) {
            if (output == changed)
                TqChangeEveryEntity(pDb.get());
            OdWrFileBufPtr pOut = OdWrFileBuf::createObject(OdString(output));
            pDb->writeFile(pOut.get(), type, version, false, 16);
        }
        return std::string();
    } catch (const OdError& error) {
        return "OdError " + std::to_string(error.code()) + ": " + error.description().toUtf8();
    } catch (const std::exception& error) {
        return error.what();
    }
}
