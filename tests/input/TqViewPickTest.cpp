#include "support/TqPointInputFixture.h"

#include <input/TqMainSelectionSet.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kernel/TqTracker.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>

#include <QTest>

#include <vector>

namespace {

// By its name alone it lets a release of the left button give a point.
class CTqDragEnabler : public CTqTracker
{
public:
    CTqDragEnabler() : CTqTracker(QStringLiteral("CTqPickDragEnablerTracker")) {}
};

// The active drawing's view, 300 x 200 pixels, looking at (100, 50) with 40
// drawing units from top to bottom: far from pixels being drawing units.
class TqViewPickTest : public TqPointInputFixture
{
protected:
    void SetUp() override
    {
        TqPointInputFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ShowView(OdGePoint3d(100, 50, 0), 40));
    }

    // One point request; clicks are what the user does at its wait.
    OdGePoint3d PointFrom(std::function<void(QWidget*)> clicks, bool bDragEnabler)
    {
        CTqDragEnabler enabler;
        const std::vector<CTqTracker*> extra{&enabler};
        CTqViewWidget* pView = m_pView;
        CTqTestInputAnswers::Answer("clicks", [pView, clicks](CTqDocument*) { clicks(pView); });
        OdGePoint3d point(-1, -1, -1);
        int code = 0;
        Run([&] {
            code = m_pUserIO->GetPoint(L"Point: ", nullptr, nullptr, point, nullptr, nullptr, false,
                                       bDragEnabler ? &extra : nullptr, nullptr);
        });
        EXPECT_EQ(code, 5100);
        return point;
    }

};

} // namespace

// The document's overall window is its drawing view while it shows one,
// so the view's clicks answer the document's requests.
TEST_F(TqViewPickTest, TheDrawingViewIsTheOverallWindow)
{
    EXPECT_EQ(m_pDocument->GetOverallWindow(), m_pView);
    EXPECT_EQ(m_pView->GetView(), m_pDocument->GetActiveTqView());
    EXPECT_TRUE(m_pView->isVisible());
}

// A left press gives the drawing point under its pixel, through the view's
// camera. With the drag enabler a release gives the point too, so a press
// that gave the first corner and a drag to the release gives the second
// corner where the button came up; without it a release gives nothing.
TEST_F(TqViewPickTest, ClicksGiveTheDrawingPointUnderTheCursor)
{
    const QPoint a(30, 170);
    const QPoint b(250, 20);
    const QPoint c(120, 90);
    const OdGePoint3d atA = m_pView->DeviceToWorld(a);
    ASSERT_GT(atA.distanceTo(OdGePoint3d(a.x(), a.y(), 0)), 1.0) << "pixels are no drawing units";

    EXPECT_TRUE(IsNear(PointFrom([&](QWidget* pView) {
        QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, a);
    }, false), atA));
    EXPECT_TRUE(IsNear(PointFrom([&](QWidget* pView) {
        QTest::mouseMove(pView, b);
        QTest::mouseRelease(pView, Qt::LeftButton, Qt::NoModifier, b);
    }, true), m_pView->DeviceToWorld(b))) << "dragged to b with the enabler";
    EXPECT_TRUE(IsNear(PointFrom([&](QWidget* pView) {
        QTest::mouseRelease(pView, Qt::LeftButton, Qt::NoModifier, b);
        QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, c);
    }, false), m_pView->DeviceToWorld(c))) << "without it the release is no answer";

    // After a zoom the same pixel is another drawing point.
    m_pView->GetView()->zoom(4.0);
    const OdGePoint3d zoomed = m_pView->DeviceToWorld(a);
    EXPECT_FALSE(IsNear(zoomed, atA));
    EXPECT_TRUE(IsNear(PointFrom([&](QWidget* pView) {
        QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, a);
    }, false), zoomed));
}

// The view highlights the members of the main selection set, and no
// others.
TEST_F(TqViewPickTest, TheViewHighlightsTheMainSelection)
{
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setEndPoint(OdGePoint3d(1, 1, 0));
    const OdDbObjectId lineId = OdDbBlockTableRecord::cast(
        m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get())->appendOdDbEntity(pLine.get());
    OdDbLinePtr pOther = OdDbLine::createObject();
    const OdDbObjectId otherId = OdDbBlockTableRecord::cast(
        m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get())->appendOdDbEntity(pOther.get());

    CTqMainSelectionSet* pMain = m_pDocument->GetTqMainSelectionSet();
    ASSERT_NE(pMain, nullptr);
    EXPECT_FALSE(m_pView->IsHighlighted(lineId));
    pMain->Append(lineId, false);
    EXPECT_TRUE(m_pView->IsHighlighted(lineId));
    EXPECT_FALSE(m_pView->IsHighlighted(otherId));
    pMain->Clear();
    EXPECT_FALSE(m_pView->IsHighlighted(lineId));
}
