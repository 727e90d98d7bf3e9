// Drawing and erasing many entities through the command module in a
// headless job, per entity, against the kit's DXF writer per entity
// measured in the same run. Each round runs, one after another in a
// rotating order:
//   base   - Plandrel -b base.scr in a new drawing, the script only
//            "_EXIT": the start and the exit, which the others subtract (a
//            job refuses a script with no line at all);
//   line   - the same with LINE through 100,001 points zig-zagging along X
//            first (0,0 1,1 2,0 ...; no two segments alike), then Enter:
//            100,000 lines;
//   erase  - the same as line, then ERASE, ALL and Enter;
//   writer - this program again (--writer FILE): the kit alone makes a
//            database, appends the same 100,000 lines (OdDbLine) to its
//            model space and writes it as ASCII DXF; the append and the
//            write are timed apart. In a process of its own, so that the
//            benchmark never holds a drawing whose memory the jobs' peaks
//            would count (a child's peak starts from its parent's).
// The jobs save nothing. One unmeasured round first warms the caches and
// the profile the first start makes, and checks the jobs: the line and
// erase scripts, each with a save as to a file of the run's before its
// exit, must leave 100,000 lines and none in the saved drawing. A child
// that exits with anything but 0 (a refused point, an unknown command, a
// cancel) or a check that fails stops the run with an error: a failed job
// is not a fast one.
//
// Reading the figures (the counters; each the median over the rounds of
// the per-round value):
//   base_ms, line_ms, erase_ms  the three jobs' wall times;
//   draw_ns                     (line - base) / 100,000: drawing one line;
//   erase_ns                    (erase - line) / 100,000: selecting and
//                               erasing one line;
//   job_ns                      (erase - base) / 100,000: both;
//   writer_ns                   the kit's DXF write of the 100,000 lines,
//                               per line: the floor;
//   draw/writer, erase/writer, job/writer
//                               the per-line times as multiples of the
//                               floor's, round by round: the figures to
//                               quote;
//   append_ns                   beside: the kit alone creating one line
//                               and appending it to model space;
//   draw_B, job_B               (peak of the line or erase job - peak of
//                               the base job) / 100,000: bytes per line;
//   kit_B                       the writer process's peak grown from
//                               before its database was made to after its
//                               lines were appended, per line: the kit's
//                               own memory for a line, the floor.
// The Time column is the erase job's mean and is only a cross-check. The
// scratch folder (scripts, the children's output) is kept and named when a
// run fails.
//
//   draw_bench [--pairs=N] [--plandrel=PATH] [benchmark flags]
// N rounds, 3 by default, after the checked one. The program timed is the
// one given, else $TQ_PLANDREL, else ../../bin/Plandrel from this binary's
// folder.
#include "TqBenchChild.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLines = 100000;

struct Options
{
    std::string plandrel;
    int pairs = 3;
};

Options& options()
{
    static Options instance;
    return instance;
}

std::string executableFolder()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::size_t countOf(const std::string& text, const std::string& mark)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        ++count;
    return count;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    const double upper = values[middle];
    if (values.size() % 2 != 0)
        return upper;
    return (*std::max_element(values.begin(), values.begin() + middle) + upper) / 2.0;
}

// --- The writer, in a process of its own ----------------------------

OdRxSystemServices& services()
{
    static OdStaticRxObject<OdRxSystemServices> instance;
    return instance;
}

OdDbHostAppServices& host()
{
    static OdStaticRxObject<OdDbHostAppServices> instance;
    return instance;
}

// The process's peak resident memory so far (not getrusage's maxrss,
// which starts from the parent's).
double peakResidentBytes()
{
    std::FILE* pStatus = std::fopen("/proc/self/status", "r");
    if (!pStatus)
        return -1.0;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, pStatus)) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1)
            break;
    }
    std::fclose(pStatus);
    return static_cast<double>(kilobytes) * 1024.0;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Makes the drawing the jobs draw, through the kit alone, and writes it to
// path; prints the seconds of the append and of the write, and the peak
// memory's growth from before the database was made to after the append.
// The kit is started as the program starts it; by then Qt has set up the
// codec for file names, which is no cost of a write.
int runWriter(const std::string& path)
{
    odInitialize(&services());
    QFile::encodeName(QStringLiteral("."));
    const double peakBefore = peakResidentBytes();

    Clock::time_point start = Clock::now();
    OdDbDatabasePtr pDb = host().createDatabase();
    {
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        for (int i = 0; i < kLines; ++i) {
            const OdSmartPtr<OdDbLine> pLine = OdRxObjectImpl<OdDbLine>::createObject();
            pLine->setStartPoint(OdGePoint3d(i, i % 2, 0.0));
            pLine->setEndPoint(OdGePoint3d(i + 1, (i + 1) % 2, 0.0));
            pModel->appendOdDbEntity(pLine.get());
        }
    }
    const double append = secondsSince(start);
    const double peakAppended = peakResidentBytes();

    start = Clock::now();
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(QString::fromStdString(path)));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }
    const double write = secondsSince(start);
    std::printf("%.6f %.6f %.0f\n", append, write, peakAppended - peakBefore);
    return 0;
}

struct WriterRun
{
    double append = 0.0;
    double write = 0.0;
    double kitBytes = 0.0;
};

// --- The jobs -------------------------------------------------------

// "LINE", the 100,001 points and Enter: x steps by one, y goes 0, 1, 0 ...
std::string lineScript()
{
    std::string text = "LINE\n";
    text.reserve(static_cast<std::size_t>(kLines) * 10 + 16);
    char point[32];
    for (int i = 0; i <= kLines; ++i) {
        std::snprintf(point, sizeof point, "%d,%d\n", i, i % 2);
        text += point;
    }
    return text + "\n";
}

std::string eraseScript()
{
    return lineScript() + "ERASE\nALL\n\n";
}

// A job's script ends with the one line the base job runs.
constexpr char kExit[] = "_EXIT\n";

// A job of 100,000 entities on a busy machine runs far longer than a start
// does; it counts as hung only after this long.
constexpr int kJobTimeoutMs = 300000;

// The four children of a round, each run with its check of what it made,
// and the run's scratch folder they share: the scripts, the HOME, the
// output.
class Round
{
public:
    Round()
        : m_root(QDir::tempPath() + QStringLiteral("/draw_bench-XXXXXX"))
    {
        if (!m_root.isValid())
            throw std::runtime_error("cannot make a scratch folder");
        const fs::path root = m_root.path().toStdString();
        m_home = root / "home";
        m_runtime = root / "runtime";
        for (const fs::path& folder : {m_home, m_runtime})
            fs::create_directories(folder);
        fs::permissions(m_runtime, fs::perms::owner_all, fs::perm_options::replace);
        m_pEnvironment = std::make_unique<tqbench::ChildEnvironment>(m_home, m_runtime);
        m_self = fs::read_symlink("/proc/self/exe").string();

        m_base = root / "base.scr";
        m_line = root / "line.scr";
        m_erase = root / "erase.scr";
        m_lineChecked = root / "line-checked.scr";
        m_eraseChecked = root / "erase-checked.scr";
        m_saved = root / "saved.dxf";
        m_written = root / "written.dxf";
        m_log = root / "child.log";
        const std::string saveAs = "_SAVEAS\n" + m_saved.string() + "\n";
        writeFile(m_base, kExit);
        writeFile(m_line, lineScript() + kExit);
        writeFile(m_erase, eraseScript() + kExit);
        writeFile(m_lineChecked, lineScript() + saveAs + kExit);
        writeFile(m_eraseChecked, eraseScript() + saveAs + kExit);
    }

    ~Round()
    {
        if (m_bKeep)
            std::fprintf(stderr, "draw_bench: the children's files are kept in %s\n",
                         qPrintable(m_root.path()));
    }

    // Keeps the scratch folder, for a run that failed.
    void Keep()
    {
        m_bKeep = true;
        m_root.setAutoRemove(false);
    }

    tqbench::ChildRun Base() { return Job(m_base); }
    tqbench::ChildRun Line() { return Job(m_line); }
    tqbench::ChildRun Erase() { return Job(m_erase); }

    // The line and erase jobs, saved, leave as many lines as they should.
    void Check()
    {
        CheckSaved(m_lineChecked, kLines);
        CheckSaved(m_eraseChecked, 0);
    }

    WriterRun Writer()
    {
        std::error_code ignored;
        fs::remove(m_written, ignored);
        tqbench::runTimed({m_self, "--writer", m_written.string()},
                          m_pEnvironment->envp(), m_log);
        WriterRun run;
        if (std::sscanf(readFile(m_log).c_str(), "%lf %lf %lf", &run.append, &run.write,
                        &run.kitBytes)
            != 3)
            throw std::runtime_error("the writer said:" + tqbench::tail(m_log));
        const std::size_t written = countOf(readFile(m_written), "\nLINE\n");
        if (written != static_cast<std::size_t>(kLines))
            throw std::runtime_error("the writer wrote " + std::to_string(written)
                                     + " lines to " + m_written.string());
        return run;
    }

private:
    tqbench::ChildRun Job(const fs::path& script)
    {
        return tqbench::runTimed({options().plandrel, "-b", script.string()},
                                 m_pEnvironment->envp(), m_log, kJobTimeoutMs);
    }

    void CheckSaved(const fs::path& script, std::size_t lines)
    {
        std::error_code ignored;
        fs::remove(m_saved, ignored);
        Job(script);
        if (!fs::exists(m_saved, ignored))
            throw std::runtime_error(script.string() + " saved no drawing at " + m_saved.string()
                                     + tqbench::tail(m_log));
        const std::string saved = readFile(m_saved);
        const std::size_t found = countOf(saved, "\nLINE\n");
        if (found != lines)
            throw std::runtime_error(script.string() + " left " + std::to_string(found)
                                     + " lines, not " + std::to_string(lines) + ", in "
                                     + m_saved.string());
    }

    QTemporaryDir m_root;
    fs::path m_home, m_runtime;
    std::unique_ptr<tqbench::ChildEnvironment> m_pEnvironment;
    std::string m_self;
    fs::path m_base, m_line, m_erase, m_lineChecked, m_eraseChecked;
    fs::path m_saved, m_written, m_log;
    bool m_bKeep = false;
};

void BM_DrawAndErase(benchmark::State& state)
{
    std::vector<double> bases, lines, erases, writes, appends, kitBytes;
    std::vector<double> basePeaks, linePeaks, erasePeaks;
    std::unique_ptr<Round> pRound;
    try {
        pRound = std::make_unique<Round>();
        Round& round = *pRound;
        // The first start makes the profile; neither it nor cold caches
        // belong in the figures.
        round.Base();
        round.Check();
        round.Writer();

        constexpr int kKinds = 4;
        int turn = 0;
        for (auto _ : state) {
            // The order rotates so that no child always follows another.
            double erase = 0.0;
            for (int k = 0; k < kKinds; ++k) {
                switch ((turn + k) % kKinds) {
                case 0: {
                    const tqbench::ChildRun run = round.Base();
                    bases.push_back(run.seconds);
                    basePeaks.push_back(run.peakBytes);
                    break;
                }
                case 1: {
                    const tqbench::ChildRun run = round.Line();
                    lines.push_back(run.seconds);
                    linePeaks.push_back(run.peakBytes);
                    break;
                }
                case 2: {
                    const tqbench::ChildRun run = round.Erase();
                    erase = run.seconds;
                    erases.push_back(run.seconds);
                    erasePeaks.push_back(run.peakBytes);
                    break;
                }
                default: {
                    const WriterRun run = round.Writer();
                    writes.push_back(run.write);
                    appends.push_back(run.append);
                    kitBytes.push_back(run.kitBytes);
                    break;
                }
                }
            }
            state.SetIterationTime(erase);
            ++turn;
        }
    } catch (const std::exception& error) {
        if (pRound)
            pRound->Keep();
        std::fprintf(stderr, "draw_bench: %s\n", error.what());
        state.SkipWithError(error.what());
        return;
    }

    // Per round: per-entity times in nanoseconds, their ratios to the
    // writer's, and the peaks' growth in bytes, per line.
    const double perLine = 1e9 / kLines;
    std::vector<double> draw, erase, job, writer, toWriter[3], drawBytes, jobBytes;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        draw.push_back((lines[i] - bases[i]) * perLine);
        erase.push_back((erases[i] - lines[i]) * perLine);
        job.push_back((erases[i] - bases[i]) * perLine);
        writer.push_back(writes[i] * perLine);
        toWriter[0].push_back(draw.back() / writer.back());
        toWriter[1].push_back(erase.back() / writer.back());
        toWriter[2].push_back(job.back() / writer.back());
        drawBytes.push_back((linePeaks[i] - basePeaks[i]) / kLines);
        jobBytes.push_back((erasePeaks[i] - basePeaks[i]) / kLines);
    }
    state.counters["base_ms"] = 1000.0 * median(bases);
    state.counters["line_ms"] = 1000.0 * median(lines);
    state.counters["erase_ms"] = 1000.0 * median(erases);
    state.counters["draw_ns"] = median(draw);
    state.counters["erase_ns"] = median(erase);
    state.counters["job_ns"] = median(job);
    state.counters["writer_ns"] = median(writer);
    state.counters["draw/writer"] = median(toWriter[0]);
    state.counters["erase/writer"] = median(toWriter[1]);
    state.counters["job/writer"] = median(toWriter[2]);
    state.counters["append_ns"] = median(appends) * perLine;
    state.counters["draw_B"] = median(drawBytes);
    state.counters["job_B"] = median(jobBytes);
    state.counters["kit_B"] = median(kitBytes) / kLines;
}

bool takeOption(const char* arg, const char* name, std::string& value)
{
    const std::size_t length = std::strlen(name);
    if (std::strncmp(arg, name, length) != 0 || arg[length] != '=')
        return false;
    value = arg + length + 1;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--writer") == 0) {
        try {
            return runWriter(argv[2]);
        } catch (const std::exception& error) {
            std::printf("%s\n", error.what());
        } catch (const OdError& error) {
            std::printf("%s\n", error.description().toUtf8().c_str());
        }
        return 1;
    }

    Options& opts = options();
    if (const char* plandrel = std::getenv("TQ_PLANDREL"))
        opts.plandrel = plandrel;
    if (opts.plandrel.empty())
        opts.plandrel = executableFolder() + "/../../bin/Plandrel";

    // Our options out of the way before the library reads its own.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (takeOption(argv[i], "--plandrel", value))
            opts.plandrel = value;
        else if (takeOption(argv[i], "--pairs", value))
            opts.pairs = std::max(1, std::atoi(value.c_str()));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;

    std::error_code error;
    const fs::path plandrel = fs::canonical(opts.plandrel, error);
    if (error || ::access(plandrel.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "draw_bench: no program at %s (give --plandrel=PATH)\n",
                     opts.plandrel.c_str());
        return 1;
    }
    opts.plandrel = plandrel.string();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RegisterBenchmark("BM_DrawAndErase", BM_DrawAndErase)
        ->UseManualTime()
        ->Iterations(opts.pairs)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
