#pragma once

#include "support/TqDocumentManagerFixture.h"
#include "support/TqProgramContext.h"

#include <documents/TqDocumentImpl.h>
#include <input/TqUserIOImpl.h>

#include <kernel/TqTracker.h>

#include <kit/OdGePoint3d.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The value requests of the engine share one signature. Call one with
// std::invoke: GCC 12 with -fsanitize=undefined miscompiles `(p->*request)(...)`
// inside a lambda that captures this, reading the object from a stale register.
using TqValueRequest = int (CTqUserIOImpl::*)(const CTqString&, const double*, const OdGePoint3d*,
                                              double*, CTqUserIO::CTqRange<double>*,
                                              CTqEdInputTracker*, const CTqString*, bool,
                                              std::vector<CTqTracker*>*, const OdGePlane*);

// What the user does at one wait: types text (null: Esc) or sends a real,
// with the rubber band's cursor end placed first when given.
struct TqInputStep
{
    const wchar_t* text = nullptr;
    std::optional<double> real;
    std::optional<OdGePoint3d> cursor;
};
inline TqInputStep Typed(const wchar_t* text) { return {text, {}, {}}; }
inline TqInputStep TypedAt(const wchar_t* text, OdGePoint3d cursor) { return {text, {}, cursor}; }
inline TqInputStep Sent(double value) { return {nullptr, value, {}}; }
inline TqInputStep Esc() { return {}; }

// How a request went: its code, its value (as given back), the user
// input, the prompts of its waits and its refusals.
struct TqRequestOutcome
{
    int code = 0;
    double value = 0.0;
    QString userInput;
    QStringList prompts;
    QStringList refusals;
};

// The arguments a test gives a value request besides its prompt.
struct TqRequestArgs
{
    int initget = 0;
    bool bKeywords = false;   // "Left Right"
    std::optional<double> defaultValue;
    std::optional<OdGePoint3d> base;
    std::optional<CTqUserIO::CTqRange<double>> range;
    const CTqString* pRefusal = nullptr;
    const OdGePlane* pPlane = nullptr;
};

// The arguments of a request with the command's base point.
inline TqRequestArgs Base(const OdGePoint3d& base, int initget = 0)
{
    TqRequestArgs args;
    args.base = base;
    args.initget = initget;
    return args;
}

// One row of a table of requests: what the command gives and the user
// does, and how the request must go.
struct TqRequestRow
{
    const char* why;
    TqRequestArgs args;
    std::vector<TqInputStep> steps;
    int code;
    double value;   // in the table's unit, when the code is 5100
    QStringList prompts;
    QStringList refusals;
    QString userInput = QString();   // when the code is -5005
};

// One drawing open and active with the program's execution context; the
// test's command TEST runs the body the test gives it, so a request runs
// inside a command as it does for the user. Answers are queued as typed
// text, sent values or Esc; the command line is recorded.
class TqTypedInputFixture : public TqDocumentManagerFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs body as the command TEST; its waits take the queued answers.
    void RunCommand(std::function<void()> body);

    // What the user does at the next wait: an answer of null is Esc.
    static void AnswerTyping(const wchar_t* text);
    static void AnswerReal(double value);
    // before runs inside the wait, then text is typed.
    static void AnswerTypingAfter(const wchar_t* text, std::function<void()> before);

    // Runs request as the command TEST with the prompt "Value:" and the
    // user's steps.
    TqRequestOutcome Run(TqValueRequest request, const TqRequestArgs& args,
                         const std::vector<TqInputStep>& steps);

    // Runs each row and compares; values are given in multiples of unit.
    void CheckRows(TqValueRequest request, const std::vector<TqRequestRow>& rows,
                   double unit = 1.0);

    void SetHeader(const wchar_t* name, double value);
    void SetHeader(const wchar_t* name, int value);
    OdGePoint3d LastPoint() const;
    void SetLastPoint(const OdGePoint3d& point);
    // The cursor end of the rubber band, as the view would give it.
    void SetRubberLinePoint(const OdGePoint3d& point);

    // Texts written exactly to the command line that begin with a line
    // feed: the refusals.
    QStringList Refusals() const;

    std::unique_ptr<TqProgramContext> m_pContext;
    CTqDocumentImpl* m_pDocument = nullptr;
    CTqUserIOImpl* m_pUserIO = nullptr;
    CTqDatabase* m_pDb = nullptr;
};

// A tracker that fails when the user clicks: an error raised inside a
// request's wait.
class CTqClickFailingTracker : public CTqTracker
{
public:
    CTqClickFailingTracker();
    bool TrackEvent(QEvent* pEvent) override;
};

// A request that ended with an error raised inside its wait left
// nothing behind: its context, the pending count, the parser pause.
void ExpectNothingLeftOfTheRequest(CTqUserIOImpl* pUserIO);

// Queues a click in the drawing's window that CTqClickFailingTracker turns
// into an error (a touch-screen release gives the point).
void AnswerFailingClick(CTqDocumentImpl* pDocument);

constexpr double kDegree = 3.14159265358979323846 / 180.0;
