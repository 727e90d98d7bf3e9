// COPY of one line to n points, typed as a script types it, through the
// whole dispatch with undo recording as in the program. The time per copy
// must not grow with n: a copy does the same work however many came
// before it (the complexity fit says so), and the memory kept per copy is
// reported beside the rate.
#include "support/TqTestDocumentsHarness.h"

#include <app/TqEditorReactorImpl.h>
#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqExecutionContextImpl.h>
#include <commands/TqSendCommand.h>
#include <documents/TqUndoControllerImpl.h>
#include <documents/XeUndoControllerImpl.h>

#include <kernel/TqDocument.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

namespace {

// One drawing open and active with one line, the built-in commands and
// the program's undo: each command one undo step.
class Program : public CTqTestDocumentsHarness
{
public:
    Program()
    {
        Start();
        CTqUndoController::rxInit();
        CTqUndoControllerImpl::rxInit();
        CXeUndoControllerImpl::rxInit();
        m_pContext = std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
        TqRegisterBuiltInCommands();
        odedEditor()->addReactor(&m_reactor);
        m_pDocument = Open();
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setEndPoint(OdGePoint3d(10.0, 0.0, 0.0));
        OdDbBlockTableRecord::cast(
            static_cast<const CTqDocument*>(m_pDocument)->baseDatabase()->getModelSpaceId()
                .openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pLine.get());
    }

    ~Program()
    {
        m_pManager->Destroy();
        m_pDocument = nullptr;
        odedEditor()->removeReactor(&m_reactor);
        TqUnregisterBuiltInCommands();
        CTqCommandsHistoryImpl::Destroy();
        m_pContext.reset();
        CXeUndoControllerImpl::rxUninit();
        CTqUndoControllerImpl::rxUninit();
        CTqUndoController::rxUninit();
        Stop();
    }

    void Type(const std::wstring& text)
    {
        TqSendCommand(true, m_pDocument, nullptr, 1000, text.c_str(), 5000);
    }

private:
    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
    OdStaticRxObject<CTqEditorReactorImpl> m_reactor;
    CTqDocumentImpl* m_pDocument = nullptr;
};

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_CopyToPoints(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::wstring typed = L"COPY\nL\n\n0,0\n";
    for (int i = 1; i <= count; ++i)
        typed += L"0," + std::to_wstring(i) + L"\n";
    typed += L"\n";
    double bytesKept = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pProgram = std::make_unique<Program>();
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        pProgram->Type(typed);
        state.PauseTiming();
        bytesKept = double(heapInUse() - before) / count;
        pProgram.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["bytes_kept_per_copy"] = bytesKept;
}
BENCHMARK(BM_CopyToPoints)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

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
