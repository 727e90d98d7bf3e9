#include "support/TqDocumentManagerFixture.h"
#include "support/TqBodyCommand.h"
#include "support/TqLineOnlyCommandWindow.h"
#include "support/TqPrinters.h"
#include "support/TqScopedCommandWindow.h"
#include "support/TqScopedMainWindow.h"
#include "support/TqScopedTestMenus.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqExecutionContextImpl.h>
#include <commands/TqSendCommand.h>
#include <input/TqMainSelectionSet.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbViewport.h>
#include <kit/OdDbViewportTable.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>

#include <QStringList>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

constexpr const OdChar* kGroup = L"TQ_MACRO_TESTS";

// The one-line command window, counting the redraws of its line.
class CTqMacroLineWindow : public CTqLineOnlyCommandWindow
{
public:
    void UpdateCommandLine(bool) override { ++m_nRedraws; }

    int m_nRedraws = 0;
};

int header(OdDbDatabase* pDb, const OdChar* name)
{
    return pDb->getSysVar(name)->getInt16();
}

void setHeader(OdDbDatabase* pDb, const OdChar* name, int value)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(static_cast<OdInt16>(value));
    pDb->setSysVar(name, pValue.get());
}

} // namespace

// One drawing open and active, the program's execution context, and test
// commands that write down their runs: REC and OTHER, and any a test adds.
class TqMacroParserTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pContext = std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
        m_pDocument = Open();
        m_pDb = static_cast<const CTqDocument*>(m_pDocument)->baseDatabase();
        AddRecorder(L"REC");
        AddRecorder(L"OTHER");
        TqScopedTestMenus::ClearPoppedUp();
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kGroup);
        CTqCommandsHistoryImpl::Destroy();
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    void Add(const OdString& local, std::function<void()> body)
    {
        OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
        pCommand->Init(kGroup, OdString(L"_") + local, std::move(body));
        odedRegCmds()->addCommand(pCommand);
    }
    void AddRecorder(const OdString& local)
    {
        Add(local, [this, name = local.toQString()] { m_runs << name; });
    }

    OdResBufPtr Macro(const wchar_t* text)
    {
        return TqSendCommand(false, m_pDocument, nullptr, 1000, text, 5000);
    }

    // How often text was echoed to the command line as it stands.
    int Echoes(const QString& text) const
    {
        int count = 0;
        for (const auto& output : m_hub.m_exactOutput)
            count += output.first == text ? 1 : 0;
        return count;
    }

    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
    CTqDocumentImpl* m_pDocument = nullptr;
    OdDbDatabase* m_pDb = nullptr;
    QStringList m_runs;
};

TEST_F(TqMacroParserTest, MacroTextBecomesCommandInput)
{
    struct Row
    {
        const wchar_t* macro;
        QStringList runs;
        int result;
    };
    const Row rows[] = {
        {L"^C^C_REC", {"REC"}, TqResult::kNone},
        {L"^c^c_REC ", {"REC"}, TqResult::kNone},
        {L"_REC;", {"REC"}, TqResult::kNone},
        {L"_REC^M", {"REC"}, TqResult::kNone},
        {L"_REC;_OTHER;", {"REC", "OTHER"}, TqResult::kNone},
        {L"_REC _OTHER", {"REC", "OTHER"}, TqResult::kNone},
        {L"RECX^H ", {"REC"}, TqResult::kNone},
        // one "^C" is no cancel yet: the second is
        {L"^C", {}, TqResult::kNone},
        {L"^C^C", {}, TqResult::kCancel},
        {L"^^", {}, TqResult::kCancel},
        {L"\x1b", {}, TqResult::kCancel},
        // a pause with no prompt waiting: the text before it does not run
        {L"_REC\\", {}, TqResult::kNone},
        // "^Z" suppresses the blank the macro's end stands for
        {L"_REC^Z", {}, TqResult::kNone},
        {L"$M=_REC", {"REC"}, TqResult::kNone},
        {L"$M=_REC$M= _OTHER", {"REC", "OTHER"}, TqResult::kNone},
        // the DIESEL text becomes the macro before it is cut
        {L"$M=$(if,$(=,1,2),_REC,_OTHER)", {"OTHER"}, TqResult::kNone},
        {L"$M=_REC $(upper,_other)", {"REC", "OTHER"}, TqResult::kNone},
        // a blank between "$M" and "=" is no separator: nothing of it is DIESEL
        {L"$M =_REC", {}, TqResult::kNone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.macro).toStdString());
        m_runs.clear();
        const OdResBufPtr pResult = Macro(row.macro);
        EXPECT_EQ(m_runs, row.runs);
        ASSERT_FALSE(pResult.isNull());
        EXPECT_EQ(pResult->restype(), row.result);
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
        m_pDocument->GetExecutionString() = CTqString();
    }
}

// The first "^C" of a run clears the selection when QAFLAGS asks for it;
// only the second cancels.
TEST_F(TqMacroParserTest, TheFirstCancelClearsTheSelectionUnderQaFlags)
{
    const OdDbBlockTableRecordPtr pSpace =
        OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    const OdDbObjectId line = pSpace->appendOdDbEntity(OdDbLine::createObject().get());
    CTqMainSelectionSet* pSet = m_pDocument->GetTqMainSelectionSet();
    for (const int flags : {0, 1}) {
        SCOPED_TRACE(flags);
        m_pHost->setQAFLAGS(static_cast<short>(flags));
        pSet->Append(line, false);
        m_runs.clear();
        Macro(L"^C^C_REC");
        EXPECT_EQ(m_runs, QStringList({"REC"}));
        EXPECT_EQ(pSet->numEntities(), flags == 1 ? 0 : 1);
        pSet->Clear();
    }
}

// The menu's usual way to start a command afresh, with the program's own
// NEW: whatever runs is cancelled, the selection goes under QAFLAGS 1, and
// NEW makes a drawing from the template name that follows it.
TEST_F(TqMacroParserTest, CancelTwiceThenNewMakesADrawing)
{
    TqRegisterBuiltInCommands();
    // The drawings go before the commands that made them, however the test
    // ends.
    struct Unregister
    {
        CTqDocumentManagerImpl* pManager;
        ~Unregister()
        {
            pManager->Destroy();
            TqUnregisterBuiltInCommands();
        }
    } unregister{m_pManager.get()};
    const OdDbBlockTableRecordPtr pSpace =
        OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    const OdDbObjectId line = pSpace->appendOdDbEntity(OdDbLine::createObject().get());
    CTqMainSelectionSet* pSet = m_pDocument->GetTqMainSelectionSet();
    pSet->Append(line, false);
    m_pHost->setQAFLAGS(1);
    m_pHost->setFILEDIA(false);

    Macro(L"^C^C_NEW;plain.dxf;");
    EXPECT_EQ(pSet->numEntities(), 0);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 2);
    EXPECT_NE(m_pManager->GetActiveDocument(), static_cast<CTqDocument*>(m_pDocument));
}

// "^P" toggles the echo of command names for the rest of the macro, and
// MENUECHO's bit value 1 is back as it was once the macro has run.
TEST_F(TqMacroParserTest, CtrlPTogglesNameEchoForTheMacroOnly)
{
    struct Row
    {
        short menuEcho;
        const wchar_t* macro;
        short insideCommand;
        int echoes;
    };
    const Row rows[] = {
        {0, L"_REC ", 0, 1},
        {1, L"_REC ", 1, 0},
        {0, L"^P_REC ", 1, 0},
        {1, L"^P_REC ", 0, 1},
        {4, L"^P_REC ", 4, 1},
        {5, L"^P_REC ", 5, 0},
    };
    short inside = -1;
    Add(L"PEEK", [&] { inside = m_pHost->getMENUECHO(); });
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.macro).toStdString() + " under "
                     + std::to_string(row.menuEcho));
        m_pHost->setMENUECHO(row.menuEcho);
        m_hub.m_exactOutput.clear();
        const std::wstring macro = std::wstring(row.macro) + L"_PEEK ";
        Macro(macro.c_str());
        EXPECT_EQ(inside, row.insideCommand);
        EXPECT_EQ(Echoes("_REC"), row.echoes);
        EXPECT_EQ(m_pHost->getMENUECHO(), row.menuEcho);
    }
}

// "*^C" repeats the rest of the macro after each run until a command is
// cancelled.
TEST_F(TqMacroParserTest, RepeatModeRunsTheMacroAgainUntilACancel)
{
    int runs = 0;
    Add(L"AGAIN", [&] {
        if (++runs == 3)
            throw OdEdCancel();
    });
    Macro(L"*^C^C^C_AGAIN ");
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(m_pDocument->IsMultipleActive());
    Macro(L"_AGAIN ");
    EXPECT_EQ(runs, 4);
}

TEST_F(TqMacroParserTest, ControlKeysToggleTheDrawingAids)
{
    struct Row
    {
        const wchar_t* macro;
        const OdChar* variable;
        bool drawing;     // a drawing variable, else the program's
        int before;
        int after;
    };
    const Row rows[] = {
        {L"^B", L"SNAPMODE", true, 0, 1},    {L"^B", L"SNAPMODE", true, 1, 0},
        {L"^G", L"GRIDMODE", true, 0, 1},    {L"^G", L"GRIDMODE", true, 1, 0},
        {L"^E", L"SNAPISOPAIR", true, 0, 1}, {L"^E", L"SNAPISOPAIR", true, 2, 0},
        {L"^E", L"SNAPISOPAIR", true, 1, 0}, {L"^D", L"UCSDETECT", false, 0, 1},
        {L"^D", L"UCSDETECT", false, 1, 0},  {L"^T", L"TABMODE", false, 0, 1},
        {L"^t", L"TABMODE", false, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.macro).toStdString() + " "
                     + OdString(row.variable).toUtf8() + " " + std::to_string(row.before));
        if (row.drawing)
            setHeader(m_pDb, row.variable, row.before);
        else if (OdString(row.variable) == L"UCSDETECT")
            m_pHost->setUCSDETECT(static_cast<short>(row.before));
        else
            m_pHost->setTABMODE(static_cast<short>(row.before));
        EXPECT_EQ(Macro(row.macro)->restype(), TqResult::kNone);
        const int after = row.drawing ? header(m_pDb, row.variable)
                          : OdString(row.variable) == L"UCSDETECT" ? m_pHost->getUCSDETECT()
                                                                   : m_pHost->getTABMODE();
        EXPECT_EQ(after, row.after);
    }
}

TEST_F(TqMacroParserTest, CtrlVCyclesTheModelViewportsThenTheSheetViewports)
{
    const OdDbViewportTablePtr pTable =
        OdDbViewportTable::cast(m_pDb->getViewportTableId().openObject(OdDb::kForWrite).get());
    for (int i = 0; i < 2; ++i) {
        OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
        pRecord->setName(L"*ACTIVE");
        pTable->add(pRecord.get());
    }
    setHeader(m_pDb, L"CVPORT", 2);
    QList<int> seen;
    for (int i = 0; i < 3; ++i) {
        Macro(L"^V");
        seen << header(m_pDb, L"CVPORT");
    }
    EXPECT_EQ(seen, QList<int>({3, 4, 2}));

    // On a sheet the viewports on it take turns; its own view (1) stays.
    // Its viewports come first: a sheet made current without any is given
    // one of its own.
    const OdDbObjectId sheet = m_pDb->findLayoutNamed(L"Layout1");
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(sheet.openObject().get());
    ASSERT_FALSE(pLayout.isNull());
    const OdDbBlockTableRecordPtr pSheet = OdDbBlockTableRecord::cast(
        pLayout->getBlockTableRecordId().openObject(OdDb::kForWrite).get());
    for (const int number : {1, 7, 5}) {
        OdDbViewportPtr pViewport = OdDbViewport::createObject();
        pViewport->setNumber(static_cast<OdInt16>(number));
        pSheet->appendOdDbEntity(pViewport.get());
    }
    m_pDb->setCurrentLayout(sheet);
    struct Row
    {
        int before;
        int after;
    };
    for (const Row& row : {Row{7, 5}, Row{5, 7}, Row{1, 1}, Row{9, 9}}) {
        SCOPED_TRACE(row.before);
        setHeader(m_pDb, L"CVPORT", row.before);
        Macro(L"^V");
        EXPECT_EQ(header(m_pDb, L"CVPORT"), row.after);
    }
}

// "$P0=alias" binds the cursor menu to a group's menu; "$P0=*" pops it up.
TEST_F(TqMacroParserTest, MenuSectionsBindAndPopUpTheGroupsMenus)
{
    TqScopedMainWindow mainWindow;
    TqScopedTestMenus menus;
    CTqUIMenuItem* pSnaps = menus.Snaps();
    CTqUIMenuItem* pOther = menus.Other();

    struct Row
    {
        const wchar_t* macro;
        CTqUIMenuItem* bound;
    };
    const Row rows[] = {
        {L"$P0=POP0", pSnaps},           // the first group that knows the alias
        {L"$p0=second.pop0", pOther},    // qualified by its group's name
        {L"$P0=POP9 ", pOther},
        {L"$P0=NOSUCH", nullptr},
        {L"$P0=FIRST.POP9", nullptr},
        {L"$P0==POP0", pSnaps},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.macro).toStdString());
        EXPECT_EQ(Macro(row.macro)->restype(), TqResult::kNone);
        EXPECT_EQ(menus.MenuSectionItem(0), row.bound);
    }
    EXPECT_EQ(menus.MenuSectionItem(1), nullptr);

    Macro(L"$P0=POP9 $P0=*");
    ASSERT_EQ(TqScopedTestMenus::PoppedUp().size(), 1);
    EXPECT_EQ(TqScopedTestMenus::PoppedUp()[0], QStringLiteral("Other"));
    EXPECT_TRUE(m_runs.isEmpty());
}

TEST_F(TqMacroParserTest, CtrlOPressesTheOrthoButton)
{
    TqScopedMainWindow mainWindow;
    QToolButton* pButton = mainWindow.ModeButton(QStringLiteral("ORTHO"));
    ASSERT_NE(pButton, nullptr);
    Macro(L"^O");
    EXPECT_EQ(header(m_pDb, L"ORTHOMODE"), 1);
    EXPECT_TRUE(pButton->isChecked());
    Macro(L"^O");
    EXPECT_EQ(header(m_pDb, L"ORTHOMODE"), 0);
    EXPECT_FALSE(pButton->isChecked());
    EXPECT_EQ(m_hub.Texts(), QStringList({" &lt;Ortho On&gt;\r", " &lt;Ortho Off&gt;\r"}));
}

// Text that no blank or Enter completes stays on the command line, shown
// but not run, and a backspace takes back what is shown last.
TEST_F(TqMacroParserTest, UnfinishedTextStaysOnTheCommandLine)
{
    TqScopedMainWindow mainWindow;
    CTqMacroLineWindow window;
    window.m_pShown = m_pDocument;
    const CTqScopedCommandWindow registration(&window);
    CTqString* pLine = window.m_line.GetLineData();

    struct Row
    {
        const char* why;
        const wchar_t* typed;
        const wchar_t* macro;
        const wchar_t* input;
        const wchar_t* flushed;
        const wchar_t* pending;     // the execution string
    };
    const Row rows[] = {
        {"ending without a blank", L"", L"_REC^Z", L"", L"_REC", L"_REC"},
        {"a backspace in the text", L"", L"_RECX^H^Z", L"", L"_REC", L"_REC"},
        {"a backspace of typed text", L"ab", L"^H", L"a", L"", L""},
        {"typed text taken by the macro", L"ab", L"cd^Z", L"", L"abcd", L"cd"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        window.m_line = CTqCommandWindowContext();
        m_pDocument->GetExecutionString() = CTqString();
        pLine[CTqCommandWindowContext::kInput] = CTqString(row.typed);
        window.m_nRedraws = 0;
        Macro(row.macro);
        EXPECT_TRUE(m_runs.isEmpty());
        EXPECT_EQ(pLine[CTqCommandWindowContext::kInput], CTqString(row.input));
        EXPECT_EQ(pLine[CTqCommandWindowContext::kFlushed], CTqString(row.flushed));
        EXPECT_EQ(m_pDocument->GetExecutionString(), CTqString(row.pending));
        EXPECT_GT(window.m_nRedraws, 0);
    }

    // A completed command clears what was pending and runs it whole.
    window.m_line = CTqCommandWindowContext();
    m_pDocument->GetExecutionString() = CTqString();
    Macro(L"_R^ZEC ");
    EXPECT_EQ(m_runs, QStringList({"REC"}));
    EXPECT_EQ(m_pDocument->GetExecutionString(), CTqString());
}

// Input that answers a waiting prompt reaches it through the macro: a
// value sent behind a command, and a cancel of the prompt.
TEST_F(TqMacroParserTest, AMacroAnswersAndCancelsAWaitingCommand)
{
    QStringList answers;
    Add(L"ASK", [&] {
        OdResBufPtr pAnswer;
        m_pDocument->GetTqUserIOImpl()->GetInput(nullptr, CTqString(L"Value:"), false, false,
                                                 false, nullptr, pAnswer);
        answers << (pAnswer->restype() == OdResBuf::kRtString
                        ? pAnswer->getString().toQString()
                        : QString::number(pAnswer->restype()));
    });
    Macro(L"_ASK 12,3 ");
    Macro(L"_ASK;^C^C_REC");
    EXPECT_EQ(answers, QStringList({"12,3 ", "-5002"}));
    EXPECT_EQ(m_runs, QStringList({"REC"}));
}
