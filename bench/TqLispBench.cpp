// Short LISP evaluations one after another, as a program's loop of
// (command) calls or an add-on sends them: starting a run must cost little
// beside the evaluation itself. And an error leaving a recursion of n user
// calls, each of which looks for the user's *error* function on the way
// out: the time must grow linearly in n.
#include <lisp/TqLispEngine.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ShortEvaluation(benchmark::State& state)
{
    CTqLispEngine engine;
    engine.Initialize(nullptr);
    const CTqString text(L"(+ 1 2)");
    OdResBufPtr pResult;
    for (auto _ : state) {
        if (engine.Evaluate(text, pResult, true) != 0) {
            state.SkipWithError("the evaluation failed");
            break;
        }
    }
    engine.Shutdown();
}
BENCHMARK(BM_ShortEvaluation);

void BM_ErrorThroughCalls(benchmark::State& state)
{
    CTqLispEngine engine;
    engine.Initialize(nullptr);
    OdResBufPtr pResult;
    engine.Evaluate(CTqString(L"(defun *error* (m) (setq seen m))"
                              L"(defun down (n) (if (> n 0) (down (1- n)) (car 1)))"),
                    pResult, false);
    const CTqString text(L"(down " + std::to_wstring(state.range(0)) + L")");
    for (auto _ : state) {
        if (engine.Evaluate(text, pResult, false) != -1) {
            state.SkipWithError("the evaluation did not fail");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    engine.Shutdown();
}
BENCHMARK(BM_ErrorThroughCalls)->RangeMultiplier(4)->Range(16, 4096)->Complexity();

} // namespace

BENCHMARK_MAIN();
