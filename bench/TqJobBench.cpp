// A whole headless job, process start to exit, against two floors measured
// in the same run. Each round runs, one after another in a rotating order:
//   floor - offscreen_floor: a bare QApplication on Qt's offscreen platform
//           that exits at once; no Qt widget program starts faster;
//   job   - Plandrel -b job.scr drawing.dxf on a fresh copy of the drawing,
//           job "_QSAVE" then "_EXIT";
//   peer  - when librecad is on PATH, "librecad dxf2pdf" of the same drawing:
//           another Qt CAD program reading it and printing it to a PDF.
// All three get one temporary HOME (made once per run, and warmed by one
// unmeasured round, so the job finds the profile its first start made) and
// QT_QPA_PLATFORM=offscreen. A child that exits with anything but 0, a job
// whose drawing was not saved with its entities, or a peer that wrote no
// PDF stops the run with an error: a failed job is not a fast one.
//
// Two drawings, a benchmark each: BM_HeadlessJob five entities (the cost of
// starting and stopping), BM_HeadlessJobCircles 100,000 circles of radius
// 1,000 to 5,000 at random centres in a square of 1e6 (a fixed seed), where
// reading, measuring and writing the drawing dominate; it runs a fifth of
// the rounds (at least 3).
//
// Reading the figures: the counters are the medians over the rounds, in
// milliseconds of wall time (floor_ms, job_ms, peer_ms), and the medians of
// the per-round ratios job/floor and job/peer; those two are the figures to
// quote. The Time column is the job's mean and is only a cross-check. The
// programs' output goes to a scratch folder, kept and named when a run fails.
//
//   job_bench [--pairs=N] [--plandrel=PATH] [--no-peer] [benchmark flags]
// N rounds, 40 by default (some 10 s); --benchmark_repetitions=3 repeats the
// whole run, each with a HOME of its own. The program timed is the one given,
// else $TQ_PLANDREL, else ../../bin/Plandrel from this binary's folder; the
// floor program is looked up beside this binary.
#include "TqBenchChild.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tqbench::ChildEnvironment;
using tqbench::runTimed;
using tqbench::tail;

// The drawing: five entities in the oldest DXF form every reader takes. The
// text entity's value is looked for in the saved file, which tells a saved
// drawing from an empty one written after a failed open.
constexpr char kDrawingMark[] = "five entities";
constexpr char kDrawing[] = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n"
                            "  9\n$INSUNITS\n 70\n4\n  0\nENDSEC\n"
                            "  0\nSECTION\n  2\nENTITIES\n"
                            "  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
                            " 11\n100.0\n 21\n0.0\n 31\n0.0\n"
                            "  0\nLINE\n  8\n0\n 10\n100.0\n 20\n0.0\n 30\n0.0\n"
                            " 11\n100.0\n 21\n50.0\n 31\n0.0\n"
                            "  0\nCIRCLE\n  8\n0\n 10\n50.0\n 20\n25.0\n 30\n0.0\n 40\n10.0\n"
                            "  0\nARC\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n30.0\n"
                            " 50\n0.0\n 51\n90.0\n"
                            "  0\nTEXT\n  8\n0\n 10\n10.0\n 20\n60.0\n 30\n0.0\n 40\n5.0\n"
                            "  1\nfive entities\n"
                            "  0\nENDSEC\n  0\nEOF\n";

// A drawing a job opens and saves, and how its saved file is told from
// one written after a failed open: mark appears at least marks times.
struct Drawing
{
    std::string text;
    std::string mark;
    std::size_t marks = 1;
};

Drawing fiveEntities()
{
    return Drawing{kDrawing, kDrawingMark, 1};
}

// 100,000 circles in the oldest DXF form, from a fixed seed so that every
// run measures the same drawing.
constexpr std::size_t kCircles = 100000;

Drawing manyCircles()
{
    std::mt19937_64 random(48);
    std::uniform_real_distribution<double> place(0.0, 1e6);
    std::uniform_real_distribution<double> radius(1000.0, 5000.0);
    std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n"
                       "  9\n$INSUNITS\n 70\n4\n  0\nENDSEC\n"
                       "  0\nSECTION\n  2\nENTITIES\n";
    text.reserve(kCircles * 96);
    char line[160];
    for (std::size_t i = 0; i < kCircles; ++i) {
        const double x = place(random);
        const double y = place(random);
        std::snprintf(line, sizeof line,
                      "  0\nCIRCLE\n  8\n0\n 10\n%.9g\n 20\n%.9g\n 30\n0.0\n 40\n%.9g\n", x, y,
                      radius(random));
        text += line;
    }
    text += "  0\nENDSEC\n  0\nEOF\n";
    return Drawing{std::move(text), "\nCIRCLE\n", kCircles};
}

std::size_t countOf(const std::string& text, const std::string& mark)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        ++count;
    return count;
}

struct Options
{
    std::string plandrel;
    int pairs = 40;
    bool bPeer = true;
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

// The full path of name found on PATH, or empty.
std::string findOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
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

// One run's scratch folder: the HOME, the drawings and the children's
// output. Removed at the end, kept (and named) when the run failed.
class Scratch
{
public:
    Scratch()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/job_bench-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch folder: "
                                     + std::string(std::strerror(errno)));
        root = pattern;
        home = root / "home";
        runtime = root / "runtime";
        jobFolder = root / "job";
        peerFolder = root / "peer";
        for (const fs::path& folder : {home, runtime, jobFolder, peerFolder / "out"})
            fs::create_directories(folder);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    }
    ~Scratch()
    {
        if (bKeep) {
            std::fprintf(stderr, "job_bench: the children's files are kept in %s\n",
                         root.c_str());
            return;
        }
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    fs::path root, home, runtime, jobFolder, peerFolder;
    bool bKeep = false;
};

// The three programs of a round, each run with its check of what it made.
class Round
{
public:
    Round(Scratch& scratch, Drawing drawing)
        : m_scratch(scratch), m_environment(scratch.home, scratch.runtime), m_drawingText(std::move(drawing))
    {
        m_floor = executableFolder() + "/offscreen_floor";
        m_drawing = scratch.jobFolder / "drawing.dxf";
        m_script = scratch.jobFolder / "job.scr";
        writeFile(m_script, "_QSAVE\n_EXIT\n");
        m_peerDrawing = scratch.peerFolder / "drawing.dxf";
        m_peerPdf = scratch.peerFolder / "out" / "drawing.pdf";
        writeFile(m_peerDrawing, m_drawingText.text);
        if (options().bPeer)
            m_peer = findOnPath("librecad");
    }

    bool HasPeer() const { return !m_peer.empty(); }
    const std::string& Peer() const { return m_peer; }

    double Floor()
    {
        return runTimed({m_floor}, m_environment.envp(), m_scratch.root / "floor.log").seconds;
    }

    double Job()
    {
        // A fresh copy, stamped long ago, so a save shows as a newer stamp.
        std::error_code ignored;
        fs::remove(m_scratch.jobFolder / "drawing.bak", ignored);
        writeFile(m_drawing, m_drawingText.text);
        const fs::file_time_type old = fs::last_write_time(m_drawing) - std::chrono::hours(24);
        fs::last_write_time(m_drawing, old);

        const double seconds =
            runTimed({options().plandrel, "-b", m_script.string(), m_drawing.string()},
                     m_environment.envp(), m_scratch.root / "job.log")
                .seconds;

        std::error_code error;
        if (!fs::exists(m_drawing, error))
            throw std::runtime_error("the job left no drawing at " + m_drawing.string());
        if (fs::last_write_time(m_drawing, error) <= old)
            throw std::runtime_error("the job did not save " + m_drawing.string());
        if (countOf(readFile(m_drawing), m_drawingText.mark) < m_drawingText.marks)
            throw std::runtime_error("the saved drawing lost its entities: "
                                     + m_drawing.string());
        return seconds;
    }

    double PeerPrint()
    {
        std::error_code ignored;
        fs::remove(m_peerPdf, ignored);
        const double seconds = runTimed({m_peer, "dxf2pdf", "-t", m_peerPdf.parent_path().string(),
                                         m_peerDrawing.string()},
                                        m_environment.envp(), m_scratch.root / "peer.log")
                                   .seconds;
        // The peer exits with 0 also when it could not read the drawing.
        std::error_code error;
        if (fs::file_size(m_peerPdf, error) == 0 || error)
            throw std::runtime_error("the peer printed no PDF of " + m_peerDrawing.string()
                                     + tail(m_scratch.root / "peer.log"));
        return seconds;
    }

private:
    Scratch& m_scratch;
    ChildEnvironment m_environment;
    Drawing m_drawingText;
    std::string m_floor;
    std::string m_peer;
    fs::path m_drawing;
    fs::path m_script;
    fs::path m_peerDrawing;
    fs::path m_peerPdf;
};

void runJobs(benchmark::State& state, Drawing (*makeDrawing)())
{
    std::vector<double> floors, jobs, peers;
    std::unique_ptr<Scratch> pScratch;
    try {
        pScratch = std::make_unique<Scratch>();
        Round round(*pScratch, makeDrawing());
        state.SetLabel(round.HasPeer() ? "peer " + round.Peer() : "no peer on PATH");

        // The first start makes the profile; neither it nor cold caches
        // belong in the figures.
        round.Job();
        round.Floor();
        if (round.HasPeer())
            round.PeerPrint();

        const int kinds = round.HasPeer() ? 3 : 2;
        int turn = 0;
        for (auto _ : state) {
            // The order rotates so that no program always follows another.
            double job = 0.0;
            for (int k = 0; k < kinds; ++k) {
                switch ((turn + k) % kinds) {
                case 0:
                    floors.push_back(round.Floor());
                    break;
                case 1:
                    job = round.Job();
                    jobs.push_back(job);
                    break;
                default:
                    peers.push_back(round.PeerPrint());
                    break;
                }
            }
            state.SetIterationTime(job);
            ++turn;
        }
    } catch (const std::exception& error) {
        if (pScratch)
            pScratch->bKeep = true;
        std::fprintf(stderr, "job_bench: %s\n", error.what());
        state.SkipWithError(error.what());
        return;
    }

    std::vector<double> perFloor, perPeer;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        perFloor.push_back(jobs[i] / floors[i]);
        if (i < peers.size())
            perPeer.push_back(jobs[i] / peers[i]);
    }
    state.counters["floor_ms"] = 1000.0 * median(floors);
    state.counters["job_ms"] = 1000.0 * median(jobs);
    state.counters["job/floor"] = median(perFloor);
    if (!peers.empty()) {
        state.counters["peer_ms"] = 1000.0 * median(peers);
        state.counters["job/peer"] = median(perPeer);
    }
}

void BM_HeadlessJob(benchmark::State& state)
{
    runJobs(state, fiveEntities);
}

void BM_HeadlessJobCircles(benchmark::State& state)
{
    runJobs(state, manyCircles);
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
    Options& opts = options();
    if (const char* plandrel = std::getenv("TQ_PLANDREL"))
        opts.plandrel = plandrel;
    if (opts.plandrel.empty())
        opts.plandrel = executableFolder() + "/../../bin/Plandrel";

    // Our options out of the way before the library reads its own.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (takeOption(argv[i], "--plandrel", value)) {
            opts.plandrel = value;
        } else if (takeOption(argv[i], "--pairs", value)) {
            opts.pairs = std::max(1, std::atoi(value.c_str()));
        } else if (std::strcmp(argv[i], "--no-peer") == 0) {
            opts.bPeer = false;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;

    std::error_code error;
    const fs::path plandrel = fs::canonical(opts.plandrel, error);
    if (error || ::access(plandrel.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "job_bench: no program at %s (give --plandrel=PATH)\n",
                     opts.plandrel.c_str());
        return 1;
    }
    opts.plandrel = plandrel.string();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RegisterBenchmark("BM_HeadlessJob", BM_HeadlessJob)
        ->UseManualTime()
        ->Iterations(opts.pairs)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HeadlessJobCircles", BM_HeadlessJobCircles)
        ->UseManualTime()
        ->Iterations(std::max(3, opts.pairs / 5))
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
