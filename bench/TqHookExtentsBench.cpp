// Boxes of 100,000 arcs asked of the program's database hook with its
// cache allowed, against a floor in the same run: the kit measuring the
// same arcs itself (OdDbEntity::getGeomExtents), no hook, no cache. Each
// round empties the kernel's cache, then times one pass of the floor, one
// first request per arc (measured and kept) and one more (answered from the
// cache). The counters are medians over the rounds: nanoseconds per arc
// (floor_ns, first_ns, cached_ns) and the per-round ratios to the floor
// (first/floor, cached/floor), the figures to quote.
#include "services/TqDbExtensionImpl.h"
#include "support/TqFakeSystemServices.h"

#include <kernel/TqObjectManager.h>
#include <kit/OdDbArc.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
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

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_HookArcExtents(benchmark::State& state)
{
    startKit();
    CTqObjectManager manager;
    CTqFakeSystemServices hub;
    hub.m_pObjectManager = &manager;
    SetTqSystemServices(&hub);
    CTqDbExtensionImpl hook;

    std::mt19937_64 random(48);
    std::uniform_real_distribution<double> place(0.0, 1e6);
    std::uniform_real_distribution<double> size(1000.0, 5000.0);
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
    std::uniform_real_distribution<double> tilt(-1.0, 1.0);
    std::vector<OdDbArcPtr> arcs;
    arcs.reserve(kArcs);
    for (int i = 0; i < kArcs; ++i) {
        OdDbArcPtr pArc = OdRxObjectImpl<OdDbArc>::createObject();
        pArc->setCenter(OdGePoint3d(place(random), place(random), 0.0));
        pArc->setRadius(size(random));
        pArc->setStartAngle(angle(random));
        pArc->setEndAngle(angle(random));
        // One in four in a tilted plane.
        if (i % 4 == 0)
            pArc->setNormal(OdGeVector3d(tilt(random), tilt(random), 1.0));
        arcs.push_back(pArc);
    }

    std::vector<double> floors, firsts, cached, firstRatios, cachedRatios;
    for (auto _ : state) {
        manager.Cache().Clear();

        Clock::time_point start = Clock::now();
        OdGeExtents3d floorTotal;
        for (const OdDbArcPtr& pArc : arcs) {
            OdGeExtents3d box;
            if (pArc->getGeomExtents(box) == eOk)
                floorTotal.addExt(box);
        }
        benchmark::DoNotOptimize(floorTotal);
        const double floor = secondsSince(start);

        start = Clock::now();
        OdGeExtents3d firstTotal;
        for (const OdDbArcPtr& pArc : arcs) {
            OdGeExtents3d box;
            if (hook.getGeomExtents(pArc.get(), box, false, true) == eOk)
                firstTotal.addExt(box);
        }
        benchmark::DoNotOptimize(firstTotal);
        const double first = secondsSince(start);

        start = Clock::now();
        OdGeExtents3d cachedTotal;
        for (const OdDbArcPtr& pArc : arcs) {
            OdGeExtents3d box;
            if (hook.getGeomExtents(pArc.get(), box, false, true) == eOk)
                cachedTotal.addExt(box);
        }
        benchmark::DoNotOptimize(cachedTotal);
        const double again = secondsSince(start);

        state.SetIterationTime(first + again);
        floors.push_back(floor);
        firsts.push_back(first);
        cached.push_back(again);
        firstRatios.push_back(first / floor);
        cachedRatios.push_back(again / floor);
    }
    SetTqSystemServices(nullptr);
    state.counters["floor_ns"] = 1e9 * median(floors) / kArcs;
    state.counters["first_ns"] = 1e9 * median(firsts) / kArcs;
    state.counters["cached_ns"] = 1e9 * median(cached) / kArcs;
    state.counters["first/floor"] = median(firstRatios);
    state.counters["cached/floor"] = median(cachedRatios);
}

} // namespace

BENCHMARK(BM_HookArcExtents)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
