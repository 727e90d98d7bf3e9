#include "support/TqTestModalAnswers.h"

#include "services/TqPreviewDialogImp.h"

#include <export/TqPlPreviewEngine.h>

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// Answers come from the modal script: the dialog shows nothing.
TEST(PreviewDialogRunner, AnAcceptedPreviewIsOneAndAnyOtherEndTwo)
{
    CTqPreviewDialogImp runner;
    CTqTestModalAnswers::AnswerDialog(QDialog::Accepted, {}, {}, QStringLiteral("PlotPreview"));
    EXPECT_EQ(runner.Run(nullptr, nullptr), 1);
    CTqTestModalAnswers::AnswerDialog(QDialog::Rejected, {}, {}, QStringLiteral("PlotPreview"));
    EXPECT_EQ(runner.Run(nullptr, nullptr), 2);
}

TEST(PreviewDialogRunner, TheEngineForgetsARunnerThatGoes)
{
    {
        CTqPreviewDialogImp runner;
        CTqPlPreviewEngine::SetPreviewDialog(&runner);
        EXPECT_EQ(CTqPlPreviewEngine::GetPreviewDialog(), &runner);
    }
    EXPECT_EQ(CTqPlPreviewEngine::GetPreviewDialog(), nullptr);
}

} // namespace
