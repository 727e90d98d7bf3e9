#include "support/TqFakeDocument.h"
#include "support/TqTestKitSession.h"

#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QPoint>

#include <memory>
#include <optional>

namespace {

// A document showing its drawing in the view the test chooses (none when
// null).
class CViewDocument : public CTqFakeDocument
{
public:
    OdGsView* GetActiveTqView() const override { return m_pView; }

    OdGsView* m_pView = nullptr;
};

constexpr int kEndBit = 1;

// A line from (0,0) to (10,0) and an input-point manager on it; the view,
// when a row has one, is 200 pixels high around the origin.
class ManagerThroughTheView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pDb = m_host.createDatabase();
        m_document.m_pDatabase = m_pDb.get();
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setEndPoint(OdGePoint3d(10, 0, 0));
        OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get())
            ->appendOdDbEntity(pLine.get());
        m_pView = OdRxObjectImpl<OdGsView>::createObject();
        m_pView->onSize(300, 200);
        m_pManager = std::make_unique<CTqInputPointManagerImpl>(&m_document);
        m_pManager->EnableOsnapCalculation(true);
        m_pManager->SetCurrentOSMODE(kEndBit);
    }

    void TearDown() override
    {
        m_pManager.reset();
        m_pView.release();
        m_pDb.release();
        m_kit.Stop();
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdStaticRxObject<CViewDocument> m_document;
    OdGsViewPtr m_pView;
    std::unique_ptr<CTqInputPointManagerImpl> m_pManager;
};

} // namespace

// Pixels become drawing points through the active view's camera, and the
// object-snap aperture (APERTURE pixels) is as many drawing units as those
// pixels show; without a view a pixel is a drawing unit.
TEST_F(ManagerThroughTheView, PixelsAndTheApertureGoThroughTheView)
{
    struct Row { const char* why; std::optional<double> field; OdGePoint3d pick; bool bSnaps; };
    const Row rows[] = {
        {"no view: 10 units reach the end", std::nullopt, {-4, 4, 0}, true},
        {"10 pixels a unit: 1 unit does not reach it", 20.0, {-4, 4, 0}, false},
        {"10 pixels a unit: within 1 unit", 20.0, {-0.5, 0.5, 0}, true},
        {"a unit 10 pixels apart: 100 units reach it", 2000.0, {-40, 40, 0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_document.m_pView = row.field ? m_pView.get() : nullptr;
        if (row.field)
            m_pView->setView(OdGePoint3d(0, 0, 0), *row.field);

        OdGePoint3d expected(30, 70, 0);
        if (row.field)
            expected.transformBy(m_pView->deviceToWorldMatrix());
        EXPECT_EQ(m_pManager->DevicePointToWorld(QPoint(30, 70)), expected);

        m_pManager->SetPrimaryPoint(row.pick, false);
        const OdGePoint3d* pSnap = m_pManager->GetOsnapPoint(false);
        EXPECT_EQ(pSnap != nullptr, row.bSnaps);
        if (pSnap && row.bSnaps) {
            EXPECT_EQ(*pSnap, OdGePoint3d(0, 0, 0));
        }
    }
}
