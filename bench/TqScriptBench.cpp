// Reading a script file into command input, and cutting one long raw line
// into tokens, against the size of the input. Both must grow linearly in
// time, and the memory they hold must stay a fixed multiple of the input:
// the counters give the heap in use per input byte (glibc's mallinfo2, so
// Qt's and the kit's allocations both count).
#include <commands/TqScriptEngineImpl.h>

#include <kernel/TqExpressionParser.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

namespace {

constexpr int kSmallest = 16 << 10;
constexpr int kLargest = 1 << 20;

// Bytes the heap hands out now.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Script text of exactly nBytes, "\n" last: LISP pairs and words on one
// line, or ordinary command lines of some 16 bytes each.
QByteArray scriptText(int nBytes, bool bOneLine)
{
    static const char* const kPieces[] = {"(setq a 1) ", "(setq b \"x (y)\") ", "LINE ",
                                          "0,0 ", "10,10 ", "\"quoted text\" "};
    static const char* const kLines[] = {"LINE 0,0 10,10\n", "CIRCLE 5,5 2.5\n", "\n",
                                         "(setq a 1)\n", "ZOOM E\n"};
    QByteArray text;
    text.reserve(nBytes);
    for (int i = 0; text.size() < nBytes - 1; ++i)
        text += bOneLine ? kPieces[i % 6] : kLines[i % 5];
    text.truncate(nBytes - 1);
    text += '\n';
    return text;
}

void BM_ReadScript(benchmark::State& state, bool bOneLine)
{
    const int nBytes = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.scr"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(scriptText(nBytes, bOneLine)) != nBytes) {
        state.SkipWithError("the script could not be written");
        return;
    }
    file.close();

    double held = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        OdResBufPtr pChain;
        if (!LoadScript(CTqString(path), pChain)) {
            state.SkipWithError("the script was refused");
            break;
        }
        held = heapInUse() - before;
        benchmark::DoNotOptimize(pChain.get());
    }
    state.SetComplexityN(nBytes);
    state.SetBytesProcessed(state.iterations() * nBytes);
    state.counters["heap_per_byte"] = held / nBytes;
}

// Cuts as a script's parser does: macro symbols are plain text.
class CuttingParser : public CTqExpressionParser
{
public:
    explicit CuttingParser(const OdResBufPtr& pChain) : CTqExpressionParser(nullptr, pChain)
    {
        SetIgnoreMacroSymbols(true);
    }
    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override
    {
        pResult = pToken;
    }
};

void BM_CutLongLine(benchmark::State& state)
{
    const int nBytes = static_cast<int>(state.range(0));
    const CTqString line(QString::fromLatin1(scriptText(nBytes, true)));
    double held = 0;
    std::size_t nTokens = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        OdResBufPtr pItem = OdResBuf::newRb(1000);
        pItem->setString(line);
        CuttingParser parser(pItem);
        pItem.release();
        OdResBufPtr pToken;
        nTokens = 0;
        while (parser.GetToken(pToken)) {
            if (++nTokens == 2)
                held = heapInUse() - before;   // the input as the parser holds it
        }
        benchmark::DoNotOptimize(pToken.get());
    }
    state.SetComplexityN(nBytes);
    state.SetBytesProcessed(state.iterations() * nBytes);
    state.counters["tokens"] = static_cast<double>(nTokens);
    state.counters["heap_per_byte"] = held / nBytes;
}

} // namespace

BENCHMARK_CAPTURE(BM_ReadScript, one_line, true)
    ->RangeMultiplier(4)->Range(kSmallest, kLargest)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadScript, short_lines, false)
    ->RangeMultiplier(4)->Range(kSmallest, kLargest)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutLongLine)
    ->RangeMultiplier(4)->Range(kSmallest, kLargest)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
