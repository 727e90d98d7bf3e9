#pragma once

#include <QString>

#include <functional>

class CTqDocument;

// The test side of the commands' nested input waits. A test queues what
// the user does at each wait; when a command waits, the next answer is
// posted and carried out once the wait's loop runs. A wait with no queued
// answer fails the test with its prompt and ends cancelled (the test never
// hangs); an answer no wait took fails the test at its end. Each test
// starts with an empty queue.
class CTqTestInputAnswers
{
public:
    using Action = std::function<void(CTqDocument* pDocument)>;

    // Called once by the test main.
    static void Install();

    // The next wait gets action, carried out in the waiting document;
    // label names it in failures.
    static void Answer(const QString& label, Action action);
    static int PendingCount();
    // The prompts of the waits so far in this test, in order.
    static const QStringList& Prompts();

    // Fails the test for every queued answer no wait took, and drops them.
    static void ExpectAllAnswersUsed();
};
