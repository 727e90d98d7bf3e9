#include "TqSelectionDrawing.h"

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqDisplayList.h>
#include <renderbase/TqViewWidget.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbHandle.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbViewportTableRecord.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace {

// The selection drawing shown by a display device of 400 x 200 pixels whose
// view shows the drawing's active viewport record; the drawing counts as
// unmodified and without undo when the device comes.
class ViewOfRecord : public SelectionDrawing
{
protected:
    void SetUp() override
    {
        SelectionDrawing::SetUp();
        m_pDb->setModified(false);
        m_pDb->clearUndo();
        m_pDevice = std::make_unique<CTqDisplayDeviceImpl>(&m_document);
        m_pDevice->SetLayout(OdDbObjectId(OdDbHandle(0x22), nullptr), m_pDb->getActiveViewportId());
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
    OdDbViewportTableRecordPtr Record() const
    {
        return OdDbViewportTableRecord::cast(
            m_pDb->getActiveViewportId().openObject(OdDb::kForWrite).get());
    }
    int Measures() const { return m_pWidget->GetDisplayList()->GetMeasureCount(); }

    // The record holds what the view shows.
    void ExpectRecordIsCamera() const
    {
        const OdDbViewportTableRecordPtr pRecord = Record();
        EXPECT_NEAR(pRecord->centerPoint().x, View()->target().x, 1e-9);
        EXPECT_NEAR(pRecord->centerPoint().y, View()->target().y, 1e-9);
        EXPECT_DOUBLE_EQ(pRecord->height(), View()->fieldHeight());
        EXPECT_DOUBLE_EQ(pRecord->aspectRatio(),
                         double(View()->deviceWidth()) / View()->deviceHeight());
    }

    OdDbObjectId AddLine(double x0, double y0, double x1, double y1)
    {
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(OdGePoint3d(x0, y0, 0));
        pLine->setEndPoint(OdGePoint3d(x1, y1, 0));
        return Add(pLine.get());
    }

    std::unique_ptr<CTqDisplayDeviceImpl> m_pDevice;
    CTqViewWidget* m_pWidget = nullptr;
};

void SendMouse(QWidget* pWidget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(pWidget->mapToGlobal(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

// Every way the camera changes in the view writes it into the record as the
// view shown, and none is an edit: no undo, the drawing not modified, and
// the display list measures nothing again for it.
TEST_F(ViewOfRecord, TheRecordHoldsWhatTheViewShowsWithoutAnEdit)
{
    const int measures = Measures();
    struct Row
    {
        const char* why;
        std::function<void()> act;
    };
    const Row rows[] = {
        {"made and fitted", [] {}},
        {"resized", [&] { m_pDevice->Resize(300, 300, false); }},
        {"the wheel",
         [&] {
             QWheelEvent wheel(QPointF(40, 30), QPointF(m_pWidget->mapToGlobal(QPoint(40, 30))),
                               QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(m_pWidget, &wheel);
         }},
        {"a middle-button pan",
         [&] {
             SendMouse(m_pWidget, QEvent::MouseButtonPress, {10, 10}, Qt::MiddleButton,
                       Qt::MiddleButton);
             SendMouse(m_pWidget, QEvent::MouseMove, {60, 90}, Qt::NoButton, Qt::MiddleButton);
             SendMouse(m_pWidget, QEvent::MouseButtonRelease, {60, 90}, Qt::MiddleButton,
                       Qt::NoButton);
         }},
        {"the widget resized by itself", [&] { m_pWidget->resize(200, 100); }},
        {"set from outside within the view's change bracket",
         [&] {
             View()->beginViewChange();
             View()->setView(OdGePoint3d(7, 3, 0), 12);
             View()->endViewChange();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        row.act();
        m_pWidget->DeviceToWorld(QPointF(0, 0));   // a hidden widget takes its size now
        ExpectRecordIsCamera();
        EXPECT_FALSE(m_pDb->isModified());
        EXPECT_FALSE(m_pDb->hasUndo());
        EXPECT_EQ(Measures(), measures);
    }
}

// A change of the record made in the drawing (a command's zoom) moves the
// camera; the user's view is then no longer refitted on a resize, and
// undoing the change brings the camera back.
TEST_F(ViewOfRecord, TheCameraFollowsTheRecord)
{
    QSignalSpy changed(m_pWidget, &CTqViewWidget::cameraChanged);
    const OdGePoint3d fittedTarget = View()->target();
    const double fittedField = View()->fieldHeight();
    const int measures = Measures();

    OdDbViewportTableRecordPtr pRecord = Record();
    pRecord->setCenterPoint(OdGePoint2d(20, 5));
    pRecord->setHeight(8);
    EXPECT_EQ(View()->target(), OdGePoint3d(20, 5, 0));
    EXPECT_DOUBLE_EQ(View()->fieldHeight(), 8);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(Measures(), measures) << "a view's record is nothing drawn";

    m_pDevice->Resize(500, 100, false);
    EXPECT_DOUBLE_EQ(View()->fieldHeight(), 8) << "the user's zoom stays";
    ExpectRecordIsCamera();

    m_pDb->undo();
    EXPECT_EQ(View()->target(), fittedTarget);
    EXPECT_DOUBLE_EQ(View()->fieldHeight(), fittedField);
}

// A regeneration measures every entity again; a view that still frames the
// extents it was fitted to is fitted to the new ones, a zoomed one stays.
TEST_F(ViewOfRecord, ARegenerationRefitsOnlyAnUntouchedView)
{
    m_pWidget->GetDisplayList()->Sync();
    const std::size_t entries = m_pWidget->GetDisplayList()->Entries().size();
    const double fittedField = View()->fieldHeight();
    AddLine(1000, 1000, 1010, 1010);
    m_pWidget->GetDisplayList()->Sync();
    EXPECT_DOUBLE_EQ(View()->fieldHeight(), fittedField) << "an addition alone fits nothing";

    QSignalSpy regenerated(m_pWidget, &CTqViewWidget::regenerated);
    const int measures = Measures();
    m_pDb->requestRegen();
    EXPECT_EQ(regenerated.count(), 1);
    EXPECT_EQ(Measures(), measures + int(entries) + 1) << "every entity measured again";
    const OdGePoint3d farCorner =
        OdGePoint3d(1010, 1010, 0).transformBy(View()->worldToDeviceMatrix());
    const OdGePoint3d origin = OdGePoint3d(0, 0, 0).transformBy(View()->worldToDeviceMatrix());
    for (const OdGePoint3d& device : {farCorner, origin}) {
        EXPECT_GE(device.x, 0);
        EXPECT_LE(device.x, 400);
        EXPECT_GE(device.y, 0);
        EXPECT_LE(device.y, 200);
    }
    ExpectRecordIsCamera();

    Record()->setHeight(3);
    AddLine(-5000, -5000, -4990, -4990);
    m_pDb->requestRegen();
    EXPECT_DOUBLE_EQ(View()->fieldHeight(), 3) << "a zoomed view is the user's";
}
