// A start with many drawings named on its command line (a file manager
// handing over a whole folder): the application object is built on the
// argument vector, and the start-up switches parse that same vector, as the
// program does. The drawings do not exist, so no working folder is set.
#include <app/TqStartup.h>
#include <mainwindow/TqStartupSwitches.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// An argument vector naming drawings that do not exist, from folder.
class DrawingArguments
{
public:
    DrawingArguments(int drawings, const std::string& folder)
    {
        m_storage.reserve(drawings + 1);
        m_storage.emplace_back("Plandrel");
        for (int i = 0; i < drawings; ++i)
            m_storage.push_back(folder + "drawing " + std::to_string(i) + ".dwg");
        for (std::string& argument : m_storage)
            m_argv.push_back(argument.data());
        m_argv.push_back(nullptr);
        argc = static_cast<int>(m_storage.size());
    }
    char** argv() { return m_argv.data(); }
    int argc = 0;

private:
    std::vector<std::string> m_storage;
    std::vector<char*> m_argv;
};

void BM_StartupWithDrawings(benchmark::State& state)
{
    const int drawings = static_cast<int>(state.range(0));
    DrawingArguments arguments(drawings, "/tmp/no such folder/");
    int& argc = arguments.argc;
    char** argv = arguments.argv();
    QCoreApplication application(argc, argv);

    for (auto _ : state) {
        int parsedArgc = argc;
        CTqStartupSwitches switches(parsedArgc, argv, QStringList());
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
    DrawingArguments named(drawings, "no such folder/");
    int& argc = named.argc;
    char** argv = named.argv();
    QCoreApplication application(argc, argv);
    int parsedArgc = argc;
    const CTqStartupSwitches switches(parsedArgc, argv, QStringList());

    for (auto _ : state) {
        const QStringList arguments =
            TqHandOverArguments(argc, argv, switches.GetDrawingFiles());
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
