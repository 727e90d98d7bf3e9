// Painting the drawing view of a drawing of 100,000 entities (lines,
// circles, arcs, polylines, texts) fitted to its extents into a 1600 x
// 1000 image, against a floor measured in the same run: QPainter drawing
// as many plain line segments, as long on screen as the entities are,
// into the same image with the same render hints (antialiased).
// - paint/floor, paint/view: each alone;
// - paint/ratio: the two interleaved, reporting the median of each and
//   their ratio (view / floor);
// - paint/pan: a pan of a few pixels and a paint, as a drag repaints; it
//   builds no outline (the outlines counter stays 0);
// - paint/zoomed: a twentieth of the drawing's width shown, with far more
//   chords per entity and strokes reaching past the view;
// - fit/circles: the extents of 100,000 circles of radius 1,000 to 5,000
//   as a new view asks for them (the display list made and measured).
#include <renderbase/TqDisplayList.h>
#include <renderbase/TqViewWidget.h>

#include <kernel/TqDocument.h>

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbText.h>
#include <kit/OdGsView.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "TqInterleavedRatio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kEntities = 100000;
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr double kPi = 3.14159265358979323846;

class CBenchDocument : public CTqDocument
{
public:
    OdDbDatabase* baseDatabase() const override { return m_pDatabase; }
    OdDbDatabase* m_pDatabase = nullptr;
};

OdDbHostAppServices& Host()
{
    static OdStaticRxObject<OdDbHostAppServices> instance;
    return instance;
}

void StartKit()
{
    static OdStaticRxObject<OdRxSystemServices> services;
    static const bool started = (odInitialize(&services), true);
    static_cast<void>(started);
}

// A plan of 20,000 x 12,000 units: entities from 1 to 1,000 units across
// (evenly on a log scale), 40 % lines, 20 % circles, 15 % arcs, 15 %
// polylines, 10 % texts, in colours 1 to 9.
OdDbDatabasePtr MakeDrawing()
{
    StartKit();
    OdDbDatabasePtr pDb = Host().createDatabase();
    OdDbBlockTableRecordPtr pSpace =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    std::mt19937 random(48);
    std::uniform_real_distribution<double> x(0.0, 20000.0);
    std::uniform_real_distribution<double> y(0.0, 12000.0);
    std::uniform_real_distribution<double> logSize(0.0, 3.0);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * kPi);
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> colour(1, 9);
    for (int i = 0; i < kEntities; ++i) {
        const OdGePoint3d at(x(random), y(random), 0.0);
        const double size = std::pow(10.0, logSize(random));
        const double a = angle(random);
        const int k = kind(random);
        OdDbEntityPtr pEntity;
        if (k < 40) {
            OdDbLinePtr pLine = OdDbLine::createObject();
            pLine->setStartPoint(at);
            pLine->setEndPoint(at + OdGeVector3d(std::cos(a), std::sin(a), 0.0) * size);
            pEntity = pLine;
        } else if (k < 60) {
            OdDbCirclePtr pCircle = OdDbCircle::createObject();
            pCircle->setCenter(at);
            pCircle->setRadius(size / 2.0);
            pEntity = pCircle;
        } else if (k < 75) {
            OdDbArcPtr pArc = OdDbArc::createObject();
            pArc->setCenter(at);
            pArc->setRadius(size / 2.0);
            pArc->setStartAngle(a);
            pArc->setEndAngle(a + 2.0);
            pEntity = pArc;
        } else if (k < 90) {
            OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
            for (unsigned v = 0; v < 5; ++v) {
                const double t = a + v * 1.3;
                pPolyline->addVertexAt(v, OdGePoint2d(at.x + std::cos(t) * size / 2.0,
                                                      at.y + std::sin(t) * size / 2.0),
                                       v == 2 ? 0.5 : 0.0);
            }
            pEntity = pPolyline;
        } else {
            OdDbTextPtr pText = OdDbText::createObject();
            pText->setPosition(at);
            pText->setHeight(size / 5.0);
            pText->setTextString(L"Room 12");
            pEntity = pText;
        }
        pEntity->setColorIndex(static_cast<OdInt16>(colour(random)));
        pSpace->appendOdDbEntity(pEntity.get());
    }
    return pDb;
}

// The drawing, a view widget on it fitted to its extents, and the image.
struct Scene
{
    OdDbDatabasePtr pDb;
    OdStaticRxObject<CBenchDocument> document;
    OdGsViewPtr pView;
    std::unique_ptr<CTqViewWidget> pWidget;
    QImage image{kWidth, kHeight, QImage::Format_ARGB32_Premultiplied};
    std::vector<QLineF> floorLines;

    Scene()
    {
        pDb = MakeDrawing();
        document.m_pDatabase = pDb.get();
        pView = OdRxObjectImpl<OdGsView>::createObject();
        pWidget = std::make_unique<CTqViewWidget>(&document, pView.get());
        pWidget->resize(kWidth, kHeight);
        pView->onSize(kWidth, kHeight);
        Fit();
        // The floor's segments: one per entity, where it is and as long as
        // it is on screen (at least a pixel).
        std::mt19937 random(7);
        std::uniform_real_distribution<double> turn(0.0, 2.0 * kPi);
        const OdGeMatrix3d toDevice = pView->worldToDeviceMatrix();
        const double unitsPerPixel = pView->unitsPerPixel();
        for (const CTqDisplayList::Entry& entry : pWidget->GetDisplayList()->Entries()) {
            const OdGePoint2d& min = entry.extents.minPoint();
            const OdGePoint2d& max = entry.extents.maxPoint();
            OdGePoint3d centre((min.x + max.x) / 2.0, (min.y + max.y) / 2.0, 0.0);
            centre.transformBy(toDevice);
            const double length =
                std::max(1.0, std::max(max.x - min.x, max.y - min.y) / unitsPerPixel);
            const double t = turn(random);
            floorLines.emplace_back(QPointF(centre.x, centre.y),
                                    QPointF(centre.x + length * std::cos(t),
                                            centre.y + length * std::sin(t)));
        }
        Paint();   // the outlines of the first paint are built
    }

    void Fit()
    {
        const OdGeExtents2d extents = pWidget->GetDisplayList()->Extents();
        pView->zoomExtents(OdGePoint3d(extents.minPoint().x, extents.minPoint().y, 0.0),
                           OdGePoint3d(extents.maxPoint().x, extents.maxPoint().y, 0.0));
    }

    void Paint() { pWidget->render(&image); }

    void PaintFloor()
    {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(33, 40, 48));
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(QColor(255, 255, 255), 1.0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLines(floorLines.data(), static_cast<int>(floorLines.size()));
    }
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void PaintFloor(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state)
        scene.PaintFloor();
}

void PaintView(benchmark::State& state)
{
    Scene& scene = TheScene();
    scene.Fit();
    for (auto _ : state)
        scene.Paint();
}

void PaintRatio(benchmark::State& state)
{
    Scene& scene = TheScene();
    scene.Fit();
    RunInterleavedRatio(state, [&] { scene.PaintFloor(); }, [&] { scene.Paint(); });
}

void PaintPan(benchmark::State& state)
{
    Scene& scene = TheScene();
    scene.Fit();
    scene.Paint();
    const int built = scene.pWidget->GetDisplayList()->GetOutlineBuildCount();
    const double step = 3.0 * scene.pView->unitsPerPixel();
    int n = 0;
    for (auto _ : state) {
        scene.pView->dolly((n % 20 < 10) ? step : -step, step / 2.0 * ((n % 7) - 3));
        ++n;
        scene.Paint();
    }
    state.counters["outlines"] = scene.pWidget->GetDisplayList()->GetOutlineBuildCount() - built;
    scene.Fit();
}

void PaintZoomed(benchmark::State& state)
{
    Scene& scene = TheScene();
    scene.Fit();
    scene.pView->zoom(20.0);
    scene.Paint();   // the outlines of the zoomed view are built once
    for (auto _ : state)
        scene.Paint();
    scene.Fit();
}

void FitCircles(benchmark::State& state)
{
    StartKit();
    OdDbDatabasePtr pDb = Host().createDatabase();
    {
        OdDbBlockTableRecordPtr pSpace = OdDbBlockTableRecord::cast(
            pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
        std::mt19937 random(5);
        std::uniform_real_distribution<double> at(0.0, 1.0e6);
        std::uniform_real_distribution<double> radius(1000.0, 5000.0);
        for (int i = 0; i < kEntities; ++i) {
            OdDbCirclePtr pCircle = OdDbCircle::createObject();
            pCircle->setCenter(OdGePoint3d(at(random), at(random), 0.0));
            pCircle->setRadius(radius(random));
            pSpace->appendOdDbEntity(pCircle.get());
        }
    }
    for (auto _ : state) {
        CTqDisplayList list(pDb.get());
        benchmark::DoNotOptimize(list.Extents());
    }
}

} // namespace

BENCHMARK(PaintFloor)->Name("paint/floor")->Unit(benchmark::kMillisecond);
BENCHMARK(PaintView)->Name("paint/view")->Unit(benchmark::kMillisecond);
BENCHMARK(PaintRatio)->Name("paint/ratio")->Iterations(21)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PaintPan)->Name("paint/pan")->Unit(benchmark::kMillisecond);
BENCHMARK(PaintZoomed)->Name("paint/zoomed")->Unit(benchmark::kMillisecond);
BENCHMARK(FitCircles)->Name("fit/circles")->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
