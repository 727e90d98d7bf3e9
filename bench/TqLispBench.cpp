// The LISP engine against another interpreted Lisp on the same programs,
// measured in the same run: (fib 25), and a list of 100,000 integers built
// and summed.
//
// Beside them, short evaluations one after another, as a program's loop of
// (command) calls or an add-on sends them: starting a run must cost little
// beside the evaluation itself. And an error leaving a recursion of n user
// calls, each of which looks for the user's *error* function on the way
// out: the time must grow linearly in n.
//
// The peer is GNU clisp's interpreter (functions loaded from source are not
// compiled), when "clisp" is on PATH. It runs as one child process reading
// one expression per line and answering each with its value, so neither
// side pays a start-up per round. The two dialects share the programs'
// text: the peer gets REPEAT and FOREACH as macros, and "/ locals" becomes
// "&aux locals".
//
// Reading the figures: per benchmark the iteration time is the engine's;
// the counters are the medians over the rounds of engine_ms, peer_ms and
// engine/peer (aim: at most 3). Without the peer only engine_ms is given.
//
//   lisp_bench [benchmark flags]
#include <lisp/TqLispEngine.h>

#include <kernel/TqString.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The programs, in the engine's dialect.
const char kPrograms[] = R"lisp(
(defun fib (n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))
(defun build (n / lst i)
  (setq i 0)
  (repeat n (setq lst (cons (rem i 7) lst)) (setq i (1+ i)))
  lst)
(defun sum (lst / s) (setq s 0) (foreach x lst (setq s (+ s x))) s)
)lisp";

// What the peer needs beside them, and its loop: one expression a line,
// its value printed on a line of its own.
const char kPeerPrelude[] = R"lisp(
(defmacro repeat (n &body body) (let ((g (gensym))) `(dotimes (,g ,n) ,@body)))
(defmacro foreach (var list &body body) `(dolist (,var ,list) ,@body))
)lisp";
const char kPeerLoop[] = R"lisp(
(loop (let ((line (read-line *standard-input* nil)))
        (unless line (return))
        (format t "~a~%" (eval (read-from-string line)))
        (finish-output)))
)lisp";

std::string PeerText(std::string programs)
{
    for (std::size_t at = programs.find("(n / "); at != std::string::npos;
         at = programs.find("(n / ", at))
        programs.replace(at, 5, "(n &aux ");
    for (std::size_t at = programs.find("(lst / "); at != std::string::npos;
         at = programs.find("(lst / ", at))
        programs.replace(at, 7, "(lst &aux ");
    return kPeerPrelude + programs;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The engine, alone: no drawing behind it, which the programs never ask for.
class Engine
{
public:
    Engine()
    {
        m_engine.Initialize(nullptr);
        Evaluate(kPrograms);
    }
    ~Engine() { m_engine.Shutdown(); }

    std::string Evaluate(const char* text)
    {
        OdResBufPtr pResult;
        CTqString printed;
        if (m_engine.EvaluatePrinted(CTqString(QString::fromUtf8(text).toStdWString()), pResult,
                                     printed)
            != 0)
            return "error";
        return QString::fromStdWString(std::wstring(printed.c_str())).toStdString();
    }

private:
    CTqLispEngine m_engine;
};

// The peer's interpreter as a child process; not running when not installed.
class Peer
{
public:
    Peer()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("clisp"));
        if (program.isEmpty())
            return;
        // As a script file: clisp reads its standard input only then.
        if (!m_script.open())
            return;
        m_script.write(QByteArray::fromStdString(PeerText(kPrograms) + kPeerLoop));
        m_script.flush();
        m_process.start(program, {QStringLiteral("-q"), QStringLiteral("-norc"), m_script.fileName()});
        if (!m_process.waitForStarted(10000))
            m_process.kill();
    }
    ~Peer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    bool Running() const { return m_process.state() == QProcess::Running; }

    std::string Evaluate(const char* text)
    {
        m_process.write(QByteArray(text) + '\n');
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60000))
                return "no answer";
        }
        return m_process.readLine().trimmed().toStdString();
    }

private:
    QTemporaryFile m_script{QDir::tempPath() + QStringLiteral("/lisp_bench_XXXXXX.lisp")};
    QProcess m_process;
};

// Rounds of the engine then the peer on one expression; both must answer
// expected, or the figures would compare different work.
void Compare(benchmark::State& state, const char* expression, const char* expected)
{
    Engine engine;
    Peer peer;
    std::vector<double> engineMs;
    std::vector<double> peerMs;
    std::vector<double> ratios;
    for (auto _ : state) {
        auto start = Clock::now();
        const std::string value = engine.Evaluate(expression);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (value != expected) {
            state.SkipWithError(("the engine answered " + value).c_str());
            return;
        }
        engineMs.push_back(1000.0 * seconds);
        if (!peer.Running())
            continue;
        start = Clock::now();
        const std::string peerValue = peer.Evaluate(expression);
        const double peerSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (peerValue != expected) {
            state.SkipWithError(("the peer answered " + peerValue).c_str());
            return;
        }
        peerMs.push_back(1000.0 * peerSeconds);
        ratios.push_back(seconds / peerSeconds);
    }
    state.counters["engine_ms"] = median(engineMs);
    if (!ratios.empty()) {
        state.counters["peer_ms"] = median(peerMs);
        state.counters["engine/peer"] = median(ratios);
    } else {
        state.SetLabel("clisp not on PATH: no peer");
    }
}

void BM_Fib25(benchmark::State& state)
{
    Compare(state, "(fib 25)", "75025");
}
BENCHMARK(BM_Fib25)->Name("lisp/fib25")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_List100k(benchmark::State& state)
{
    Compare(state, "(sum (build 100000))", "299995");
}
BENCHMARK(BM_List100k)->Name("lisp/list100k")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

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
