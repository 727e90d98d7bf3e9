#include "support/TqBuiltInCommandsFixture.h"

#include <commands/TqSendCommand.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>

#include <commands/TqCustomizationCommand.h>
#include <commands/TqDlgDraftingSettings.h>

#include <kernel/TqDialog.h>
#include <kernel/TqUtils.h>

#include <kit/OdDbDatabase.h>

#include "support/TqTestInputAnswers.h"
#include "support/TqTestModalAnswers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTabWidget>

#include <string>

namespace {

// The commands the main window sends for the user's actions on the
// window itself, run as the window sends them: typed into a document.
class TqInterfaceCommandsTest : public TqBuiltInCommandsFixture
{
protected:
    void Run(CTqDocument* pDocument, const QString& text)
    {
        const std::wstring line = text.toStdWString();
        TqSendCommand(true, pDocument, nullptr, 1000, line.c_str(), 5000);
        QCoreApplication::processEvents();
    }

    CTqDocument* Active() { return m_pManager->GetActiveDocument(); }
};

} // namespace

// The window's switch between drawings: "_NU" and a number activates that
// drawing, quietly; an answer that names no drawing says so once and the
// active drawing stays.
TEST_F(TqInterfaceCommandsTest, SetActiveDocumentActivatesTheDrawingOfThatNumber)
{
    CTqDocumentImpl* pFirst = NewDrawing();
    CTqDocumentImpl* pSecond = NewDrawing();
    ASSERT_TRUE(pFirst && pSecond);
    ASSERT_EQ(Active(), pSecond);
    const QString first = QString::number(pFirst->GetTqNumber());
    const QString second = QString::number(pSecond->GetTqNumber());
    TakeLines();

    Run(pSecond, "_SETACTIVEDOCUMENT _NU " + first + "\n");
    EXPECT_EQ(Active(), pFirst);
    Run(pFirst, "_SETACTIVEDOCUMENT number " + second + "\n");
    EXPECT_EQ(Active(), pSecond);
    EXPECT_EQ(TakeLines(), QStringList());

    CTqRecordingReactor reactor(&m_log, QStringLiteral("r"));
    m_pManager->AddReactor(&reactor);
    Run(pSecond, "_SETACTIVEDOCUMENT _NU " + second + "\n");
    EXPECT_EQ(Active(), pSecond);
    EXPECT_EQ(m_log, QStringList()) << "the active drawing is not activated again";
    m_pManager->RemoveReactor(&reactor);

    struct Row
    {
        const char* why;
        QString arguments;
        QString said;
    };
    const Row rows[] = {
        {"no drawing has the number", "_NU 99",
         "No open drawing has the number \"99\"; the active drawing stays."},
        {"a negative number", "_NU -1",
         "No open drawing has the number \"-1\"; the active drawing stays."},
        {"no number at all", "_NU one",
         "No open drawing has the number \"one\"; the active drawing stays."},
        {"an option the command does not have", "_XX",
         "Unknown option \"_XX\"; the active drawing stays."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Run(pSecond, "_SETACTIVEDOCUMENT " + row.arguments + "\n");
        EXPECT_EQ(Active(), pSecond);
        EXPECT_EQ(TakeLines(), QStringList{row.said});
    }
}

// The lock toggles set LOCKUI to the number they send, also in the middle
// of another command; a value LOCKUI cannot take is said and the old value
// kept.
TEST_F(TqInterfaceCommandsTest, LockInterfaceSetsLockuiOrSaysWhyNot)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    m_pHost->setLOCKUI(0);
    TakeLines();

    Run(pDocument, "'_LOCKINTERFACE 5\n");
    EXPECT_EQ(m_pHost->getLOCKUI(), 5);
    EXPECT_EQ(TakeLines(), QStringList());

    struct Row
    {
        const char* why;
        QString value;
        QString said;
    };
    const Row rows[] = {
        {"above the range", "16", "LOCKUI stays 5."},
        {"below the range", "-1", "LOCKUI stays 5."},
        {"no number", "all", "\"all\" is no whole number; LOCKUI stays 5."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Run(pDocument, "'_LOCKINTERFACE " + row.value + "\n");
        EXPECT_EQ(m_pHost->getLOCKUI(), 5);
        const QStringList said = TakeLines();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said.front().endsWith(row.said)) << said.front().toStdString();
    }

    // Inside a command that waits for a file name.
    m_pHost->setFILEDIA(false);
    CTqTestInputAnswers::Answer("the lock toggle", [](CTqDocument* pTyped) {
        TqSendCommand(true, pTyped, nullptr, 1000, L"'_LOCKINTERFACE 3\n", 5000);
    });
    CTqTestInputAnswers::Answer("Esc", [](CTqDocument* pTyped) {
        TqSendCommand(true, pTyped, nullptr, -5002, 5000);
    });
    Run(pDocument, "_LOADSCRIPT\n");
    EXPECT_EQ(m_pHost->getLOCKUI(), 3);
    m_pHost->setFILEDIA(true);
}

// Until the customisation exists, its two commands only count their runs
// and say nothing.
TEST_F(TqInterfaceCommandsTest, ToolbarsAndCustomizeAreCountedSilently)
{
    using Kind = CTqCustomizationCommand::Kind;
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    const int toolbars = CTqCustomizationCommand::GetRunCount(Kind::Toolbars);
    const int customize = CTqCustomizationCommand::GetRunCount(Kind::Customize);
    TakeLines();

    Run(pDocument, "_TOOLBARS\n");
    Run(pDocument, "_CUSTOMIZE\n");
    Run(pDocument, "_TOOLBARS\n");
    EXPECT_EQ(CTqCustomizationCommand::GetRunCount(Kind::Toolbars), toolbars + 2);
    EXPECT_EQ(CTqCustomizationCommand::GetRunCount(Kind::Customize), customize + 1);
    EXPECT_EQ(TakeLines(), QStringList());
}

// The drafting settings open at the page the keys and buttons ask for, show
// what the drawing holds, and write the switches back on OK only; inside
// another command too.
TEST_F(TqInterfaceCommandsTest, DraftingOptionsOpenAtTheirPageAndApplyOnOk)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    const int endpoint = CTqUtils::ConvertToOSMODE(1);
    const int center = CTqUtils::ConvertToOSMODE(3);
    const int off = CTqUtils::ConvertToOSMODE(15);
    m_pHost->setOSMODE(0);
    OdDbDatabase* pDb = static_cast<const CTqDocumentImpl*>(pDocument)->baseDatabase();
    ASSERT_NE(pDb, nullptr);
    pDb->setGRIDMODE(false);

    int shownPage = -1;
    CTqTestModalAnswers::AnswerDialog(1, [&](CTqDialog& dialog) {
        auto& settings = static_cast<CTqDlgDraftingSettings&>(dialog);
        shownPage = settings.GetPages()->currentIndex();
        EXPECT_FALSE(settings.GetObjectSnapBox(off)->isChecked()) << "no mode is on";
        settings.GetObjectSnapBox(endpoint)->setChecked(true);
        settings.GetObjectSnapBox(center)->setChecked(true);
        settings.GetObjectSnapBox(off)->setChecked(true);
        settings.GetBox(CTqDlgDraftingSettings::kGrid)->setChecked(true);
    }, {}, QStringLiteral("CTqDlgDraftingSettings"));
    TqSendCommand(false, pDocument, nullptr, 1000, L"^P'_+DRAFTINGOPTIONS 3", 5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownPage, CTqDlgDraftingSettings::kObjectSnap);
    EXPECT_EQ(m_pHost->getOSMODE(), endpoint | center);
    EXPECT_TRUE(pDb->getGRIDMODE());

    // Switched off, the chosen modes are kept behind the off bit.
    CTqTestModalAnswers::AnswerDialog(1, [&](CTqDialog& dialog) {
        auto& settings = static_cast<CTqDlgDraftingSettings&>(dialog);
        shownPage = settings.GetPages()->currentIndex();
        EXPECT_TRUE(settings.GetObjectSnapBox(center)->isChecked());
        settings.GetObjectSnapBox(off)->setChecked(false);
    });
    Run(pDocument, "_DRAFTINGOPTIONS\n");
    EXPECT_EQ(shownPage, CTqDlgDraftingSettings::kSnap);
    EXPECT_EQ(m_pHost->getOSMODE(), endpoint | center | off);

    // Cancel changes nothing, also inside a command that waits for a name.
    m_pHost->setFILEDIA(false);
    CTqTestInputAnswers::Answer("the drafting options", [](CTqDocument* pTyped) {
        TqSendCommand(false, pTyped, nullptr, 1000, L"^P'_+DRAFTINGOPTIONS 1", 5000);
    });
    CTqTestModalAnswers::AnswerDialog(0, [&](CTqDialog& dialog) {
        auto& settings = static_cast<CTqDlgDraftingSettings&>(dialog);
        shownPage = settings.GetPages()->currentIndex();
        settings.GetBox(CTqDlgDraftingSettings::kGrid)->setChecked(false);
        settings.GetObjectSnapBox(endpoint)->setChecked(false);
    });
    CTqTestInputAnswers::Answer("Esc", [](CTqDocument* pTyped) {
        TqSendCommand(true, pTyped, nullptr, -5002, 5000);
    });
    Run(pDocument, "_LOADSCRIPT\n");
    EXPECT_EQ(shownPage, CTqDlgDraftingSettings::kGrid);
    EXPECT_EQ(m_pHost->getOSMODE(), endpoint | center | off);
    EXPECT_TRUE(pDb->getGRIDMODE());
    m_pHost->setFILEDIA(true);
}
