#include "TqTestInputAnswers.h"

#include <kernel/TqModalScript.h>

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <utility>

namespace {

struct QueuedAnswer
{
    QString label;
    CTqTestInputAnswers::Action action;
};

std::deque<QueuedAnswer>& queue()
{
    static std::deque<QueuedAnswer> s_queue;
    return s_queue;
}

QStringList& prompts()
{
    static QStringList s_prompts;
    return s_prompts;
}

// The next answer, posted: it runs once the waiting loop takes events.
bool answerWait(CTqDocument* pDocument, const QString& prompt)
{
    prompts() << prompt;
    if (queue().empty())
        return false;
    QueuedAnswer answer = std::move(queue().front());
    queue().pop_front();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [action = std::move(answer.action), pDocument]() { action(pDocument); },
        Qt::QueuedConnection);
    return true;
}

class InputAnswersListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        queue().clear();
        prompts().clear();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        CTqTestInputAnswers::ExpectAllAnswersUsed();
        prompts().clear();
    }
};

} // namespace

void CTqTestInputAnswers::Install()
{
    CTqModalScript::Instance().SetInputWaitHandler(answerWait);
    ::testing::UnitTest::GetInstance()->listeners().Append(new InputAnswersListener);
}

void CTqTestInputAnswers::Answer(const QString& label, Action action)
{
    queue().push_back(QueuedAnswer{label, std::move(action)});
}

int CTqTestInputAnswers::PendingCount()
{
    return static_cast<int>(queue().size());
}

const QStringList& CTqTestInputAnswers::Prompts()
{
    return prompts();
}

void CTqTestInputAnswers::ExpectAllAnswersUsed()
{
    for (const QueuedAnswer& answer : queue())
        ADD_FAILURE() << "The queued input answer \"" << answer.label.toStdString()
                      << "\" was not used: no command waited for it";
    queue().clear();
}
