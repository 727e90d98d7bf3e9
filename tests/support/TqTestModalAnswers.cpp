#include "TqTestModalAnswers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

void failForUnexpectedBox(const CTqModalScript::CTqBox& box, const QString& problem)
{
    ADD_FAILURE() << "Unexpected " << CTqModalScript::KindName(box.kind) << " \""
                  << box.title.toStdString() << "\": " << box.text.toStdString() << "\n("
                  << problem.toStdString() << ')';
}

// Keeps tests apart: answers queued by one test never reach the next.
class ModalAnswersListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        CTqModalScript::Instance().Clear();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        CTqTestModalAnswers::ExpectAllAnswersUsed();
        CTqModalScript::Instance().Clear();
    }
};

} // namespace

void CTqTestModalAnswers::Install()
{
    CTqModalScript& script = CTqModalScript::Instance();
    script.SetScripted(true);
    script.SetUnexpectedHandler(failForUnexpectedBox);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalAnswersListener);
}

void CTqTestModalAnswers::AnswerButton(QMessageBox::StandardButton button,
                                       const QString& titleContains, const QString& textContains)
{
    CTqModalScript::Instance().QueueButton(button, titleContains, textContains);
}

void CTqTestModalAnswers::AnswerCustomButton(const QString& buttonText,
                                             const QString& titleContains,
                                             const QString& textContains)
{
    CTqModalScript::CTqAnswer answer;
    answer.kind = CTqModalScript::Kind::MessageBox;
    answer.result = QMessageBox::NoButton;
    answer.buttonText = buttonText;
    answer.titleContains = titleContains;
    answer.textContains = textContains;
    CTqModalScript::Instance().Queue(std::move(answer));
}

void CTqTestModalAnswers::AnswerDialog(int result, std::function<void(CTqDialog&)> fill,
                                       const QString& titleContains,
                                       const QString& classContains)
{
    CTqModalScript::Instance().QueueDialog(result, std::move(fill), titleContains, classContains);
}

void CTqTestModalAnswers::AnswerFileDialog(const QStringList& fileNames, int status,
                                           const QString& titleContains)
{
    CTqModalScript::Instance().QueueFileDialog(status, fileNames, titleContains);
}

void CTqTestModalAnswers::CancelFileDialog(const QString& titleContains)
{
    CTqModalScript::Instance().QueueFileDialog(kFileDialogCancelled, {}, titleContains);
}

void CTqTestModalAnswers::ExpectAllAnswersUsed()
{
    for (const CTqModalScript::CTqAnswer& answer : CTqModalScript::Instance().TakePending()) {
        QStringList expected;
        if (!answer.titleContains.isEmpty())
            expected << QStringLiteral("title \"%1\"").arg(answer.titleContains);
        if (!answer.textContains.isEmpty())
            expected << QStringLiteral("text \"%1\"").arg(answer.textContains);
        ADD_FAILURE() << "A queued answer for a " << CTqModalScript::KindName(answer.kind) << " (result "
                      << answer.result << ", " << expected.join(", ").toStdString()
                      << ") was not used: no such box appeared";
    }
}

const std::vector<CTqModalScript::CTqBox>& CTqTestModalAnswers::Shown()
{
    return CTqModalScript::Instance().Shown();
}
