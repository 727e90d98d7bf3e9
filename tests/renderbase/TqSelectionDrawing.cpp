#include "TqSelectionDrawing.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbGroup.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbText.h>
#include <kit/OdRxObjectImpl.h>

#include <algorithm>

namespace {

constexpr double kPi = 3.14159265358979323846;

OdDbLinePtr MakeLine(double x0, double y0, double x1, double y1)
{
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(x0, y0, 0));
    pLine->setEndPoint(OdGePoint3d(x1, y1, 0));
    return pLine;
}

OdDbObjectId AddBlock(OdDbDatabase* pDb, const wchar_t* name)
{
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    return OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get())->add(pBlock.get());
}

OdDbBlockReferencePtr MakeReference(const OdDbObjectId& blockId, const OdGePoint3d& at,
                                    double scale, double rotation)
{
    OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(blockId);
    pReference->setPosition(at);
    pReference->setScaleFactors(OdGeVector3d(scale, scale, scale));
    pReference->setRotation(rotation);
    return pReference;
}

} // namespace

void SelectionDrawing::SetUp()
{
    m_kit.Start(&m_services);
    m_pDb = m_host.createDatabase();
    m_document.m_pDatabase = m_pDb.get();

    m_ids["L"] = Add(MakeLine(0, 0, 10, 0).get());

    OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setCenter(OdGePoint3d(20, 0, 0));
    pArc->setRadius(5);
    pArc->setStartAngle(0);
    pArc->setEndAngle(kPi);
    m_ids["A"] = Add(pArc.get());

    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter(OdGePoint3d(40, 0, 0));
    pCircle->setRadius(5);
    m_ids["C"] = Add(pCircle.get());

    OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
    pPolyline->addVertexAt(0, OdGePoint2d(50, 0), 1.0);
    pPolyline->addVertexAt(1, OdGePoint2d(60, 0));
    pPolyline->addVertexAt(2, OdGePoint2d(60, -5));
    m_ids["P"] = Add(pPolyline.get());

    OdDbTextPtr pText = OdDbText::createObject();
    pText->setPosition(OdGePoint3d(70, 0, 0));
    pText->setHeight(2);
    pText->setTextString(L"AB");
    m_ids["T"] = Add(pText.get());

    const OdDbObjectId innerId = AddBlock(m_pDb.get(), L"INNER");
    const OdDbObjectId outerId = AddBlock(m_pDb.get(), L"OUTER");
    m_ids["N"] = Add(MakeLine(0, 0, 1, 0).get(), innerId);
    m_ids["I"] = Add(MakeReference(innerId, OdGePoint3d(1, 1, 0), 2, 0).get(), outerId);
    m_ids["R"] = Add(MakeReference(outerId, OdGePoint3d(100, 0, 0), 3, kPi / 2).get());

    m_ids["L2"] = Add(MakeLine(5, -1, 5, 1).get());
    m_ids["E"] = Add(MakeLine(0, 20, 10, 20).get());
    m_ids["E"].openObject(OdDb::kForWrite)->erase();

    OdDbGroupPtr pGroup = OdRxObjectImpl<OdDbGroup>::createObject();
    m_groupId = OdDbDictionary::cast(m_pDb->getGroupDictionaryId().openObject().get())
                    ->setAt(L"G", pGroup.get());
    pGroup->append(m_ids["L"]);
    pGroup->append(m_ids["C"]);
}

void SelectionDrawing::TearDown()
{
    m_pDb.release();
    m_kit.Stop();
}

OdDbObjectId SelectionDrawing::Add(OdDbEntity* pEntity, const OdDbObjectId& blockId)
{
    const OdDbObjectId spaceId = blockId.isNull() ? m_pDb->getModelSpaceId() : blockId;
    return OdDbBlockTableRecord::cast(spaceId.openObject().get())->appendOdDbEntity(pEntity);
}

OdDbObjectId SelectionDrawing::AddLayer(const wchar_t* name)
{
    OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(name);
    return OdDbSymbolTable::cast(m_pDb->getLayerTableId().openObject().get())->add(pLayer.get());
}

std::vector<std::string> SelectionDrawing::Names(const std::vector<OdDbObjectId>& ids) const
{
    std::vector<std::string> names;
    for (const OdDbObjectId& id : ids) {
        auto it = std::find_if(m_ids.begin(), m_ids.end(),
                               [&id](const auto& entry) { return entry.second == id; });
        names.push_back(it == m_ids.end() ? "?" : it->first);
    }
    std::sort(names.begin(), names.end());
    return names;
}
