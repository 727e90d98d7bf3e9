// Measuring entities' boxes exactly (OdDbEntity::getGeomExtents) against a
// floor in the same run: 100,000 arcs of random centre, radius, start and
// sweep, in the plane of z and of tilted normals, each measured once per
// pass; the floor reads 100,000 boxes' corners measured before and adds
// them up the same way. Each round times one pass of each, alternately;
// the counters are the medians of the per-round times in nanoseconds per
// entity (floor_ns, arc_ns) and of the per-round ratio arc/floor, the
// figure to quote. A circle or arc costs the same whatever its size: a few
// sines and cosines, no steps along the curve.
#include <kit/OdDbArc.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kArcs = 100000;

void startKit()
{
    static OdStaticRxObject<OdRxSystemServices> services;
    static const bool started = (odInitialize(&services), true);
    static_cast<void>(started);
}

double median(std::vector<double> values)
{
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    return values[middle];
}

void BM_ArcExtents(benchmark::State& state)
{
    startKit();
    std::mt19937_64 random(48);
    std::uniform_real_distribution<double> place(0.0, 1e6);
    std::uniform_real_distribution<double> size(1000.0, 5000.0);
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
    std::uniform_real_distribution<double> tilt(-1.0, 1.0);
    std::vector<OdDbArcPtr> arcs;
    arcs.reserve(kArcs);
    for (int i = 0; i < kArcs; ++i) {
        OdDbArcPtr pArc = OdDbArc::createObject();
        pArc->setCenter(OdGePoint3d(place(random), place(random), 0.0));
        pArc->setRadius(size(random));
        pArc->setStartAngle(angle(random));
        pArc->setEndAngle(angle(random));
        // One in four in a tilted plane.
        if (i % 4 == 0)
            pArc->setNormal(OdGeVector3d(tilt(random), tilt(random), 1.0));
        arcs.push_back(pArc);
    }
    std::vector<OdGeExtents3d> boxes(kArcs);
    for (int i = 0; i < kArcs; ++i)
        arcs[i]->getGeomExtents(boxes[i]);

    std::vector<double> floors, measured, ratios;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        OdGeExtents3d floorTotal;
        for (const OdGeExtents3d& box : boxes)
            floorTotal.addExt(box);
        benchmark::DoNotOptimize(floorTotal);
        const double floor = std::chrono::duration<double>(Clock::now() - start).count();

        start = Clock::now();
        OdGeExtents3d total;
        for (const OdDbArcPtr& pArc : arcs) {
            OdGeExtents3d box;
            if (pArc->getGeomExtents(box) == eOk)
                total.addExt(box);
        }
        benchmark::DoNotOptimize(total);
        const double arc = std::chrono::duration<double>(Clock::now() - start).count();

        state.SetIterationTime(arc);
        floors.push_back(floor);
        measured.push_back(arc);
        ratios.push_back(arc / floor);
    }
    state.counters["floor_ns"] = 1e9 * median(floors) / kArcs;
    state.counters["arc_ns"] = 1e9 * median(measured) / kArcs;
    state.counters["arc/floor"] = median(ratios);
}

} // namespace

BENCHMARK(BM_ArcExtents)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
