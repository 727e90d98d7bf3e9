#include "TqEditCommandsFixture.h"

#include "support/TqProgramVariables.h"

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdGsView.h>
#include <kit/OdRxClass.h>

#include <QTest>

#include <cmath>

namespace {

QString number(double value)
{
    const double rounded = std::round(value * 1e9) / 1e9;
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'g', 12);
}

QString point(const OdGePoint3d& p)
{
    QString text = number(p.x) + ',' + number(p.y);
    if (p.z != 0.0)
        text += ',' + number(p.z);
    return text;
}

} // namespace

void TqEditCommandsFixture::SetUp()
{
    TqUndoTestDrawing::SetUp();
    if (HasFatalFailure())
        return;
    // The program's own variables (COPYMODE) beside the kit's.
    TqRegisterProgramVariables();
    CTqDisplayDeviceImpl* pDevice = m_pDocument->GetTqDisplayDevice();
    ASSERT_NE(pDevice, nullptr);
    CTqViewWidget* pView = pDevice->GetViewWidget();
    ASSERT_NE(pView, nullptr);
    // The view sits in its document's window: the window is shown first,
    // so that its arrangement does not size the view after the device.
    pView->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pView->window()));
    pDevice->Resize(400, 300, false);
    pView->GetView()->setView(OdGePoint3d(50.0, 5.0, 0.0), 300.0);
    pView->window()->raise();
    TakeLines();
    TakeEngineLines();
}

OdDbObjectId TqEditCommandsFixture::AddLine(double x1, double y1, double x2, double y2,
                                            const wchar_t* layer)
{
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(x1, y1, 0.0));
    pLine->setEndPoint(OdGePoint3d(x2, y2, 0.0));
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject(OdDb::kForWrite).get());
    const OdDbObjectId id = pModel->appendOdDbEntity(pLine.get());
    pLine->setLayer(OdString(layer));
    return id;
}

OdDbObjectId TqEditCommandsFixture::AddCircle(double x, double y, double radius,
                                              const wchar_t* layer)
{
    const OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter(OdGePoint3d(x, y, 0.0));
    pCircle->setRadius(radius);
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject(OdDb::kForWrite).get());
    const OdDbObjectId id = pModel->appendOdDbEntity(pCircle.get());
    pCircle->setLayer(OdString(layer));
    return id;
}

OdDbObjectId TqEditCommandsFixture::AddEntity(OdDbEntity* pEntity)
{
    return OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject(OdDb::kForWrite).get())
        ->appendOdDbEntity(pEntity);
}

void TqEditCommandsFixture::AddLayer(const wchar_t* name, bool bLocked)
{
    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(OdString(name));
    pLayer->setIsLocked(bLocked);
    pLayer->setLinetypeObjectId(Db()->getLinetypeContinuousId());
    OdDbSymbolTable::cast(Db()->getLayerTableId().openObject(OdDb::kForWrite).get())
        ->add(pLayer.get());
}

QString TqEditCommandsFixture::Describe(const OdDbObjectId& id)
{
    if (id.isErased())
        return QStringLiteral("ERASED");
    const OdDbObjectPtr pObject = id.openObject();
    if (const OdDbLinePtr pLine = OdDbLine::cast(pObject.get()))
        return "LINE " + point(pLine->startPoint()) + ' ' + point(pLine->endPoint());
    if (const OdDbCirclePtr pCircle = OdDbCircle::cast(pObject.get()))
        return "CIRCLE " + point(pCircle->center()) + " r" + number(pCircle->radius());
    return pObject.isNull() ? QStringLiteral("NONE") : pObject->isA()->dxfName().toQString();
}

QStringList TqEditCommandsFixture::ModelSpace() const
{
    QStringList entities;
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject().get());
    for (const OdDbObjectId& id : pModel->entityIds()) {
        if (!id.isErased())
            entities << Describe(id);
    }
    return entities;
}

QStringList TqEditCommandsFixture::TakeLines()
{
    return m_hub.TakeTexts();
}

QStringList TqEditCommandsFixture::TakeEngineLines()
{
    QStringList lines;
    for (const auto& output : m_hub.m_exactOutput) {
        const QString& text = output.first;
        if (text.startsWith('\n') && text.size() > 1 && !text.contains(QLatin1String("<b>")))
            lines << text.mid(1);
    }
    m_hub.m_exactOutput.clear();
    return lines;
}

void TqEditCommandsFixture::SetHeader(const wchar_t* name, OdInt16 value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(value);
    Db()->setHeaderValue(name, pValue.get());
}

bool TqEditCommandsFixture::Idle() const
{
    return m_pDocument->GetCommandStackDepth() == 0;
}
