// Typed command input as the command line sends it: one line naming a
// trivial registered command, cut into a token, looked up, stacked, run
// through the kit's command stack, recorded in the histories and
// unstacked, with the document told it is idle again. Every run keeps a
// record in the program-wide command tree (nothing is capped); the memory
// kept per command is reported beside the rate.
#include "support/TqTestDocumentsHarness.h"

#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqExecutionContextImpl.h>
#include <commands/TqSendCommand.h>

#include <kernel/TqDocument.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

constexpr const OdChar* kGroup = L"TQ_BENCH_COMMANDS";

class CTqNopCommand : public OdEdCommand
{
public:
    const OdString groupName() const override { return kGroup; }
    const OdString globalName() const override { return L"_NOP"; }
    const OdString localName() const override { return L"NOP"; }
    void execute(OdEdCommandContext*) override {}
};

// The documents' harness, the program's execution context, one drawing
// open and active, and NOP registered.
class Program : public CTqTestDocumentsHarness
{
public:
    Program()
    {
        Start();
        m_pContext = std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
        m_pDocument = Open();
        odedRegCmds()->addCommand(OdRxObjectImpl<CTqNopCommand>::createObject());
    }

    ~Program()
    {
        odedRegCmds()->removeGroup(kGroup);
        m_pManager->Destroy();
        m_pContext.reset();
        CTqCommandsHistoryImpl::Destroy();
        Stop();
    }

    CTqDocument* Document() const { return m_pDocument; }

private:
    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
    CTqDocumentImpl* m_pDocument = nullptr;
};

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_TypedCommand(benchmark::State& state)
{
    Program program;
    CTqDocument* pDocument = program.Document();
    const std::size_t before = heapInUse();
    for (auto _ : state) {
        OdResBufPtr pResult = TqSendCommand(true, pDocument, nullptr, 1000, L"NOP\n", 5000);
        benchmark::DoNotOptimize(pResult);
    }
    const std::size_t after = heapInUse();
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_kept_per_command"] =
        state.iterations() ? double(after - before) / double(state.iterations()) : 0.0;
}
BENCHMARK(BM_TypedCommand);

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
