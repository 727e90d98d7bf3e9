#include "TqViewPaintDrawing.h"

#include <renderbase/TqViewWidget.h>

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbLinetypeTableRecord.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>

#include <cmath>

void PaintedView::SetUp()
{
    m_kit.Start(&m_services);
    m_pDb = m_host.createDatabase();
    m_document.m_pDatabase = m_pDb.get();
    m_pView = OdRxObjectImpl<OdGsView>::createObject();
    m_pWidget = std::make_unique<CTqViewWidget>(&m_document, m_pView.get());
    m_pWidget->resize(kWidth, kHeight);
    m_pView->onSize(kWidth, kHeight);
    m_pView->setView(OdGePoint3d(0, 0, 0), kHeight);
}

void PaintedView::TearDown()
{
    m_pWidget.reset();
    m_pView.release();
    m_pDb.release();
    m_kit.Stop();
}

OdDbObjectId PaintedView::Add(OdDbEntity* pEntity, const OdDbObjectId& blockId)
{
    const OdDbObjectId spaceId = blockId.isNull() ? m_pDb->getModelSpaceId() : blockId;
    return OdDbBlockTableRecord::cast(spaceId.openObject().get())->appendOdDbEntity(pEntity);
}

OdDbObjectId PaintedView::AddLine(const OdDbObjectId& blockId)
{
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(-80, -0.5, 0));
    pLine->setEndPoint(OdGePoint3d(80, -0.5, 0));
    return Add(pLine.get(), blockId);
}

OdDbObjectId PaintedView::AddLayer(const wchar_t* name, int colorIndex)
{
    OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(name);
    pLayer->setColorIndex(static_cast<OdInt16>(colorIndex));
    return OdDbSymbolTable::cast(m_pDb->getLayerTableId().openObject().get())->add(pLayer.get());
}

OdDbObjectId PaintedView::AddBlock(const wchar_t* name)
{
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    return OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get())->add(pBlock.get());
}

OdDbObjectId PaintedView::AddReference(const OdDbObjectId& blockId)
{
    OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(blockId);
    return Add(pReference.get());
}

OdDbObjectId PaintedView::AddLinetype(const wchar_t* name, const std::vector<double>& elements)
{
    OdDbLinetypeTableRecordPtr pLinetype = OdDbLinetypeTableRecord::createObject();
    pLinetype->setName(name);
    pLinetype->setNumDashes(static_cast<int>(elements.size()));
    double length = 0.0;
    for (size_t i = 0; i < elements.size(); ++i) {
        pLinetype->setDashLengthAt(static_cast<int>(i), elements[i]);
        length += std::abs(elements[i]);
    }
    pLinetype->setPatternLength(length);
    return OdDbSymbolTable::cast(m_pDb->getLinetypeTableId().openObject().get())
        ->add(pLinetype.get());
}

void PaintedView::SetHeader(const wchar_t* name, double value)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
    pValue->setDouble(value);
    m_pDb->setHeaderValue(name, pValue.get());
}

void PaintedView::SetHeader(const wchar_t* name, int value)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(static_cast<OdInt16>(value));
    m_pDb->setHeaderValue(name, pValue.get());
}

QImage PaintedView::Paint() const
{
    return m_pWidget->grab().toImage();
}

bool PaintedView::IsBackground(QRgb pixel) const
{
    const QColor background = m_pWidget->GetBackground();
    return std::abs(qRed(pixel) - background.red()) + std::abs(qGreen(pixel) - background.green())
               + std::abs(qBlue(pixel) - background.blue())
           < 30;
}

int PaintedView::Painted(const QImage& image) const
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += IsBackground(image.pixel(x, y)) ? 0 : 1;
    }
    return count;
}
