#include "TqViewPaintDrawing.h"

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqDisplayList.h>
#include <renderbase/TqViewWidget.h>

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbHandle.h>
#include <kit/OdDbHatch.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSolid.h>
#include <kit/OdDbText.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <string>

namespace {

OdDbEntityPtr OpenForWrite(const OdDbObjectId& id)
{
    return OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
}

void SetLayerFlags(const OdDbObjectId& layerId, bool bOff, bool bFrozen)
{
    OdDbLayerTableRecordPtr pLayer =
        OdDbLayerTableRecord::cast(layerId.openObject(OdDb::kForWrite).get());
    pLayer->setIsOff(bOff);
    pLayer->setIsFrozen(bFrozen);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

std::string Describe(QRgb pixel)
{
    return "(" + std::to_string(qRed(pixel)) + ", " + std::to_string(qGreen(pixel)) + ", "
           + std::to_string(qBlue(pixel)) + ")";
}

} // namespace

// The colour an entity is painted in, whichever way it is given: an index,
// a true colour, its layer's, that of the reference that places it, and
// colour 7 as whichever of black and white stands out from the background.
TEST_F(PaintedView, PaintsEachEntityInItsResolvedColour)
{
    struct Row
    {
        const char* what;
        std::function<OdDbObjectId(PaintedView&)> make;   // gives what to erase after
        QColor background;
        QRgb expected;
    };
    const QColor dark(33, 40, 48);
    const QColor light(250, 250, 250);
    const auto line = [](int colorIndex) {
        return [colorIndex](PaintedView& view) {
            const OdDbObjectId id = view.AddLine();
            OpenForWrite(id)->setColorIndex(static_cast<OdInt16>(colorIndex));
            return id;
        };
    };
    const Row rows[] = {
        {"index 1", line(1), dark, qRgb(255, 0, 0)},
        {"index 30, a hue of the palette", line(30), dark, qRgb(255, 127, 0)},
        {"index 22, a darker shade", line(22), dark, qRgb(165, 41, 0)},
        {"index 7 on a dark background", line(7), dark, qRgb(255, 255, 255)},
        {"index 7 on a light background", line(7), light, qRgb(0, 0, 0)},
        {"a true colour",
         [](PaintedView& view) {
             const OdDbObjectId id = view.AddLine();
             OpenForWrite(id)->setTrueColor(0x123456);
             return id;
         },
         dark, qRgb(0x12, 0x34, 0x56)},
        {"by layer",
         [](PaintedView& view) {
             const OdDbObjectId layerId = view.AddLayer(L"GREEN", 3);
             const OdDbObjectId id = view.AddLine();
             OpenForWrite(id)->setLayer(layerId);
             return id;
         },
         dark, qRgb(0, 255, 0)},
        {"by block, inside a blue reference",
         [](PaintedView& view) {
             const OdDbObjectId blockId = view.AddBlock(L"BYBLOCK1");
             OpenForWrite(view.AddLine(blockId))->setColorIndex(OdDbEntity::kColorByBlock);
             const OdDbObjectId id = view.AddReference(blockId);
             OpenForWrite(id)->setColorIndex(5);
             return id;
         },
         dark, qRgb(0, 0, 255)},
        {"by block through a by-block reference, inside a magenta one",
         [](PaintedView& view) {
             const OdDbObjectId innerId = view.AddBlock(L"INNER2");
             OpenForWrite(view.AddLine(innerId))->setColorIndex(OdDbEntity::kColorByBlock);
             const OdDbObjectId outerId = view.AddBlock(L"OUTER2");
             OdDbBlockReferencePtr pInner = OdDbBlockReference::createObject();
             pInner->setBlockTableRecord(innerId);
             OpenForWrite(view.Add(pInner.get(), outerId))
                 ->setColorIndex(OdDbEntity::kColorByBlock);
             const OdDbObjectId id = view.AddReference(outerId);
             OpenForWrite(id)->setColorIndex(6);
             return id;
         },
         dark, qRgb(255, 0, 255)},
        {"by block at the top level: colour 7", line(OdDbEntity::kColorByBlock), dark,
         qRgb(255, 255, 255)},
        {"layer 0 inside a block: the reference's layer",
         [](PaintedView& view) {
             const OdDbObjectId layerId = view.AddLayer(L"CYAN", 4);
             const OdDbObjectId blockId = view.AddBlock(L"ONZERO");
             view.AddLine(blockId);   // on layer 0, by layer
             const OdDbObjectId id = view.AddReference(blockId);
             OpenForWrite(id)->setLayer(layerId);
             return id;
         },
         dark, qRgb(0, 255, 255)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        m_pWidget->SetBackground(row.background);
        const OdDbObjectId id = row.make(*this);
        const QImage image = Paint();
        const QRgb pixel = image.pixel(100, kRow);
        EXPECT_LE(std::abs(qRed(pixel) - qRed(row.expected))
                      + std::abs(qGreen(pixel) - qGreen(row.expected))
                      + std::abs(qBlue(pixel) - qBlue(row.expected)),
                  6)
            << Describe(pixel) << " is not " << Describe(row.expected);
        OpenForWrite(id)->erase();
    }
}

// A linetype's pattern, from the line's start: dashes where it has dashes,
// the background in its gaps; LTSCALE and the entity's linetype scale
// stretch it, a by-layer linetype is the layer's, and a pattern finer than
// the pixels is drawn continuous.
TEST_F(PaintedView, PaintsLinetypeDashesAndGaps)
{
    const OdDbObjectId dashedId = AddLinetype(L"DASH10", {10.0, -5.0});
    const OdDbObjectId fineId = AddLinetype(L"FINE", {0.05, -0.05});
    const OdDbObjectId layerId = AddLayer(L"DASHED", 2);
    OdDbLayerTableRecord::cast(layerId.openObject(OdDb::kForWrite).get())
        ->setLinetypeObjectId(dashedId);

    // The line starts at pixel 20: each repeat of `period` pixels draws
    // `dash` of them, then leaves a gap.
    const auto expectPattern = [&](double dash, double period) {
        const QImage image = Paint();
        int checked = 0;
        for (double start = 20.0; start + period <= 180.0; start += period) {
            const int inDash = static_cast<int>(start + dash / 2.0);
            const int inGap = static_cast<int>(start + dash + (period - dash) / 2.0);
            EXPECT_FALSE(IsBackground(image.pixel(inDash, kRow))) << "dash at " << inDash;
            EXPECT_TRUE(IsBackground(image.pixel(inGap, kRow))) << "gap at " << inGap;
            ++checked;
        }
        EXPECT_GE(checked, 5);
    };
    const auto expectContinuous = [&] {
        const QImage image = Paint();
        for (int x = 22; x <= 178; ++x)
            ASSERT_FALSE(IsBackground(image.pixel(x, kRow))) << "a gap at " << x;
    };

    const OdDbObjectId id = AddLine();
    OpenForWrite(id)->setLinetype(dashedId);
    {
        SCOPED_TRACE("its own linetype");
        expectPattern(10, 15);
    }
    {
        SCOPED_TRACE("LTSCALE 2");
        SetHeader(L"LTSCALE", 2.0);
        expectPattern(20, 30);
    }
    {
        SCOPED_TRACE("LTSCALE 2, linetype scale 0.5");
        OpenForWrite(id)->setLinetypeScale(0.5);
        expectPattern(10, 15);
    }
    SetHeader(L"LTSCALE", 1.0);
    OpenForWrite(id)->erase();

    const OdDbObjectId byLayerId = AddLine();
    OpenForWrite(byLayerId)->setLayer(layerId);
    {
        SCOPED_TRACE("by layer");
        expectPattern(10, 15);
    }
    OpenForWrite(byLayerId)->erase();

    OpenForWrite(AddLine())->setLinetype(fineId);
    {
        SCOPED_TRACE("finer than the pixels");
        expectContinuous();
    }
}

// With LWDISPLAY on a line is as wide as its line weight says; off, every
// line is one pixel wide.
TEST_F(PaintedView, LwdisplayShowsLineWeights)
{
    const OdDbObjectId id = AddLine();
    OpenForWrite(id)->setLineWeight(OdDb::kLnWt100);
    const auto rowsPainted = [&] {
        const QImage image = Paint();
        int rows = 0;
        for (int y = 0; y < kHeight; ++y)
            rows += IsBackground(image.pixel(100, y)) ? 0 : 1;
        return rows;
    };
    EXPECT_EQ(rowsPainted(), 1) << "LWDISPLAY off";
    SetHeader(L"LWDISPLAY", 1);
    EXPECT_GE(rowsPainted(), CTqViewWidget::LineWeightPixels(100));
    EXPECT_GE(CTqViewWidget::LineWeightPixels(100), 3) << "1 mm is several pixels";
    OpenForWrite(id)->setLineWeight(OdDb::kLnWt000);
    EXPECT_EQ(rowsPainted(), 1) << "the thinnest weight is one pixel";
}

// Entities on layers that are off or frozen are not painted, nor what a
// reference on a frozen layer places; an entity on layer 0 inside a block
// goes with its reference's layer, others keep their own.
TEST_F(PaintedView, LayersOffOrFrozenPaintNothing)
{
    struct Row
    {
        const char* what;
        bool bOff;            // the layer that matters
        bool bFrozen;
        bool bInBlock;        // the line is in a block, on that layer
        bool bReferenceOn;    // the reference is on that layer, the line on layer 0
        bool bPainted;
    };
    const Row rows[] = {
        {"a line on a frozen layer", false, true, false, false, false},
        {"a line on a layer that is off", true, false, false, false, false},
        {"inside a block, on a layer that is off", true, false, true, false, false},
        {"inside a block, on a frozen layer", false, true, true, false, false},
        {"on layer 0 in a reference on a layer that is off", true, false, false, true, false},
        {"inside a reference on a frozen layer", false, true, true, true, false},
        {"on its own layer in a reference on a layer that is off", true, false, false, false,
         true},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::wstring suffix = std::to_wstring(++n);
        const OdDbObjectId layerId = AddLayer((L"L" + suffix).c_str(), 1);
        SetLayerFlags(layerId, row.bOff, row.bFrozen);
        OdDbObjectId id;
        if (!row.bInBlock && !row.bReferenceOn && !row.bPainted) {
            id = AddLine();
            OpenForWrite(id)->setLayer(layerId);
        } else {
            const OdDbObjectId blockId = AddBlock((L"B" + suffix).c_str());
            const OdDbObjectId lineId = AddLine(blockId);
            if (row.bInBlock)
                OpenForWrite(lineId)->setLayer(layerId);
            else if (row.bPainted)
                OpenForWrite(lineId)->setLayer(AddLayer((L"SHOWN" + suffix).c_str(), 1));
            id = AddReference(blockId);
            if (row.bReferenceOn || row.bPainted)
                OpenForWrite(id)->setLayer(layerId);
        }
        const int painted = Painted(Paint());
        if (row.bPainted)
            EXPECT_GT(painted, 100);
        else
            EXPECT_EQ(painted, 0);
        OpenForWrite(id)->erase();
    }
}

// The view follows the drawing: an entity added after it was shown is
// painted at the next paint, which the change asks for, without any zoom;
// a changed one is painted as it is now, an erased one is gone.
TEST_F(PaintedView, FollowsTheDrawingsChanges)
{
    PaintCounter counter;
    m_pWidget->installEventFilter(&counter);
    m_pWidget->show();
    QApplication::processEvents();
    EXPECT_EQ(Painted(Paint()), 0);

    counter.count = 0;
    const OdDbObjectId id = AddLine();
    QApplication::processEvents();
    EXPECT_GE(counter.count, 1) << "an added entity asks for a paint";
    QImage image = Paint();
    EXPECT_FALSE(IsBackground(image.pixel(100, kRow)));

    OpenForWrite(id)->setColorIndex(1);
    EXPECT_EQ(Paint().pixel(100, kRow), qRgb(255, 0, 0));
    OdDbLinePtr pLine = OdDbLine::cast(id.openObject(OdDb::kForWrite).get());
    pLine->setStartPoint(OdGePoint3d(-80, 20.5, 0));
    pLine->setEndPoint(OdGePoint3d(80, 20.5, 0));
    pLine.release();
    image = Paint();
    EXPECT_TRUE(IsBackground(image.pixel(100, kRow))) << "moved away";
    EXPECT_FALSE(IsBackground(image.pixel(100, kRow - 21)));

    counter.count = 0;
    OpenForWrite(id)->erase();
    QApplication::processEvents();
    EXPECT_GE(counter.count, 1) << "an erased entity asks for a paint";
    EXPECT_EQ(Painted(Paint()), 0);
    m_pWidget->removeEventFilter(&counter);
}

// GRIDMODE shows grid points GRIDUNIT apart; points closer than a few
// pixels are thinned out rather than filling the view.
TEST_F(PaintedView, GridmodeShowsAGrid)
{
    EXPECT_EQ(Painted(Paint()), 0) << "GRIDMODE off";
    m_pDb->setGRIDMODE(true);
    OdResBufPtr pUnit = OdResBuf::newRb(OdResBuf::kRtPoint2d);
    pUnit->setPoint2d(OdGePoint2d(10, 10));
    m_pDb->setHeaderValue(L"GRIDUNIT", pUnit.get());
    const QImage image = Paint();
    // 20 x 10 points, every 10 pixels.
    EXPECT_NEAR(Painted(image), 200, 40);
    EXPECT_FALSE(IsBackground(image.pixel(110, 40)) && IsBackground(image.pixel(109, 40))
                 && IsBackground(image.pixel(110, 39)) && IsBackground(image.pixel(109, 39)))
        << "a point near drawing (10, 10)";

    pUnit->setPoint2d(OdGePoint2d(0.01, 0.01));
    m_pDb->setHeaderValue(L"GRIDUNIT", pUnit.get());
    const int dense = Painted(Paint());
    EXPECT_GT(dense, 100);
    EXPECT_LT(dense, kWidth * kHeight / 20) << "no more than one point per 5 x 5 pixels";
}

// A pan moves the picture, never building an outline again; a zoom builds
// them again only once the level of detail has moved by a factor of two.
TEST_F(PaintedView, APanBuildsNoOutline)
{
    for (int i = 0; i < 5; ++i) {
        OdDbCirclePtr pCircle = OdDbCircle::createObject();
        pCircle->setCenter(OdGePoint3d(-60 + 30 * i, 0, 0));
        pCircle->setRadius(10);
        Add(pCircle.get());
    }
    AddLine();
    Paint();
    const CTqDisplayList* pList = m_pWidget->GetDisplayList();
    ASSERT_NE(pList, nullptr);
    const int built = pList->GetOutlineBuildCount();
    EXPECT_GT(built, 0);

    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(m_pWidget->mapToGlobal(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(m_pWidget.get(), &event);
    };
    send(QEvent::MouseButtonPress, QPoint(100, 50), Qt::MiddleButton, Qt::MiddleButton);
    send(QEvent::MouseMove, QPoint(105, 52), Qt::NoButton, Qt::MiddleButton);
    Paint();
    send(QEvent::MouseMove, QPoint(110, 55), Qt::NoButton, Qt::MiddleButton);
    send(QEvent::MouseButtonRelease, QPoint(110, 55), Qt::MiddleButton, Qt::NoButton);
    Paint();
    EXPECT_EQ(pList->GetOutlineBuildCount(), built) << "a pan";

    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(100, 50), QPointF(m_pWidget->mapToGlobal(QPoint(100, 50))),
                          QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_pWidget.get(), &event);
        Paint();
    };
    wheel(120);
    EXPECT_EQ(pList->GetOutlineBuildCount(), built) << "a zoom by " << CTqViewWidget::kZoomPerNotch;
    wheel(-120);
    wheel(-480);
    EXPECT_GT(pList->GetOutlineBuildCount(), built) << "a zoom out by more than 2";

    // Dropped to save memory, they are built again as they are painted.
    const int zoomed = pList->GetOutlineBuildCount();
    m_pWidget->GetDisplayList()->DropOutlines();
    Paint();
    EXPECT_GT(pList->GetOutlineBuildCount(), zoomed);
}

// The first view of a drawing frames its entities' extents: all of them
// inside, filling the view's width or height but for a margin, however
// large the curves (they are measured, not broken into chords).
TEST_F(PaintedView, TheFirstViewFitsTheExtents)
{
    OdGeExtents2d expected;
    for (int i = 0; i < 200; ++i) {
        const double radius = 1000.0 + (i * 37 % 4001);
        const OdGePoint3d centre((i * 7919) % 100000, (i * 104729) % 50000, 0);
        OdDbCirclePtr pCircle = OdDbCircle::createObject();
        pCircle->setCenter(centre);
        pCircle->setRadius(radius);
        Add(pCircle.get());
        expected.addPoint(OdGePoint2d(centre.x - radius, centre.y - radius));
        expected.addPoint(OdGePoint2d(centre.x + radius, centre.y + radius));
    }
    CTqDisplayDeviceImpl device(&m_document);
    device.SetLayout(OdDbObjectId(OdDbHandle(0x22), nullptr));
    device.Resize(400, 200, false);
    const OdGsView* pView = device.GetActiveView();
    ASSERT_NE(pView, nullptr);
    const OdGeMatrix3d toDevice = pView->worldToDeviceMatrix();
    OdGePoint3d min(expected.minPoint().x, expected.minPoint().y, 0);
    OdGePoint3d max(expected.maxPoint().x, expected.maxPoint().y, 0);
    min.transformBy(toDevice);
    max.transformBy(toDevice);
    for (const OdGePoint3d& corner : {min, max}) {
        EXPECT_GE(corner.x, 0.0);
        EXPECT_LE(corner.x, 400.0);
        EXPECT_GE(corner.y, 0.0);
        EXPECT_LE(corner.y, 200.0);
    }
    const double filled = std::max((max.x - min.x) / 400.0, (min.y - max.y) / 200.0);
    EXPECT_GT(filled, 0.85) << "the extents fill the view";
}

// When its document's drawing is another one, the view shows the new one
// and stops watching the old, which it no longer holds.
TEST_F(PaintedView, AnotherDrawingReplacesTheListOfTheOld)
{
    AddLine();
    const int watchers = CTqDisplayList::GetWatcherCount();
    EXPECT_FALSE(IsBackground(Paint().pixel(100, kRow)));
    EXPECT_EQ(CTqDisplayList::GetWatcherCount(), watchers + 1);
    const OdDbDatabasePtr pOld = m_pDb;

    m_pDb = m_host.createDatabase();
    m_document.m_pDatabase = m_pDb.get();
    EXPECT_EQ(Painted(Paint()), 0) << "the new drawing is empty";
    EXPECT_EQ(CTqDisplayList::GetWatcherCount(), watchers + 1);
    EXPECT_EQ(m_pWidget->GetDisplayList()->GetDatabase(), m_pDb.get());
    EXPECT_EQ(pOld->numRefs(), 1u) << "the old list let its drawing go: only the test holds it";
}

// Entities paint in drawing order: a solid or a solid hatch after a line
// covers it where they cross, and a line after them shows over them.
TEST_F(PaintedView, LaterEntitiesPaintOverEarlierOnes)
{
    const auto solid = [](PaintedView& view) {
        OdDbSolidPtr pSolid = OdDbSolid::createObject();
        pSolid->setPoint0(OdGePoint3d(-10, -10, 0));
        pSolid->setPoint1(OdGePoint3d(10, -10, 0));
        pSolid->setPoint2(OdGePoint3d(-10, 10, 0));
        pSolid->setPoint3(OdGePoint3d(10, 10, 0));
        return view.Add(pSolid.get());
    };
    const auto hatch = [](PaintedView& view) {
        OdDbHatchPtr pHatch = OdDbHatch::createObject();
        pHatch->setSolidFill(true);
        OdDbHatch::Loop loop;
        loop.type = OdDbHatch::kLoopPolyline | OdDbHatch::kLoopExternal;
        loop.vertices = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
        loop.bulges.assign(4, 0.0);
        pHatch->appendLoop(loop);
        return view.Add(pHatch.get());
    };
    struct Row
    {
        const char* what;
        std::function<OdDbObjectId(PaintedView&)> area;
        bool bLineFirst;
    };
    const Row rows[] = {
        {"a solid after the line", solid, true},
        {"a line after the solid", solid, false},
        {"a solid hatch after the line", hatch, true},
        {"a line after the solid hatch", hatch, false},
    };
    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 255, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OdDbObjectId lineId;
        OdDbObjectId areaId;
        if (row.bLineFirst)
            lineId = AddLine();
        areaId = row.area(*this);
        if (!row.bLineFirst)
            lineId = AddLine();
        OpenForWrite(lineId)->setColorIndex(1);
        OpenForWrite(areaId)->setColorIndex(3);
        const QImage image = Paint();
        EXPECT_EQ(image.pixel(100, kRow), row.bLineFirst ? green : red)
            << Describe(image.pixel(100, kRow));
        EXPECT_EQ(image.pixel(100, kRow - 5), green) << "the area away from the line";
        EXPECT_EQ(image.pixel(30, kRow), red) << "the line away from the area";
        OpenForWrite(lineId)->erase();
        OpenForWrite(areaId)->erase();
    }
}

// A text paints inside its run: from its start along its width, from the
// base line up to its height (a little below for the glyphs' feet), upright
// in the font's glyphs or turned from their outlines, whatever was painted
// at another size before.
TEST_F(PaintedView, TextsPaintWithinTheirRuns)
{
    struct Row
    {
        const char* why;
        double height;
        double rotation;
    };
    const Row rows[] = {
        {"upright", 12, 0},
        {"upright, smaller", 8, 0},
        {"upright, larger", 30, 0},
        {"upright again at the first size", 12, 0},
        {"turned a quarter", 12, 1.5707963267948966},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        OdDbTextPtr pText = OdDbText::createObject();
        pText->setPosition(OdGePoint3d(-40, -20, 0));
        pText->setHeight(row.height);
        pText->setRotation(row.rotation);
        pText->setTextString(L"Room 12");
        const OdDbObjectId id = Add(pText.get());
        const QImage image = Paint();
        CTqDisplayList* pList = m_pWidget->GetDisplayList();
        ASSERT_EQ(pList->Entries().size(), 1u);
        const std::vector<CTqEntityOutline::Leaf>& leaves =
            pList->Entries().front().outline.Leaves();
        ASSERT_EQ(leaves.size(), 1u);
        ASSERT_EQ(leaves[0].texts.size(), 1u);
        const CTqEntityOutline::TextRun& run = leaves[0].texts[0];
        // The run's box on screen, with a pixel and the glyphs' feet (a
        // fifth of the height) around it.
        OdGeExtents2d box;
        for (const OdGeVector2d& corner :
             {OdGeVector2d(), run.advance, run.up, run.advance + run.up, run.up * -0.2,
              run.advance - run.up * 0.2})
            box.addPoint(run.origin + corner);
        const QRect expected(QPoint(static_cast<int>(std::floor(box.minPoint().x)) + 100 - 1,
                                    50 - static_cast<int>(std::ceil(box.maxPoint().y)) - 1),
                             QPoint(static_cast<int>(std::ceil(box.maxPoint().x)) + 100 + 1,
                                    50 - static_cast<int>(std::floor(box.minPoint().y)) + 1));
        QRect painted;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!IsBackground(image.pixel(x, y)))
                    painted |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_FALSE(painted.isEmpty());
        EXPECT_TRUE(expected.contains(painted))
            << "painted " << painted.left() << "," << painted.top() << " to " << painted.right()
            << "," << painted.bottom() << "; the run " << expected.left() << ","
            << expected.top() << " to " << expected.right() << "," << expected.bottom();
        // Most of the run is reached: not a sliver at one end.
        EXPECT_GT(std::max(painted.width(), painted.height()),
                  std::max(expected.width(), expected.height()) / 2);
        OpenForWrite(id)->erase();
    }
}
