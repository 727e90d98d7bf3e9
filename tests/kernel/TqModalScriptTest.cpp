#include "support/TqTestDriveWhenShown.h"
#include "support/TqPrinters.h"
#include "support/TqTestModalAnswers.h"

#include <kernel/TqDialog.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqModalScript.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Catches what the script reports instead of failing the test, so a test can
// check the report itself; puts the harness's handler back afterwards.
class CapturedProblems
{
public:
    CapturedProblems()
    {
        m_previous = CTqModalScript::Instance().SetUnexpectedHandler(
            [this](const CTqModalScript::CTqBox& box, const QString& problem) {
                m_boxes.push_back(box);
                m_problems.push_back(problem);
            });
    }
    ~CapturedProblems() { CTqModalScript::Instance().SetUnexpectedHandler(m_previous); }

    std::vector<CTqModalScript::CTqBox> m_boxes;
    std::vector<QString> m_problems;

private:
    CTqModalScript::UnexpectedHandler m_previous;
};

// Real modal exec for one test.
class Unscripted
{
public:
    Unscripted() { CTqModalScript::Instance().SetScripted(false); }
    ~Unscripted() { CTqModalScript::Instance().SetScripted(true); }
};

// A dialog that commits its field only in accept(), and may refuse.
class CTqTestNameDialog : public CTqDialog
{
public:
    CTqTestNameDialog() : CTqDialog(nullptr, false, Qt::WindowFlags()), m_pEdit(new QLineEdit(this))
    {
        setWindowTitle("Rename layer");
    }
    void accept() override
    {
        if (m_bRefuseEmpty && m_pEdit->text().isEmpty())
            return;   // a real dialog would stay open
        m_committed = m_pEdit->text();
        CTqDialog::accept();
    }

    QLineEdit* m_pEdit;
    QString m_committed;
    bool m_bRefuseEmpty = false;
};

} // namespace

TEST(CTqMessageBox, ScriptedBoxTakesTheQueuedButtonWithoutShowing)
{
    CTqTestModalAnswers::AnswerButton(QMessageBox::No, "Save", "drawing1.vyr");
    CTqMessageBox box(QMessageBox::Question, "Save changes", "Save changes to drawing1.vyr?",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    bool bShown = false;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box,
                     [&](QAbstractButton*) { bShown = bShown || box.isVisible(); });

    EXPECT_EQ(box.exec(), QMessageBox::No);
    EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::No)) << "as a real press leaves it";
    EXPECT_FALSE(bShown);
    ASSERT_EQ(CTqTestModalAnswers::Shown().size(), 1u);
    EXPECT_EQ(CTqTestModalAnswers::Shown()[0].title, QString("Save changes"));
    EXPECT_EQ(CTqTestModalAnswers::Shown()[0].text, QString("Save changes to drawing1.vyr?"));
    EXPECT_EQ(CTqModalScript::Instance().PendingCount(), 0);
}

TEST(CTqMessageBox, StaticsAndCustomButtonsAnswerFromTheQueue)
{
    CTqTestModalAnswers::AnswerButton(QMessageBox::Retry);
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, "Disk");
    CTqTestModalAnswers::AnswerCustomButton("Replace all");

    const QMessageBox::StandardButtons abortRetryIgnore =
        QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    EXPECT_EQ(CTqMessageBox::warning(nullptr, "Plot", "Printer offline", abortRetryIgnore),
              QMessageBox::Retry);
    EXPECT_EQ(CTqMessageBox::critical(nullptr, "Disk full", "Could not write"), QMessageBox::Ok);

    CTqMessageBox box(QMessageBox::Question, "Replace", "Replace 3 blocks?");
    box.addButton("Replace one", QMessageBox::AcceptRole);
    QPushButton* pAll = box.addButton("Replace all", QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();
    EXPECT_EQ(box.clickedButton(), pAll);
    EXPECT_NE(box.GetButtonBox(), nullptr);
}

TEST(CTqMessageBox, UnexpectedBoxIsReportedWithItsTextAndEscapes)
{
    struct Row { QMessageBox::StandardButtons buttons; QMessageBox::StandardButton escape; };
    const Row rows[] = {
        {QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::NoButton, QMessageBox::Ok},   // the box adds OK itself
        {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Abort},
        {QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "buttons 0x" << std::hex << int(row.buttons));
        CapturedProblems captured;
        EXPECT_EQ(CTqMessageBox::information(nullptr, "Audit", "3 errors found", row.buttons),
                  row.escape);
        ASSERT_EQ(captured.m_boxes.size(), 1u);
        EXPECT_EQ(captured.m_boxes[0].title, QString("Audit"));
        EXPECT_EQ(captured.m_boxes[0].text, QString("3 errors found"));
        EXPECT_TRUE(captured.m_problems[0].contains("no answer"));
    }
}

TEST(CTqMessageBox, AnswerThatDoesNotFitIsReportedAndUsedUp)
{
    struct Row { const char* why; void (*queue)(); const char* problem; };
    const Row rows[] = {
        {"button not on the box", [] { CTqTestModalAnswers::AnswerButton(QMessageBox::Retry); },
         "not on this box"},
        {"other title", [] { CTqTestModalAnswers::AnswerButton(QMessageBox::Yes, "Purge"); },
         "title containing \"Purge\""},
        {"other text",
         [] { CTqTestModalAnswers::AnswerButton(QMessageBox::Yes, {}, "overwrite"); },
         "text containing \"overwrite\""},
        {"answer for a dialog", [] { CTqTestModalAnswers::AnswerDialog(1); },
         "meant for a dialog"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CapturedProblems captured;
        row.queue();
        EXPECT_EQ(CTqMessageBox::question(nullptr, "Save", "Save the drawing?"), QMessageBox::No);
        ASSERT_EQ(captured.m_problems.size(), 1u);
        EXPECT_TRUE(captured.m_problems[0].contains(row.problem))
            << captured.m_problems[0].toStdString();
        EXPECT_EQ(CTqModalScript::Instance().PendingCount(), 0);
    }
}

TEST(CTqMessageBox, HarnessFailsTheTestForAnUnexpectedBoxAndAnUnusedAnswer)
{
    EXPECT_NONFATAL_FAILURE(CTqMessageBox::warning(nullptr, "Disk full", "Could not write x.vyr"),
                            "Could not write x.vyr");
    EXPECT_NONFATAL_FAILURE(
        {
            CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, "Never shown");
            CTqTestModalAnswers::ExpectAllAnswersUsed();
        },
        "title \"Never shown\") was not used");
}

// A person is there to answer (the test drives the box as one would).
class WithScreen
{
public:
    WithScreen() : m_bWas(CTqTestUtils::IsGUIEnabled()) { CTqTestUtils::SetGUIEnabled(true); }
    ~WithScreen() { CTqTestUtils::SetGUIEnabled(m_bWas); }

private:
    bool m_bWas;
};

TEST(CTqMessageBox, UnscriptedExecIsTheRealModalBox)
{
    Unscripted unscripted;
    WithScreen screen;
    CTqMessageBox box(QMessageBox::Warning, "Real", "A real box",
                      QMessageBox::Ok | QMessageBox::Cancel);
    bool bWasModal = false;
    CTqTestDriveWhenShown<QMessageBox> user([&](QMessageBox& shown) {
        bWasModal = &shown == &box && QApplication::activeModalWidget() == &box;
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
    EXPECT_EQ(user.ShownCount(), 1);
    EXPECT_TRUE(bWasModal);
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty()) << "the script saw nothing";
}

// A run without a screen cannot wait for an answer: the box says its text
// on standard error and takes its default button, else the one Escape
// presses; it never shows.
TEST(CTqMessageBox, WithoutAScreenTheBoxWritesItsTextAndTakesItsDefault)
{
    Unscripted unscripted;
    ASSERT_FALSE(CTqTestUtils::IsGUIEnabled());
    CTqTestDriveWhenShown<QMessageBox> user([](QMessageBox& shown) { shown.reject(); });

    testing::internal::CaptureStderr();
    const auto withDefault = CTqMessageBox::critical(
        nullptr, "Driver incompatibility", "The driver is old.",
        QMessageBox::Ignore | QMessageBox::Abort, QMessageBox::Abort);
    const auto withoutDefault = CTqMessageBox::question(nullptr, "Save", "Save changes?",
                                                        QMessageBox::Yes | QMessageBox::Cancel);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(withDefault, QMessageBox::Abort);
    EXPECT_EQ(withoutDefault, QMessageBox::Cancel) << "Escape's button when none is the default";
    EXPECT_NE(said.find("Driver incompatibility: The driver is old.\n"), std::string::npos) << said;
    EXPECT_NE(said.find("Save: Save changes?\n"), std::string::npos) << said;
    EXPECT_EQ(user.ShownCount(), 0);
}

TEST(CTqDialog, ScriptedDialogIsFilledAndClosedThroughItsOwnAccept)
{
    CTqTestModalAnswers::AnswerDialog(
        QDialog::Accepted, [](CTqDialog& dialog) {
            static_cast<CTqTestNameDialog&>(dialog).m_pEdit->setText("Walls");
        },
        "Rename");
    CTqTestModalAnswers::AnswerDialog(QDialog::Rejected, [](CTqDialog& dialog) {
        static_cast<CTqTestNameDialog&>(dialog).m_pEdit->setText("Doors");
    });

    CTqTestNameDialog dialog;
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(dialog.m_committed, QString("Walls"));
    EXPECT_FALSE(dialog.isVisible());

    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_EQ(dialog.m_committed, QString("Walls")) << "a rejected dialog commits nothing";

    ASSERT_EQ(CTqTestModalAnswers::Shown().size(), 2u);
    EXPECT_EQ(CTqTestModalAnswers::Shown()[0].title, QString("Rename layer"));
}

TEST(CTqDialog, FillMayCloseTheDialogItself)
{
    CTqTestModalAnswers::AnswerDialog(QDialog::Accepted,
                                      [](CTqDialog& dialog) { dialog.done(7); });
    CTqTestNameDialog dialog;
    EXPECT_EQ(dialog.exec(), 7);
    EXPECT_TRUE(dialog.m_committed.isEmpty()) << "accept() must not run after the fill closed it";
}

TEST(CTqDialog, DialogThatStaysOpenOrIsUnexpectedIsReportedAndRejected)
{
    {
        CapturedProblems captured;
        CTqTestModalAnswers::AnswerDialog(QDialog::Accepted);
        CTqTestNameDialog dialog;
        dialog.m_bRefuseEmpty = true;
        EXPECT_EQ(dialog.exec(), 0);
        ASSERT_EQ(captured.m_problems.size(), 1u);
        EXPECT_TRUE(captured.m_problems[0].contains("did not close"));
    }
    {
        CapturedProblems captured;
        CTqTestNameDialog dialog;
        EXPECT_EQ(dialog.exec(), 0);
        ASSERT_EQ(captured.m_boxes.size(), 1u);
        EXPECT_EQ(captured.m_boxes[0].title, QString("Rename layer"));
        EXPECT_EQ(captured.m_boxes[0].kind, CTqModalScript::Kind::Dialog);
    }
}

TEST(CTqDialog, UnscriptedExecIsTheRealModalDialog)
{
    Unscripted unscripted;
    CTqTestNameDialog dialog;
    CTqTestDriveWhenShown<CTqTestNameDialog> user([&](CTqTestNameDialog& shown) {
        EXPECT_EQ(&shown, &dialog);
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        shown.m_pEdit->setText("Real");
        shown.accept();
    });
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(user.ShownCount(), 1);
    EXPECT_EQ(dialog.m_committed, QString("Real"));
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty()) << "the script saw nothing";
}

TEST(CTqDialog, F1AsksForTheTopicOnlyWhenTheDialogOffersHelp)
{
    for (const bool bHelp : {true, false}) {
        SCOPED_TRACE(bHelp ? "offers help" : "no help");
        CTqDialog dialog(nullptr, bHelp, Qt::WindowFlags());
        dialog.SetHelpId("layers.html");
        QString asked;
        QObject::connect(&dialog, &CTqDialog::helpRequested, &dialog,
                         [&](const QString& helpId) { asked = helpId; });
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_EQ(asked, bHelp ? QString("layers.html") : QString());
        EXPECT_EQ(dialog.GetGroupName(), QString("CTqDialog")) << "by default the class name";
    }
}
