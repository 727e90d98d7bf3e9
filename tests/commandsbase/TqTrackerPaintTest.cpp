#include "support/TqFakeDocument.h"
#include "support/TqTestKitSession.h"

#include <commandsbase/TqBigCrossCursor.h>
#include <commandsbase/TqFrameTracker.h>
#include <commandsbase/TqPickboxCursor.h>
#include <commandsbase/TqUserIOLineTracker.h>

#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbText.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr double kPi = 3.14159265358979323846;
const QColor kBackground(33, 40, 48);
// A pixel this far from the background (sum over the channels) is a line,
// not the faint fill of a frame.
constexpr int kLineContrast = 150;

int DistanceFromBackground(QRgb pixel)
{
    return std::abs(qRed(pixel) - kBackground.red()) + std::abs(qGreen(pixel) - kBackground.green())
           + std::abs(qBlue(pixel) - kBackground.blue());
}

bool IsLine(QRgb pixel)
{
    return DistanceFromBackground(pixel) >= kLineContrast;
}

void MoveMouse(QWidget* pWidget, QPoint at)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(pWidget->mapToGlobal(at)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

OdDbLinePtr MakeLine(double x0, double y0, double x1, double y1, OdInt16 colour)
{
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(x0, y0, 0));
    pLine->setEndPoint(OdGePoint3d(x1, y1, 0));
    pLine->setColorIndex(colour);
    return pLine;
}

// A view widget of 320 x 200 pixels over a drawing, showing 20 drawing units
// from top to bottom around the origin (10 pixels a unit), with an
// input-point manager whose trackers it paints. SetUp leaves the drawing
// empty; the screenshot fills it.
class TrackerPaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pDb = m_host.createDatabase();
        m_document.m_pDatabase = m_pDb.get();
        m_pView = OdRxObjectImpl<OdGsView>::createObject();
        m_pWidget = std::make_unique<CTqViewWidget>(&m_document, m_pView.get());
        m_pWidget->resize(320, 200);
        m_pView->setView(OdGePoint3d(0, 0, 0), 20);
        m_pManager = std::make_unique<CTqInputPointManagerImpl>(&m_document);
        m_pWidget->SetInputPointManager(m_pManager.get());
    }

    void TearDown() override
    {
        m_pWidget.reset();
        m_pManager.reset();
        m_pView.release();
        m_pDb.release();
        m_kit.Stop();
    }

    // Adds pEntity in the colour it has: appending gives it the drawing's
    // defaults.
    OdDbObjectId Add(OdDbEntity* pEntity, const OdDbObjectId& spaceId = OdDbObjectId())
    {
        const OdInt16 colour = pEntity->colorIndex();
        const OdDbObjectId space = spaceId.isNull() ? m_pDb->getModelSpaceId() : spaceId;
        const OdDbObjectId id =
            OdDbBlockTableRecord::cast(space.openObject().get())->appendOdDbEntity(pEntity);
        pEntity->setColorIndex(colour);
        return id;
    }

    QImage Grab() const { return m_pWidget->grab().toImage(); }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdStaticRxObject<CTqFakeDocument> m_document;
    OdGsViewPtr m_pView;
    std::unique_ptr<CTqViewWidget> m_pWidget;
    std::unique_ptr<CTqInputPointManagerImpl> m_pManager;
};

} // namespace

// A frame follows the cursor from its first corner: a window is a solid
// blue outline, a crossing a dashed green one (chosen by the direction when
// the frame leaves it open), a fence an open line.
TEST_F(TrackerPaint, FramesPaintTheirOutlineToTheCursor)
{
    enum Colour { Blue, Green, Yellow };
    struct Row {
        const char* why;
        CTqFrameTracker::_FrameMode mode;
        CTqFrameTracker::_ColorMode colour;
        QPoint cursor;
        bool bDashed;
        Colour expected;
        bool bClosed;
    };
    // The first corner (0,0) is the pixel (160,100).
    using F = CTqFrameTracker;
    const Row rows[] = {
        {"window", F::kRectangle, F::kWindow, {260, 40}, false, Blue, true},
        {"crossing", F::kRectangle, F::kCrossing, {260, 40}, true, Green, true},
        {"by direction, to the left", F::kRectangle, F::kByDirection, {60, 40}, true, Green, true},
        {"by direction, to the right", F::kRectangle, F::kByDirection, {260, 40}, false, Blue, true},
        {"fence", F::kFence, F::kNoColor, {260, 40}, false, Yellow, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqFrameTracker frame(row.mode, row.colour, {OdGePoint3d(0, 0, 0)});
        m_pManager->AddTracker(&frame, false);
        MoveMouse(m_pWidget.get(), row.cursor);
        const QImage image = Grab();
        m_pManager->RemoveTracker(&frame);

        const int left = std::min(160, row.cursor.x()) + 4;
        const int right = std::max(160, row.cursor.x()) - 4;
        // A rectangle's top edge runs along the cursor's row; a fence is one
        // slanted line from the corner to the cursor.
        const auto edgeRow = [&](int x) {
            if (row.bClosed)
                return row.cursor.y();
            return static_cast<int>(std::lround(100.0 + (row.cursor.y() - 100.0) * (x - 160)
                                                            / (row.cursor.x() - 160)));
        };
        int gaps = 0;
        int matching = 0;
        for (int x = left; x <= right; ++x) {
            QRgb best = kBackground.rgb();
            for (int y = edgeRow(x) - 1; y <= edgeRow(x) + 1; ++y) {
                if (DistanceFromBackground(image.pixel(x, y)) > DistanceFromBackground(best))
                    best = image.pixel(x, y);
            }
            if (!IsLine(best)) {
                ++gaps;
                continue;
            }
            const bool bBlue = qBlue(best) > qGreen(best);
            const bool bYellow = qRed(best) > 200 && qGreen(best) > 200 && qBlue(best) < 150;
            if ((row.expected == Blue && bBlue) || (row.expected == Green && !bBlue && !bYellow)
                || (row.expected == Yellow && bYellow))
                ++matching;
        }
        EXPECT_EQ(gaps > 5, row.bDashed) << gaps << " columns without the outline";
        EXPECT_GT(matching, (right - left) / 3) << "in its colour";
        // The side of the rectangle through the first corner is there only
        // when the frame is closed.
        const QPoint onClosingSide((160 + row.cursor.x()) / 2, 100);
        bool bClosingSide = false;
        for (const QPoint& step : {QPoint(0, 0), QPoint(0, 1), QPoint(1, 0), QPoint(1, 1)})
            bClosingSide = bClosingSide || IsLine(image.pixel(onClosingSide + step));
        EXPECT_EQ(bClosingSide, row.bClosed);
    }
    EXPECT_EQ(DistanceFromBackground(Grab().pixel(200, 70)), 0) << "no tracker, nothing painted";
}

// The pick box is a square of PICKBOX pixels each side of the cursor at
// any zoom; the big cross spans the whole view through the cursor.
TEST_F(TrackerPaint, CursorsFollowThePointer)
{
    CTqPickboxCursor pickbox;
    pickbox.SetSize(6);
    m_pManager->AddTracker(&pickbox, false);
    for (const double field : {20.0, 2000.0}) {
        SCOPED_TRACE(field);
        m_pView->setView(OdGePoint3d(0, 0, 0), field);
        MoveMouse(m_pWidget.get(), QPoint(100, 80));
        const QImage image = Grab();
        for (const QPoint& side :
             {QPoint(94, 80), QPoint(106, 80), QPoint(100, 74), QPoint(100, 86)})
            EXPECT_TRUE(IsLine(image.pixel(side))) << side.x() << "," << side.y();
        EXPECT_FALSE(IsLine(image.pixel(100, 80))) << "the square is hollow";
        EXPECT_FALSE(IsLine(image.pixel(91, 80))) << "and no larger";
    }
    m_pManager->RemoveTracker(&pickbox);

    CTqBigCrossCursor cross;
    m_pManager->AddTracker(&cross, false);
    MoveMouse(m_pWidget.get(), QPoint(70, 150));
    const QImage image = Grab();
    for (const QPoint& end : {QPoint(0, 150), QPoint(319, 150), QPoint(70, 0), QPoint(70, 199)})
        EXPECT_TRUE(IsLine(image.pixel(end))) << end.x() << "," << end.y();
    EXPECT_FALSE(IsLine(image.pixel(100, 100)));
    m_pManager->RemoveTracker(&cross);
}

// A small drawing with two entities highlighted and a crossing frame
// dragged over it. When TQ_VIEW_SCREENSHOT names a file, the view is shown
// and the screen's picture of it is saved there (run under a display
// server to look at it); otherwise the widget's own painting is checked.
TEST_F(TrackerPaint, ADrawingWithHighlightsAndACrossingFrame)
{
    Add(MakeLine(-14, -8, 14, -8, 7).get());
    Add(MakeLine(14, -8, 14, 8, 7).get());
    Add(MakeLine(14, 8, -14, 8, 7).get());
    Add(MakeLine(-14, 8, -14, -8, 7).get());
    Add(MakeLine(-12, -6, -2, 4, 2).get());

    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter(OdGePoint3d(-6, -1, 0));
    pCircle->setRadius(3.5);
    pCircle->setColorIndex(4);
    const OdDbObjectId circleId = Add(pCircle.get());

    OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setCenter(OdGePoint3d(6, -3, 0));
    pArc->setRadius(4);
    pArc->setStartAngle(0);
    pArc->setEndAngle(kPi);
    pArc->setColorIndex(1);
    Add(pArc.get());

    OdDbTextPtr pText = OdDbText::createObject();
    pText->setPosition(OdGePoint3d(-12, 5, 0));
    pText->setHeight(1.6);
    pText->setTextString(L"Plan view");
    pText->setColorIndex(3);
    Add(pText.get());

    // A block of a small marked square, placed twice.
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(L"MARK");
    const OdDbObjectId blockId =
        OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get())->add(pBlock.get());
    for (const auto& line : {MakeLine(-1, -1, 1, -1, 0), MakeLine(1, -1, 1, 1, 0),
                             MakeLine(1, 1, -1, 1, 0), MakeLine(-1, 1, -1, -1, 0),
                             MakeLine(-1, -1, 1, 1, 0)})
        Add(line.get(), blockId);
    OdDbObjectId referenceIds[2];
    const OdGePoint3d places[2] = {OdGePoint3d(6, 4, 0), OdGePoint3d(10, 4, 0)};
    for (int i = 0; i < 2; ++i) {
        OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
        pReference->setBlockTableRecord(blockId);
        pReference->setPosition(places[i]);
        pReference->setRotation(i * kPi / 6);
        pReference->setColorIndex(6);
        referenceIds[i] = Add(pReference.get());
    }

    m_pWidget->resize(640, 400);
    m_pView->setView(OdGePoint3d(0, 0, 0), 20);   // 20 pixels a unit
    m_pWidget->SetHighlightTest([&](const OdDbObjectId& id) {
        return id == circleId || id == referenceIds[1];
    });
    // Dragged from the right to the left: a crossing.
    CTqFrameTracker frame(OdGePoint3d(12, 6, 0));
    m_pManager->AddTracker(&frame, false);
    MoveMouse(m_pWidget.get(), QPoint(320 + 20 * 3, 200 + 20 * 5));   // (3,-5)
    ASSERT_TRUE(frame.IsCrossing());

    const QImage image = Grab();
    int frameTop = 0;   // the frame's dashes along y = 6, where nothing else is drawn
    for (int x = 320 + 20 * 3 + 2; x < 320 + 20 * 12 - 2; ++x)
        frameTop += IsLine(image.pixel(x, 200 - 20 * 6)) ? 1 : 0;
    EXPECT_GT(frameTop, 40);
    EXPECT_LT(frameTop, 20 * 9 - 4) << "dashed";

    const QString path = qEnvironmentVariable("TQ_VIEW_SCREENSHOT");
    if (path.isEmpty())
        return;
    m_pWidget->setWindowTitle(QStringLiteral("Drawing view"));
    m_pWidget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWidget.get()));
    QCoreApplication::processEvents();
    QScreen* pScreen = m_pWidget->screen();
    ASSERT_NE(pScreen, nullptr);
    const QPixmap shot = pScreen->grabWindow(m_pWidget->winId());
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
    std::printf("screenshot saved as %s\n", qPrintable(path));
}

// A point request's rubber band runs from its base point to the cursor and
// follows the cursor, as a person drawing a line expects.
TEST_F(TrackerPaint, RubberBandsRunFromTheBasePointToTheCursor)
{
    // The base point (0,0) is the pixel (160,100).
    CTqUserIOLineTracker band(nullptr, OdGePoint3d(0, 0, 0), false, false);
    m_pManager->AddTracker(&band, false);
    for (const QPoint& cursor : {QPoint(260, 100), QPoint(160, 20)}) {
        MoveMouse(m_pWidget.get(), cursor);
        const QImage image = Grab();
        const QPoint middle = (cursor + QPoint(160, 100)) / 2;
        EXPECT_TRUE(IsLine(image.pixel(middle))) << middle.x() << "," << middle.y();
    }
    EXPECT_EQ(band.GetEndPoint(), OdGePoint3d(0, 8, 0)) << "the end follows the cursor";
    EXPECT_FALSE(IsLine(Grab().pixel(210, 100))) << "the band left where the cursor was";
    m_pManager->RemoveTracker(&band);
}
