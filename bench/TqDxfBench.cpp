// Opening and saving large DXF drawings with the kit's reader and writer,
// each against a floor measured in the same run:
// - floor/read: the file's bytes read into memory and split into lines;
// - floor/write: as many bytes written through a buffered file;
// - open, save as read, save after every entity changed, warm in a loop;
// - fresh/...: the same in a process of its own (first open, cold
//   allocator), with its peak resident memory as a multiple of the file;
// - entities per second from 10k to 400k entities, and from 10 to 2,000
//   layers, for telling linear growth;
// - program/...: the program itself opening the drawing in a headless job
//   that exits at once, ASCII and binary, beside a start without one: its
//   time to the floor and its peak memory to the file.
//
// The drawings are made by the kit once per run, a realistic mix of lines,
// circles, arcs, texts, polylines, points and block references with
// coordinates at full precision. A file of one's own is measured with
//   dxf_bench --once <open|built|texts|save|changed|floor|floor-write> <file> [bytes]
// (or built: every entity opened after; texts: the texts aligned after)
// which prints the seconds the step took and the peak resident bytes, and
// after a save the bytes it wrote. The write floor writes as many bytes as
// the file has, or as given: a save after every entity changed writes all
// the groups the kit keeps, which can be more than another program wrote.
// The run's drawing of a size is written to a file of one's own with
//   dxf_bench --make <entities> <file> [binary]
// for timing other readers, or the program, on the same drawing.
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTable.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbAuditInfo.h>
#include <kit/OdDbArc.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayerTable.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbText.h>
#include <kit/OdFileBuf.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdShortestReal.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "TqBenchChild.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kBadValues = 40000;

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

// The kit started as the program starts it. By the time the program opens
// a drawing it has named files through Qt (its settings, its profile), so
// Qt has set up the locale's codec for file names: that is no cost of an
// open, and not timed as one.
void startKit()
{
    static const bool started = (odInitialize(&services()), QFile::encodeName(QStringLiteral(".")), true);
    static_cast<void>(started);
}

void save(OdDbDatabase* pDb, const std::string& path, OdDb::SaveType type)
{
    OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(QString::fromStdString(path)));
    pDb->writeFile(pBuf.get(), type, OdDb::kDHL_CURRENT, false, 16);
}

OdDbDatabasePtr open(const std::string& path)
{
    return host().readFile(OdString(QString::fromStdString(path)));
}

// Opens every entity of model space, as a program that shows the whole
// drawing does: what the read left to build is built.
void openEveryEntity(OdDbDatabase* pDb)
{
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    for (const OdDbObjectId& id : pModel->entityIds())
        benchmark::DoNotOptimize(id.openObject().get());
}

// Places the texts of model space from their alignment points, as the
// program does after a DXF read: only texts are opened, told by their
// class, and only those that move are changed.
void alignTexts(OdDbDatabase* pDb)
{
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    for (const OdDbObjectId& id : pModel->entityIds()) {
        const OdRxClass* pClass = id.objectClass();
        if (!pClass || !pClass->isDerivedFrom(OdDbText::desc()))
            continue;
        const OdDbTextPtr pText = OdDbText::cast(id.openObject().get());
        if (pText->needsAlignmentAdjustment())
            pText->adjustAlignment();
    }
}

// Marks every entity of model space changed, so none is written as read.
void changeEveryEntity(OdDbDatabase* pDb)
{
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    for (const OdDbObjectId& id : pModel->entityIds())
        id.openObject()->assertWriteEnabled(false, true);
}

// A drawing of the given number of entities spread over the given number
// of layers.
OdDbDatabasePtr makeDrawing(int entities, int layers)
{
    OdDbDatabasePtr pDb = host().createDatabase();
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, 1e4);
    std::uniform_real_distribution<double> offset(-50.0, 50.0);
    std::uniform_real_distribution<double> size(0.5, 20.0);
    std::uniform_real_distribution<double> angle(0.0, 3.14159);

    const OdDbSymbolTablePtr pLayers = OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get());
    std::vector<OdDbObjectId> layerIds;
    for (int i = 0; i < layers; ++i) {
        OdDbLayerTableRecordPtr pLayer = OdRxObjectImpl<OdDbLayerTableRecord>::createObject();
        pLayer->setName(OdString(QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0'))));
        layerIds.push_back(pLayers->add(pLayer.get()));
    }
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
    OdDbBlockTableRecordPtr pMark = OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
    pMark->setName(L"MARK");
    const OdDbObjectId markId = pBlocks->add(pMark.get());
    {
        const OdDbCirclePtr pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
        pMark->appendOdDbEntity(pCircle.get());
    }

    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    for (int i = 0; i < entities; ++i) {
        const double x = coordinate(random);
        const double y = coordinate(random);
        OdDbEntityPtr pEntity;
        switch (i % 20) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: {
            const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
            pLine->setStartPoint(OdGePoint3d(x, y, 0.0));
            pLine->setEndPoint(OdGePoint3d(x + offset(random), y + offset(random), 0.0));
            pEntity = pLine;
            break;
        }
        case 9: case 10: case 11: {
            const OdDbCirclePtr pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
            pCircle->setCenter(OdGePoint3d(x, y, 0.0));
            pCircle->setRadius(size(random));
            pEntity = pCircle;
            break;
        }
        case 12: case 13: {
            const OdDbArcPtr pArc = OdRxObjectImpl<OdDbArc>::createObject();
            pArc->setCenter(OdGePoint3d(x, y, 0.0));
            pArc->setRadius(size(random));
            pArc->setStartAngle(angle(random));
            pArc->setEndAngle(angle(random) + 3.2);
            pEntity = pArc;
            break;
        }
        case 14: case 15: {
            const OdDbTextPtr pText = OdRxObjectImpl<OdDbText>::createObject();
            pText->setPosition(OdGePoint3d(x, y, 0.0));
            pText->setHeight(2.5);
            pText->setTextString(OdString(L"label ") + OdString(std::to_wstring(i)));
            pEntity = pText;
            break;
        }
        case 16: case 17: {
            const OdDbPolylinePtr pPolyline = OdRxObjectImpl<OdDbPolyline>::createObject();
            const OdGePoint2d corners[] = {{x, y}, {x + 5, y}, {x + 5, y + 5}, {x, y + 5}};
            for (unsigned k = 0; k < 4; ++k)
                pPolyline->addVertexAt(k, corners[k]);
            pPolyline->setClosed(true);
            pEntity = pPolyline;
            break;
        }
        case 18: {
            const OdDbPointPtr pPoint = OdRxObjectImpl<OdDbPoint>::createObject();
            pPoint->setPosition(OdGePoint3d(x, y, 0.0));
            pEntity = pPoint;
            break;
        }
        default: {
            const OdDbBlockReferencePtr pInsert = OdRxObjectImpl<OdDbBlockReference>::createObject();
            pInsert->setBlockTableRecord(markId);
            pInsert->setPosition(OdGePoint3d(x, y, 0.0));
            pEntity = pInsert;
            break;
        }
        }
        pEntity->setLayer(layerIds[static_cast<std::size_t>(i % layers)]);
        pModel->appendOdDbEntity(pEntity.get());
    }
    return pDb;
}

// The drawings of the run, made the first time each is asked for.
class Drawings
{
public:
    static Drawings& instance()
    {
        static Drawings drawings;
        return drawings;
    }

    // The file of a drawing of entities over layers, ASCII or binary.
    const std::string& file(int entities, int layers, bool binary = false)
    {
        const std::string key = std::to_string(entities) + "_" + std::to_string(layers) + (binary ? ".dxb" : "");
        auto found = m_files.find(key);
        if (found != m_files.end())
            return found->second;
        const std::string path = m_dir.filePath(QString::fromStdString("d" + key + ".dxf")).toStdString();
        const OdDbDatabasePtr pDb = makeDrawing(entities, layers);
        save(pDb.get(), path, binary ? OdDb::kDxb : OdDb::kDxf);
        return m_files.emplace(key, path).first->second;
    }

    std::string scratch(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)).toStdString(); }

private:
    Drawings()
    {
        startKit();
        if (!m_dir.isValid())
            throw std::runtime_error("no temporary folder");
    }

    QTemporaryDir m_dir;
    std::map<std::string, std::string> m_files;
};

double fileSize(const std::string& path)
{
    return static_cast<double>(QFileInfo(QString::fromStdString(path)).size());
}

// The floors: the least any reader or writer of the file does.
std::size_t readAndSplit(const std::string& path)
{
    std::FILE* pFile = std::fopen(path.c_str(), "rb");
    if (!pFile)
        throw std::runtime_error("cannot read " + path);
    std::fseek(pFile, 0, SEEK_END);
    const std::size_t size = static_cast<std::size_t>(std::ftell(pFile));
    std::fseek(pFile, 0, SEEK_SET);
    const std::unique_ptr<char[]> bytes(new char[size]);
    const std::size_t read = std::fread(bytes.get(), 1, size, pFile);
    std::fclose(pFile);
    // Each line's start and length, as a reader that splits takes them.
    std::size_t lines = 0;
    std::size_t longest = 0;
    for (const char* p = bytes.get(); p < bytes.get() + read;) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(bytes.get() + read - p)));
        const char* stop = eol ? eol : bytes.get() + read;
        longest = std::max(longest, static_cast<std::size_t>(stop - p));
        ++lines;
        p = stop + 1;
    }
    benchmark::DoNotOptimize(longest);
    return lines;
}

void writeBuffered(const std::string& path, std::size_t size)
{
    static const std::string block(1 << 16, 'x');
    std::FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile)
        throw std::runtime_error("cannot write " + path);
    for (std::size_t at = 0; at < size; at += block.size())
        std::fwrite(block.data(), 1, std::min(block.size(), size - at), pFile);
    std::fclose(pFile);
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The process's peak resident memory. Not getrusage's maxrss: a process
// started by posix_spawn inherits the high-water mark of its parent's
// memory, which here holds the drawings made.
long peakResidentBytes()
{
    std::FILE* pStatus = std::fopen("/proc/self/status", "r");
    if (!pStatus)
        return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, pStatus)) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1)
            break;
    }
    std::fclose(pStatus);
    return kilobytes * 1024L;
}

// One step on a file in this process, as a fresh process runs it: the
// seconds it took. A save tells the bytes it wrote; the write floor writes
// bytes, when not 0, instead of the file's size.
double runOnce(const std::string& step, const std::string& path, std::size_t bytes, std::size_t& written)
{
    startKit();
    const std::string out = path + "." + std::to_string(getpid()) + ".bench-out.dxf";
    if (step == "floor") {
        const Clock::time_point start = Clock::now();
        readAndSplit(path);
        return secondsSince(start);
    }
    if (step == "floor-write") {
        const Clock::time_point start = Clock::now();
        writeBuffered(out, bytes != 0 ? bytes : static_cast<std::size_t>(fileSize(path)));
        const double seconds = secondsSince(start);
        std::remove(out.c_str());
        return seconds;
    }
    const Clock::time_point start = Clock::now();
    OdDbDatabasePtr pDb = open(path);
    if (step == "open")
        return secondsSince(start);
    if (step == "built") {
        openEveryEntity(pDb.get());
        return secondsSince(start);
    }
    if (step == "texts") {
        alignTexts(pDb.get());
        return secondsSince(start);
    }
    Clock::time_point saveStart = Clock::now();
    if (step == "changed") {
        changeEveryEntity(pDb.get());
        saveStart = Clock::now();
    } else if (step != "save") {
        throw std::runtime_error("no step " + step);
    }
    save(pDb.get(), out, OdDb::kDxf);
    const double seconds = secondsSince(saveStart);
    written = static_cast<std::size_t>(fileSize(out));
    std::remove(out.c_str());
    return seconds;
}

struct Fresh
{
    double seconds;
    double peakBytes;
};

// Runs this program again with args (after its name) and gives what it
// printed; throws when it fails.
std::string runSelf(std::vector<std::string> args)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string self = "/proc/self/exe";
    args.insert(args.begin(), "dxf_bench");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the fresh process failed: " + output);
    return output;
}

Fresh parseFresh(const std::string& output)
{
    Fresh fresh{};
    if (std::sscanf(output.c_str(), "%lf %lf", &fresh.seconds, &fresh.peakBytes) != 2)
        throw std::runtime_error("the fresh process said: " + output);
    return fresh;
}

// Runs one step in a process of its own, this program with --once.
Fresh runFresh(const std::string& step, const std::string& path)
{
    return parseFresh(runSelf({"--once", step, path}));
}

// --- The program ------------------------------------------------------

// The program run headless on a job that exits at once, on a drawing or
// none, timed whole from its start to its exit. Its peak resident memory
// is what the kernel tells of it once it ended: it is started from a small
// process of its own (this program with --program), since a process
// started by posix_spawn counts the memory of the one that started it.
// Its settings and output go to a home folder of the run's.
Fresh runProgram(const std::string& drawing, const std::string& home)
{
    std::vector<std::string> args = {TQ_PROGRAM, "-b", home + "/exit.scr"};
    if (!drawing.empty())
        args.push_back(drawing);
    tqbench::ChildEnvironment environment(home, home + "/runtime");
    const tqbench::ChildRun run =
        tqbench::runTimed(args, environment.envp(), home + "/program.log");
    return Fresh{run.seconds, run.peakBytes};
}

// The home folder and the job of the program's runs.
const std::string& programHome()
{
    static const std::string home = [] {
        const std::string folder = Drawings::instance().scratch("home");
        const QString runtime = QString::fromStdString(folder + "/runtime");
        if (!QDir().mkpath(runtime)
            || !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ExeOwner))
            throw std::runtime_error("cannot make the program's home folder");
        std::FILE* pScript = std::fopen((folder + "/exit.scr").c_str(), "wb");
        if (!pScript)
            throw std::runtime_error("cannot write the job");
        std::fputs("_EXIT\n", pScript);
        std::fclose(pScript);
        return folder;
    }();
    return home;
}

// --- Warm, in a loop -------------------------------------------------

void floorRead(benchmark::State& state)
{
    const std::string& path = Drawings::instance().file(static_cast<int>(state.range(0)), 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(readAndSplit(path));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileSize(path)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void floorWrite(benchmark::State& state)
{
    const std::string& path = Drawings::instance().file(static_cast<int>(state.range(0)), 10);
    const std::string out = Drawings::instance().scratch("floor.out");
    for (auto _ : state)
        writeBuffered(out, static_cast<std::size_t>(fileSize(path)));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileSize(path)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// range(0) entities over range(1) layers; range(2) 1 for binary DXF.
void openWarm(benchmark::State& state)
{
    const std::string& path = Drawings::instance().file(static_cast<int>(state.range(0)),
                                                        static_cast<int>(state.range(1)), state.range(2) != 0);
    for (auto _ : state) {
        OdDbDatabasePtr pDb = open(path);
        benchmark::DoNotOptimize(pDb.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileSize(path)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// range(1) 1: after every entity was changed.
void saveWarm(benchmark::State& state)
{
    const std::string& path = Drawings::instance().file(static_cast<int>(state.range(0)), 10);
    const std::string out = Drawings::instance().scratch("save.out");
    OdDbDatabasePtr pDb = open(path);
    if (state.range(1) != 0)
        changeEveryEntity(pDb.get());
    for (auto _ : state)
        save(pDb.get(), out, OdDb::kDxf);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileSize(out)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// --- Fresh processes -------------------------------------------------

// range(0) entities over range(1) layers; the step by name. Reports the step's time as the iteration's and the peak resident
// memory as a multiple of the file.
void fresh(benchmark::State& state, const char* step, bool binary)
{
    const int layers = static_cast<int>(state.range(1));
    const std::string& path = Drawings::instance().file(static_cast<int>(state.range(0)), layers, binary);
    double peak = 0.0;
    for (auto _ : state) {
        const Fresh run = runFresh(step, path);
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakBytes);
    }
    state.counters["peak_per_file"] = peak / fileSize(path);
    state.counters["file_MB"] = fileSize(path) / 1e6;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The program opening the drawing of range(0) entities (0: starting
// without one), ASCII or binary, each in a process of its own. Beside the
// time: its peak memory as a multiple of the file, the same less the peak
// of a start without a drawing, its median time as a multiple of the
// floor (the ASCII file of the drawing read and split into lines, measured
// here before the runs), and for binary as a multiple of the ASCII open
// measured before it.
void programOpen(benchmark::State& state, bool binary)
{
    const int entities = static_cast<int>(state.range(0));
    const std::string& home = programHome();
    const std::string drawing = entities > 0 ? Drawings::instance().file(entities, 10, binary) : std::string();
    static double startPeak = 0.0;
    static double asciiMedian = 0.0;
    if (entities == 0)
        startPeak = 0.0;
    std::vector<double> floors;
    for (int i = 0; entities > 0 && i < 5; ++i) {
        const std::string& ascii = Drawings::instance().file(entities, 10, false);
        const Clock::time_point start = Clock::now();
        readAndSplit(ascii);
        floors.push_back(secondsSince(start));
    }
    std::sort(floors.begin(), floors.end());
    std::vector<double> times;
    double peak = 0.0;
    for (auto _ : state) {
        const Fresh run = parseFresh(runSelf({"--program", drawing.empty() ? "-" : drawing, home}));
        state.SetIterationTime(run.seconds);
        times.push_back(run.seconds);
        peak = std::max(peak, run.peakBytes);
    }
    std::sort(times.begin(), times.end());
    state.counters["peak_MB"] = peak / 1e6;
    if (entities == 0) {
        startPeak = peak;
        return;
    }
    const double size = fileSize(drawing);
    state.counters["file_MB"] = size / 1e6;
    state.counters["peak_per_file"] = peak / size;
    if (startPeak > 0.0)
        state.counters["over_start_per_file"] = (peak - startPeak) / size;
    const double median = times[times.size() / 2];
    state.counters["median_to_floor"] = median / floors[floors.size() / 2];
    if (!binary)
        asciiMedian = median;
    else if (asciiMedian > 0.0)
        state.counters["median_to_ascii"] = median / asciiMedian;
}

// --- Shortest digits of reals -------------------------------------

// Coordinates at full precision, as the drawings hold them, and every
// kind of double by its bits.
const std::vector<double>& realsToFormat(bool anyBits)
{
    static const std::vector<double> coordinates = [] {
        std::mt19937_64 random(11);
        std::uniform_real_distribution<double> coordinate(-1e4, 1e4);
        std::vector<double> values(1 << 16);
        for (double& value : values)
            value = coordinate(random);
        return values;
    }();
    static const std::vector<double> bitPatterns = [] {
        std::mt19937_64 random(12);
        std::vector<double> values;
        while (values.size() < (1 << 16)) {
            const std::uint64_t bits = random();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            if (std::isfinite(value))
                values.push_back(value);
        }
        return values;
    }();
    return anyBits ? bitPatterns : coordinates;
}

// range(0) 1: the kit's own digits, 0: std::to_chars; range(1) 1: any
// bits, 0: coordinates. The ratio of the two is the gain.
void formatShortest(benchmark::State& state)
{
    const std::vector<double>& values = realsToFormat(state.range(1) != 0);
    char text[64];
    std::size_t written = 0;
    for (auto _ : state) {
        for (double value : values) {
            const char* end = state.range(0) != 0 ? OdShortestReal::format(text, value)
                                                  : std::to_chars(text, text + sizeof text, value).ptr;
            written += static_cast<std::size_t>(end - text);
        }
        benchmark::DoNotOptimize(written);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// A larger run of the agreement the tests check: each iteration formats a
// million more bit patterns both ways and stops the run at a difference.
void formatShortestAgrees(benchmark::State& state)
{
    std::mt19937_64 random(20261216);
    char ours[64];
    char standard[64];
    for (auto _ : state) {
        for (int i = 0; i < 1000000; ++i) {
            const std::uint64_t bits = random();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            if (std::isnan(value))
                continue;
            const char* standardEnd = std::to_chars(standard, standard + sizeof standard, value).ptr;
            const std::string_view expected(standard, static_cast<std::size_t>(standardEnd - standard));
            const char* ourEnd = OdShortestReal::format(ours, value);
            const std::string_view actual(ours, static_cast<std::size_t>(ourEnd - ours));
            if (expected != actual) {
                state.SkipWithError(("differs from to_chars: " + std::string(expected)).c_str());
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}

// --- Recovery --------------------------------------------------------

// Each bad value is reported with its line: the time grows with the file,
// not with the square of the damage.
void recoverBadValues(benchmark::State& state)
{
    const std::string path = Drawings::instance().scratch("damaged.dxf");
    {
        std::FILE* pFile = std::fopen(path.c_str(), "wb");
        if (!pFile)
            throw std::runtime_error("cannot write the damaged file");
        std::fputs("0\nSECTION\n2\nENTITIES\n", pFile);
        for (int i = 0; i < kBadValues; ++i) {
            std::fputs("0\nLINE\n100\nAcDbEntity\n8\n0\n62\nred\n100\nAcDbLine\n"
                       "10\n0.0\n20\n0.0\n30\n0.0\n11\n1.0\n21\n1.0\n31\n0.0\n",
                       pFile);
        }
        std::fputs("0\nENDSEC\n0\nEOF\n", pFile);
        std::fclose(pFile);
    }
    for (auto _ : state) {
        const OdFileBufPtr pIn = OdRxObjectImpl<OdFileBuf>::createObject();
        if (!pIn->open(OdString(QString::fromStdString(path)), Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting))
            throw std::runtime_error("cannot open the damaged file");
        OdDbAuditInfo audit;
        OdDbDatabasePtr pDb = host().recoverFile(pIn.get(), &audit);
        benchmark::DoNotOptimize(pDb.get());
    }
    state.SetItemsProcessed(state.iterations() * kBadValues);
}

} // namespace

BENCHMARK(floorRead)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(openWarm)->ArgNames({"entities", "layers", "binary"})
    ->Args({100000, 10, 0})->Args({100000, 10, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(floorWrite)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(saveWarm)->ArgNames({"entities", "changed"})
    ->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(fresh, floor, "floor", false)->Args({100000, 10})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fresh, open_ascii, "open", false)->Args({100000, 10})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fresh, open_binary, "open", true)->Args({100000, 10})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fresh, floor_write, "floor-write", false)->Args({100000, 10})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fresh, save_as_read, "save", false)
    ->Args({100000, 10})->Args({400000, 10})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fresh, save_changed, "changed", false)->Args({100000, 10})->UseManualTime()->Unit(benchmark::kMillisecond);

// The program's whole open, against a start without a drawing; the
// start first, as the others subtract its memory.
BENCHMARK_CAPTURE(programOpen, ascii, false)->ArgName("entities")->Arg(0)->Arg(100000)
    ->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(programOpen, binary, true)->ArgName("entities")->Arg(100000)
    ->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// Linear growth: entities per second should hold from the smallest to the
// largest drawing, and from few layers to many; each a first open in a
// process of its own.
BENCHMARK_CAPTURE(fresh, open_growth, "open", false)->ArgNames({"entities", "layers"})
    ->Args({10000, 10})->Args({100000, 10})->Args({400000, 10})
    ->Args({100000, 100})->Args({100000, 2000})
    ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(recoverBadValues)->Unit(benchmark::kMillisecond);

BENCHMARK(formatShortest)->ArgNames({"ours", "bits"})
    ->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(formatShortestAgrees)->Iterations(100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--once") == 0) {
        try {
            std::size_t written = 0;
            const double seconds =
                runOnce(argv[2], argv[3], argc == 5 ? std::stoull(argv[4]) : 0, written);
            if (written != 0)
                std::printf("%.6f %ld %zu\n", seconds, peakResidentBytes(), written);
            else
                std::printf("%.6f %ld\n", seconds, peakResidentBytes());
            return 0;
        } catch (const std::exception& error) {
            std::printf("%s\n", error.what());
            return 1;
        } catch (const OdError& error) {
            std::printf("%s\n", error.description().toUtf8().c_str());
            return 1;
        }
    }
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--make") == 0) {
        startKit();
        const bool binary = argc == 5 && std::strcmp(argv[4], "binary") == 0;
        save(makeDrawing(std::stoi(argv[2]), 10).get(), argv[3], binary ? OdDb::kDxb : OdDb::kDxf);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--program") == 0) {
        try {
            const Fresh run = runProgram(std::strcmp(argv[2], "-") == 0 ? std::string() : argv[2], argv[3]);
            std::printf("%.6f %.0f\n", run.seconds, run.peakBytes);
            return 0;
        } catch (const std::exception& error) {
            std::printf("%s\n", error.what());
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
