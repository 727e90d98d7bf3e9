// Switching from a drawing of 100,000 lines, whose graphics cache holds the
// outline of every line, to a small drawing and back, with the cache put on
// disk and read back, against a floor measured in the same run: the same
// two switches with the swap off (the reactor not registered). Each round
// times one pass of each; the counters are the medians over the rounds:
// milliseconds per pass (floor_ms, swap_ms) and the ratio swap/floor, the
// figure to quote.
#include "support/TqFakeFileLocationsProfiles.h"
#include "support/TqTestDocumentsHarness.h"

#include <services/TqGsDataSerializeReactor.h>

#include <renderbase/TqEntityOutline.h>
#include <renderbase/TqGsModelImpl.h>

#include <kernel/TqDocument.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdStaticRxObject.h>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 100000;

double median(std::vector<double> values)
{
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    return values[middle];
}

// Documents on the test harness: A with the lines and their outlines in its
// graphics model, B empty; the swap's files go to a folder of its own.
class Session : public CTqTestDocumentsHarness
{
public:
    Session()
    {
        m_profiles.Files().SetTempPath(CTqString(m_folder.path()));
        m_hub.m_pProfileManager = &m_profiles;
        Start();
        m_reactor.init();
        m_pA = Open();
        m_pB = Open(false);
        OdDbDatabase* pDb = static_cast<CTqDocument*>(m_pA)->baseDatabase();
        const OdDbBlockTableRecordPtr pModelSpace =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
        CTqGsModelImpl* pModel = CTqGsModelImpl::ModelOf(pDb);
        for (int i = 0; i < kLines; ++i) {
            const OdDbLinePtr pLine = OdDbLine::createObject();
            pLine->setStartPoint(OdGePoint3d(i, 0.0, 0.0));
            pLine->setEndPoint(OdGePoint3d(i + 0.5, 10.0, 0.0));
            const OdDbObjectId id = pModelSpace->appendOdDbEntity(pLine.get());
            const CTqEntityOutline outline(pLine.get());
            CTqGsModelImpl::Strokes strokes;
            for (const CTqEntityOutline::Leaf& leaf : outline.Leaves())
                strokes.insert(strokes.end(), leaf.polylines.begin(), leaf.polylines.end());
            pModel->CacheStrokes(id, std::move(strokes));
        }
        m_pModel = pModel;
    }
    ~Session()
    {
        SetSwap(false);
        m_pManager->Destroy();
        Stop();
        m_hub.m_pProfileManager = nullptr;
    }

    void SetSwap(bool bOn)
    {
        if (bOn)
            m_pManager->AddReactor(&m_reactor);
        else
            m_pManager->RemoveReactor(&m_reactor);
    }
    // A to B and back; the seconds it took.
    double SwitchAwayAndBack()
    {
        const Clock::time_point start = Clock::now();
        m_pManager->SetActiveDocument(m_pB);
        m_pManager->SetActiveDocument(m_pA);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    size_t CachedEntities() const { return m_pModel->GetCachedEntityCount(); }

private:
    QTemporaryDir m_folder;
    CTqFakeFileLocationsProfiles m_profiles;
    OdStaticRxObject<CTqGsDataSerializeReactor> m_reactor;
    CTqDocumentImpl* m_pA = nullptr;
    CTqDocumentImpl* m_pB = nullptr;
    CTqGsModelImpl* m_pModel = nullptr;
};

void BM_SwitchWithGraphicsSwap(benchmark::State& state)
{
    Session session;
    std::vector<double> floors, swaps, ratios;
    for (auto _ : state) {
        session.SetSwap(false);
        const double floor = session.SwitchAwayAndBack();
        session.SetSwap(true);
        const double swap = session.SwitchAwayAndBack();
        if (session.CachedEntities() != static_cast<size_t>(kLines)) {
            state.SkipWithError("the cache did not come back whole");
            break;
        }
        floors.push_back(floor * 1e3);
        swaps.push_back(swap * 1e3);
        ratios.push_back(swap / floor);
    }
    if (ratios.empty())
        return;
    state.counters["floor_ms"] = median(floors);
    state.counters["swap_ms"] = median(swaps);
    state.counters["swap/floor"] = median(ratios);
}
BENCHMARK(BM_SwitchWithGraphicsSwap)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
