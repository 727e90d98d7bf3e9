#include "TqSelectionInputFixture.h"

#include "support/TqTestInputAnswers.h"

#include <commands/TqSendCommand.h>
#include <input/TqMainSelectionSet.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbGroup.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdGsView.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqViewWidget.h>
#include <kit/OdRxObjectImpl.h>

#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>

#include <QTest>

namespace {

OdDbObjectId appendTo(OdDbBlockTableRecord* pBlock, OdDbEntity* pEntity)
{
    return pBlock->appendOdDbEntity(pEntity);
}

OdSmartPtr<OdDbLine> newLine(double x1, double y1, double x2, double y2)
{
    OdSmartPtr<OdDbLine> pLine = OdRxObjectImpl<OdDbLine>::createObject();
    pLine->setStartPoint(OdGePoint3d(x1, y1, 0.0));
    pLine->setEndPoint(OdGePoint3d(x2, y2, 0.0));
    return pLine;
}

OdSmartPtr<OdDbCircle> newCircle(double x, double y, double radius)
{
    OdSmartPtr<OdDbCircle> pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
    pCircle->setCenter(OdGePoint3d(x, y, 0.0));
    pCircle->setRadius(radius);
    return pCircle;
}

} // namespace

void TqSelectionInputFixture::SetUp()
{
    TqTypedInputFixture::SetUp();
    if (HasFatalFailure())
        return;
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
    m_ids["L1"] = appendTo(pModel.get(), newLine(0, 0, 10, 0).get());
    m_ids["L2"] = appendTo(pModel.get(), newLine(0, 10, 10, 10).get());
    m_ids["C1"] = appendTo(pModel.get(), newCircle(30, 0, 2).get());
    m_ids["C2"] = appendTo(pModel.get(), newCircle(30, 10, 2).get());

    const auto addBlock = [this](const OdChar* name) {
        OdDbBlockTableRecordPtr pBlock = OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
        pBlock->setName(name);
        OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get())->add(pBlock.get());
        return pBlock;
    };
    const OdDbBlockTableRecordPtr pInner = addBlock(L"INNER");
    const OdDbBlockTableRecordPtr pOuter = addBlock(L"OUTER");
    m_ids["INNERLINE"] = appendTo(pInner.get(), newLine(0, 0, 2, 0).get());
    OdDbBlockReferencePtr pInnerRef = OdRxObjectImpl<OdDbBlockReference>::createObject();
    pInnerRef->setBlockTableRecord(pInner->objectId());
    pInnerRef->setPosition(OdGePoint3d(0.0, 5.0, 0.0));
    m_ids["INNERREF"] = appendTo(pOuter.get(), pInnerRef.get());
    OdDbBlockReferencePtr pOuterRef = OdRxObjectImpl<OdDbBlockReference>::createObject();
    pOuterRef->setBlockTableRecord(pOuter->objectId());
    pOuterRef->setPosition(OdGePoint3d(100.0, 0.0, 0.0));
    pOuterRef->setScaleFactors(OdGeVector3d(2.0, 2.0, 2.0));
    m_ids["OUTERREF"] = appendTo(pModel.get(), pOuterRef.get());

    OdDbDictionaryPtr pGroups =
        OdDbDictionary::cast(m_pDb->getGroupDictionaryId().openObject().get());
    OdDbGroupPtr pGroup = OdRxObjectImpl<OdDbGroup>::createObject();
    pGroups->setAt(L"PAIR", pGroup.get());
    pGroup->append(m_ids["L1"]);
    pGroup->append(m_ids["C1"]);

    // One drawing unit a pixel: picks reach PICKBOX (3) units.
    CTqDisplayDeviceImpl* pDevice = m_pDocument->GetTqDisplayDevice();
    ASSERT_NE(pDevice, nullptr);
    m_pView = pDevice->GetViewWidget();
    ASSERT_NE(m_pView, nullptr);
    // The view sits in its document's window: the window is shown first,
    // so that its arrangement does not size the view after the device.
    m_pView->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pView->window()));
    pDevice->Resize(400, 300, false);
    m_pView->GetView()->setView(OdGePoint3d(50.0, 5.0, 0.0), 300.0);
    m_pView->window()->raise();
}

QStringList TqSelectionInputFixture::Names(const std::vector<OdDbObjectId>& ids) const
{
    QStringList names;
    for (const OdDbObjectId& id : ids)
        names << m_ids.key(id, QStringLiteral("?"));
    return names;
}

std::vector<OdDbObjectId> TqSelectionInputFixture::Ids(const QStringList& names) const
{
    std::vector<OdDbObjectId> ids;
    for (const QString& name : names)
        ids.push_back(Id(name));
    return ids;
}

void TqSelectionInputFixture::QueueAnswers(const QStringList& answers)
{
    for (const QString& answer : answers) {
        if (answer == QLatin1String("<Esc>")) {
            AnswerTyping(nullptr);
        } else if (answer.startsWith(QLatin1String("<click:"))
                   || answer.startsWith(QLatin1String("<shiftclick:"))
                   || answer.startsWith(QLatin1String("<press:"))
                   || answer.startsWith(QLatin1String("<release:"))) {
            const QString kind = answer.section(QLatin1Char(':'), 0, 0).mid(1);
            const QStringList xy = answer.section(QLatin1Char(':'), 1).chopped(1).split(',');
            OdGePoint3d pixel(xy[0].toDouble(), xy[1].toDouble(), 0.0);
            pixel.transformBy(m_pView->GetView()->worldToDeviceMatrix());
            const QPoint at(qRound(pixel.x), qRound(pixel.y));
            const Qt::KeyboardModifiers modifiers =
                kind == QLatin1String("shiftclick") ? Qt::ShiftModifier : Qt::NoModifier;
            CTqViewWidget* pView = m_pView;
            CTqTestInputAnswers::Answer(answer, [pView, at, modifiers, kind](CTqDocument*) {
                if (kind == QLatin1String("release")) {
                    QTest::mouseMove(pView, at);
                    QTest::mouseRelease(pView, Qt::LeftButton, modifiers, at);
                    return;
                }
                QTest::mousePress(pView, Qt::LeftButton, modifiers, at);
                if (kind != QLatin1String("press"))
                    QTest::mouseRelease(pView, Qt::LeftButton, modifiers, at);
            });
        } else if (answer.startsWith(QLatin1String("<set:"))) {
            OdDbSelectionSetPtr pSet = OdDbSelectionSet::createObject(m_pDb);
            for (const QString& name : answer.mid(5).chopped(1).split(QLatin1Char(',')))
                pSet->append(Id(name));
            m_sentSets.push_back(pSet);
            OdRxObject* pSent = pSet.get();
            CTqTestInputAnswers::Answer(answer, [pSent](CTqDocument* pDocument) {
                TqSendCommand(true, pDocument, nullptr, 5007, pSent, 5000);
            });
        } else {
            AnswerTyping(answer.toStdWString().c_str());
        }
    }
}

std::unique_ptr<CTqSelectionSetImplPrivate> TqSelectionInputFixture::NewSet() const
{
    return std::make_unique<CTqSelectionSetImplPrivate>(m_pDocument,
                                                        CTqSelectionSetImplPrivate::kNoOptions);
}

void TqSelectionInputFixture::PreSelect(const QStringList& names)
{
    m_pDocument->GetTqMainSelectionSet()->SetIdArray_obsolete(Ids(names), true, false);
}

QStringList TqSelectionInputFixture::MainSetNames() const
{
    return Names(m_pDocument->GetTqMainSelectionSet()->GetIdArray());
}

CTqSelectionSetImplPrivate* TqSelectionInputFixture::MainSet() const
{
    return m_pDocument->GetTqMainSelectionSet();
}

QStringList TqSelectionInputFixture::ExactOutput() const
{
    QStringList lines;
    for (const auto& output : m_hub.m_exactOutput)
        lines << output.first;
    return lines;
}

void TqSelectionInputFixture::AnswerFailingClickAfter(std::function<void()> before) const
{
    CTqDocumentImpl* pDocument = m_pDocument;
    CTqTestInputAnswers::Answer("a failing click", [pDocument, before](CTqDocument*) {
        before();
        // On a touch screen the release gives the point: the window need
        // not be shown.
        CTqHostAppServices* pHost = GetTqSystemServices()->GetHostAppServices();
        pHost->setTOUCHSCREENMODE(true);
        QTest::mouseRelease(pDocument->GetOverallWindow(), Qt::LeftButton, Qt::NoModifier,
                            QPoint(1, 1));
        pHost->setTOUCHSCREENMODE(false);
    });
}
