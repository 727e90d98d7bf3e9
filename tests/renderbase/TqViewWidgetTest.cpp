#include "TqSelectionDrawing.h"

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqEntityOutline.h>
#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kit/OdDbHandle.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

const QColor kBackground(33, 40, 48);

OdGePoint3d Transformed(OdGePoint3d point, const OdGeMatrix3d& matrix)
{
    return point.transformBy(matrix);
}

::testing::AssertionResult Near(const OdGePoint3d& actual, const OdGePoint3d& expected,
                                double tolerance)
{
    if (actual.distanceTo(expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

int DistanceFromBackground(QRgb pixel)
{
    return std::abs(qRed(pixel) - kBackground.red()) + std::abs(qGreen(pixel) - kBackground.green())
           + std::abs(qBlue(pixel) - kBackground.blue());
}

// The pixel within two rows of (x, y) that stands out most from the
// background.
QRgb StrongestNear(const QImage& image, int x, int y)
{
    QRgb best = kBackground.rgb();
    for (int row = y - 2; row <= y + 2; ++row) {
        if (row < 0 || row >= image.height())
            continue;
        const QRgb pixel = image.pixel(x, row);
        if (DistanceFromBackground(pixel) > DistanceFromBackground(best))
            best = pixel;
    }
    return best;
}

void SendWheel(QWidget* pWidget, QPoint at, int delta)
{
    QWheelEvent wheel(QPointF(at), QPointF(pWidget->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &wheel);
}

void SendMouse(QWidget* pWidget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(pWidget->mapToGlobal(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// The selection drawing shown by a display device of 400 x 200 pixels.
class ViewOnDrawing : public SelectionDrawing
{
protected:
    void SetUp() override
    {
        SelectionDrawing::SetUp();
        m_pDevice = std::make_unique<CTqDisplayDeviceImpl>(&m_document);
        m_pDevice->SetLayout(OdDbObjectId(OdDbHandle(0x22), nullptr));
        m_pDevice->Resize(400, 200, false);
        m_pWidget = m_pDevice->GetViewWidget();
        ASSERT_NE(m_pWidget, nullptr);
    }

    void TearDown() override
    {
        m_pDevice.reset();
        SelectionDrawing::TearDown();
    }

    OdGsView* View() const { return m_pWidget->GetView(); }

    QPoint DevicePoint(const OdGePoint3d& world) const
    {
        const OdGePoint3d device = Transformed(world, View()->worldToDeviceMatrix());
        return QPoint(static_cast<int>(std::floor(device.x)),
                      static_cast<int>(std::floor(device.y)));
    }

    std::unique_ptr<CTqDisplayDeviceImpl> m_pDevice;
    CTqViewWidget* m_pWidget = nullptr;
};

} // namespace

// A new view frames the whole of model space, and keeps framing it while the
// device is resized until the user zooms or pans; a drawing with nothing
// in it shows the unit square.
TEST_F(ViewOnDrawing, ANewViewShowsTheDrawingsExtents)
{
    EXPECT_TRUE(m_pWidget->isVisible());
    EXPECT_EQ(m_pWidget->size(), QSize(400, 200));
    EXPECT_EQ(View()->deviceWidth(), 400);
    EXPECT_EQ(View()->deviceHeight(), 200);

    const auto expectAllInside = [&](const char* why) {
        SCOPED_TRACE(why);
        for (const auto& entry : m_ids) {
            if (entry.first == "E" || entry.first == "N" || entry.first == "I")
                continue;   // erased, or inside a block
            const OdGeExtents2d extents = CTqEntityOutline::FromId(entry.second).Extents();
            for (const OdGePoint2d& corner : {extents.minPoint(), extents.maxPoint()}) {
                const QPoint device = DevicePoint(OdGePoint3d(corner.x, corner.y, 0));
                EXPECT_TRUE(m_pWidget->rect().contains(device)) << entry.first;
            }
        }
    };
    expectAllInside("at first");
    m_pDevice->Resize(150, 300, false);
    EXPECT_EQ(m_pWidget->size(), QSize(150, 300));
    EXPECT_EQ(View()->deviceWidth(), 150);
    expectAllInside("after a resize to a narrower device");

    SendWheel(m_pWidget, QPoint(75, 150), 120);
    const double zoomedField = View()->fieldHeight();
    m_pDevice->Resize(400, 200, false);
    EXPECT_DOUBLE_EQ(View()->fieldHeight(), zoomedField) << "the user's zoom stays";

    OdStaticRxObject<CTqFakeDocument> empty;
    CTqDisplayDeviceImpl device(&empty);
    device.SetLayout(OdDbObjectId(OdDbHandle(0x22), nullptr));
    device.Resize(100, 100, false);
    OdGsView* pView = device.GetActiveView();
    EXPECT_TRUE(Near(pView->target(), OdGePoint3d(0.5, 0.5, 0), 1e-9));
    EXPECT_GT(pView->fieldHeight(), 1.0);
    EXPECT_LT(pView->fieldHeight(), 1.5);
}

// The widget lives as long as the device's views: made and shown with the
// first, gone with the last, and a new one keeps what the device was told
// to highlight and whose trackers to paint.
TEST_F(ViewOnDrawing, TheWidgetFollowsTheViews)
{
    CTqInputPointManagerImpl manager(&m_document);
    m_pDevice->SetInputPointManager(&manager);
    m_pDevice->SetHighlightTest([this](const OdDbObjectId& id) { return id == m_ids["C"]; });
    EXPECT_TRUE(m_pWidget->IsHighlighted(m_ids["C"]));
    EXPECT_FALSE(m_pWidget->IsHighlighted(m_ids["L"]));
    EXPECT_EQ(m_pWidget->GetView(), m_pDevice->GetActiveView());

    QPointer<CTqViewWidget> pOld = m_pWidget;
    m_pDevice->ReleaseViews();
    EXPECT_TRUE(pOld.isNull());
    EXPECT_EQ(m_pDevice->GetViewWidget(), nullptr);

    m_pDevice->SetLayout(OdDbObjectId(OdDbHandle(0x23), nullptr));
    CTqViewWidget* pNew = m_pDevice->GetViewWidget();
    ASSERT_NE(pNew, nullptr);
    EXPECT_TRUE(pNew->isVisible());
    EXPECT_EQ(pNew->size(), QSize(400, 200)) << "the device's size";
    EXPECT_EQ(pNew->GetInputPointManager(), &manager);
    EXPECT_TRUE(pNew->IsHighlighted(m_ids["C"]));
    m_pDevice->SetLayout(OdDbObjectId());
    EXPECT_EQ(m_pDevice->GetViewWidget(), nullptr);
}

// Each wheel notch zooms by the same factor, in for a turn away from the
// user and out towards them, and the drawing point under the cursor stays
// under it.
TEST_F(ViewOnDrawing, TheWheelZoomsAboutTheCursor)
{
    struct Row { const char* why; QPoint at; int delta; double factor; };
    const Row rows[] = {
        {"one notch in", QPoint(50, 40), 120, CTqViewWidget::kZoomPerNotch},
        {"two notches out", QPoint(390, 190), -240,
         1.0 / (CTqViewWidget::kZoomPerNotch * CTqViewWidget::kZoomPerNotch)},
        {"half a notch in (a fine wheel)", QPoint(200, 100), 60,
         std::sqrt(CTqViewWidget::kZoomPerNotch)},
    };
    QSignalSpy changed(m_pWidget, &CTqViewWidget::cameraChanged);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const double field = View()->fieldHeight();
        const OdGePoint3d under = m_pWidget->DeviceToWorld(row.at);
        SendWheel(m_pWidget, row.at, row.delta);
        EXPECT_NEAR(View()->fieldHeight(), field / row.factor, 1e-9 * field);
        EXPECT_TRUE(Near(m_pWidget->DeviceToWorld(row.at), under, 1e-9 * field));
    }
    EXPECT_EQ(changed.count(), 3);
}

// Dragging with the middle button moves the drawing with the cursor; moves
// with no button or the left one held leave the camera alone.
TEST_F(ViewOnDrawing, AMiddleDragPans)
{
    const double field = View()->fieldHeight();
    const QPoint from(100, 50);
    const QPoint to(160, 120);
    const OdGePoint3d grabbed = m_pWidget->DeviceToWorld(from);

    SendMouse(m_pWidget, QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton);
    SendMouse(m_pWidget, QEvent::MouseMove, QPoint(130, 80), Qt::NoButton, Qt::MiddleButton);
    SendMouse(m_pWidget, QEvent::MouseMove, to, Qt::NoButton, Qt::MiddleButton);
    SendMouse(m_pWidget, QEvent::MouseButtonRelease, to, Qt::MiddleButton, Qt::NoButton);
    EXPECT_TRUE(Near(m_pWidget->DeviceToWorld(to), grabbed, 1e-9 * field));
    EXPECT_DOUBLE_EQ(View()->fieldHeight(), field) << "a pan does not zoom";

    const OdGePoint3d target = View()->target();
    SendMouse(m_pWidget, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(m_pWidget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(m_pWidget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(m_pWidget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(View()->target(), target);
}

// A highlighted entity is drawn dashed and brighter than the same entity
// plain; an entity on a layer that is off is not drawn.
TEST_F(ViewOnDrawing, HighlightedEntitiesAreDashedAndBrighter)
{
    OdDbLinePtr pLine = OdDbLine::cast(m_ids["L"].openObject(OdDb::kForWrite).get());
    pLine->setColorIndex(1);
    pLine.release();
    // Zoomed on L so that its pixels are many.
    View()->setView(OdGePoint3d(5, 0, 0), 10);
    const int y = DevicePoint(OdGePoint3d(5, 0, 0)).y();
    const int left = DevicePoint(OdGePoint3d(1, 0, 0)).x();
    const int right = DevicePoint(OdGePoint3d(9, 0, 0)).x();
    ASSERT_GT(right - left, 100);

    const auto scan = [&](int* pGaps, int* pBright) {
        const QImage image = m_pWidget->grab().toImage();
        *pGaps = 0;
        *pBright = 0;
        for (int x = left; x <= right; ++x) {
            if (std::abs(x - DevicePoint(OdGePoint3d(5, 0, 0)).x()) <= 2)
                continue;   // L2 crosses there
            const QRgb pixel = StrongestNear(image, x, y);
            if (DistanceFromBackground(pixel) < 60)
                ++*pGaps;
            else if (qGreen(pixel) > 100)
                ++*pBright;
        }
    };
    int gaps = 0;
    int bright = 0;
    scan(&gaps, &bright);
    EXPECT_EQ(gaps, 0) << "plain: one unbroken red line";
    EXPECT_EQ(bright, 0);

    m_pWidget->SetHighlightTest([this](const OdDbObjectId& id) { return id == m_ids["L"]; });
    scan(&gaps, &bright);
    EXPECT_GT(gaps, 10) << "highlighted: dashed";
    EXPECT_GT(bright, 10) << "highlighted: brighter than pure red";

    const OdDbObjectId offId = AddLayer(L"HIDDEN");
    OdDbLayerTableRecord::cast(offId.openObject(OdDb::kForWrite).get())->setIsOff(true);
    OdDbLine::cast(m_ids["L"].openObject(OdDb::kForWrite).get())->setLayer(offId);
    scan(&gaps, &bright);
    EXPECT_EQ(gaps, right - left + 1 - 5) << "on a layer that is off: not drawn";
}
