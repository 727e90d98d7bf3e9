// A start with many drawings named on its command line (a file manager
// handing over a whole folder): the application object is built on the
// argument vector, and the start-up switches parse that same vector, as the
// program does. The drawings do not exist, so no working folder is set.
#include <app/TqStartup.h>
#include <app/TqStartupSwitches.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_StartupWithDrawings(benchmark::State& state)
{
    const int drawings = static_cast<int>(state.range(0));
    std::vector<std::string> storage;
    storage.reserve(drawings + 1);
    storage.emplace_back("Plandrel");
    for (int i = 0; i < drawings; ++i)
        storage.push_back("/tmp/no such folder/drawing " + std::to_string(i) + ".dwg");
    std::vector<char*> argv;
    for (std::string& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());
    QCoreApplication application(argc, argv.data());

    for (auto _ : state) {
        int parsedArgc = argc;
        CTqStartupSwitches switches(parsedArgc, argv.data(), QStringList());
        if (static_cast<int>(switches.GetDrawingFiles().size()) != drawings) {
            state.SkipWithError("not every drawing was parsed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * drawings);
}
BENCHMARK(BM_StartupWithDrawings)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same start handing its drawings to a running instance: the message's
// arguments, relative drawings made absolute.
void BM_HandOverArguments(benchmark::State& state)
{
    const int drawings = static_cast<int>(state.range(0));
    std::vector<std::string> storage;
    storage.reserve(drawings + 1);
    storage.emplace_back("Plandrel");
    for (int i = 0; i < drawings; ++i)
        storage.push_back("no such folder/drawing " + std::to_string(i) + ".dwg");
    std::vector<char*> argv;
    for (std::string& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());
    QCoreApplication application(argc, argv.data());
    int parsedArgc = argc;
    const CTqStartupSwitches switches(parsedArgc, argv.data(), QStringList());

    for (auto _ : state) {
        const QStringList arguments =
            TqHandOverArguments(argc, argv.data(), switches.GetDrawingFiles());
        if (arguments.size() != argc) {
            state.SkipWithError("an argument went missing");
            break;
        }
    }
    state.SetComplexityN(drawings);
    state.SetItemsProcessed(state.iterations() * drawings);
}
BENCHMARK(BM_HandOverArguments)
    ->RangeMultiplier(4)
    ->Range(1250, 20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
