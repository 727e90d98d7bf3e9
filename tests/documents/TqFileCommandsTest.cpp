#include "support/TqBuiltInCommandsFixture.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqSendCommand.h>
#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>

#include <kernel/TqFileData.h>

#include <kit/OdDbBlockTable.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabaseSummaryInfo.h>
#include <kit/OdDbLine.h>
#include <kit/OdWrFileBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdEdCommandStack.h>

#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"
#include "support/TqTestInputAnswers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>

#include <sys/stat.h>

namespace {

// A command that writes down the drawing it runs in.
class CTqWhereCommand : public OdEdCommand
{
public:
    const OdString groupName() const override { return OD_T("TQ_FILE_COMMANDS_TESTS"); }
    const OdString globalName() const override { return OD_T("_WHERE"); }
    const OdString localName() const override { return OD_T("WHERE"); }
    void execute(OdEdCommandContext* pCmdCtx) override
    {
        m_ranIn.push_back(dynamic_cast<CTqDocument*>(pCmdCtx));
    }

    std::vector<CTqDocument*> m_ranIn;
};

// The documents with command input running and the file commands
// registered; file dialogs and message boxes answer from the fake hub.
class TqFileCommandsTest : public TqBuiltInCommandsFixture
{
protected:
    // text typed at the next prompt. The command line sends a line with the
    // waiting prompt's white-space setting: a file name's prompt takes
    // blanks.
    static void Typing(const QString& text)
    {
        CTqTestInputAnswers::Answer("typing " + text, [text](CTqDocument* pTyped) {
            CTqSystemServices::CTqExpressionParserData data;
            data.Set(CTqSystemServices::CTqExpressionParserData::kIgnoreWhiteSpace);
            TqSendCommand(true, pTyped, &data, 1000, text.toStdWString().c_str(), 5000);
        });
    }

    // Two new drawings, each with a line not yet saved.
    void TwoChangedDrawings(CTqDocumentImpl*& pFirst, CTqDocumentImpl*& pSecond)
    {
        pFirst = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
        pSecond = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
        ASSERT_NE(pFirst, nullptr);
        ASSERT_NE(pSecond, nullptr);
        AddLine(DatabaseOf(pFirst));
        AddLine(DatabaseOf(pSecond));
    }

    CTqDocument* Active() { return m_pManager->GetActiveDocument(); }

    static CTqDatabaseImpl* DatabaseOf(CTqDocument* pDocument)
    {
        return pDocument ? static_cast<CTqDatabaseImpl*>(pDocument->baseDatabase()) : nullptr;
    }

    // A line in the model space of the drawing: a change to save.
    static void AddLine(CTqDatabaseImpl* pDb)
    {
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(OdGePoint3d(0.0, 0.0, 0.0));
        pLine->setEndPoint(OdGePoint3d(3.0, 4.0, 0.0));
        OdDbBlockTableRecordPtr pModel =
            pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
        pModel->appendOdDbEntity(pLine.get());
        pDb->setDBMOD(1);
    }

    static int LinesIn(CTqDatabaseImpl* pDb)
    {
        int count = 0;
        OdDbBlockTableRecordPtr pModel = pDb->getModelSpaceId().safeOpenObject();
        for (OdDbObjectIteratorPtr pIt = pModel->newIterator(); !pIt->done(); pIt->step())
            count += OdDbLine::cast(pIt->objectId().openObject().get()).isNull() ? 0 : 1;
        return count;
    }

    QByteArray Bytes(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

};

} // namespace

// A user's day with one drawing: a new drawing saved for the first time is
// asked a name and saved as DXF; later saves go to that name without a
// question and keep the last version as the backup; opened again, the
// drawing holds what was saved.
TEST_F(TqFileCommandsTest, ANewDrawingIsSavedReopenedAndSavedAgain)
{
    m_hub.m_fileAnswers.push_back({});    // the template dialog is cancelled ...
    Run(nullptr, L"_NEW\n");
    // ... so no drawing is made.
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);

    AnswerFile(Path("template.dxf"));
    Run(nullptr, L"_NEW\n");
    ASSERT_EQ(m_pManager->GetDocumentCount(), 1);
    CTqDatabaseImpl* pDb = DatabaseOf(Active());
    ASSERT_NE(pDb, nullptr);
    EXPECT_FALSE(pDb->IsTitled());
    AddLine(pDb);

    // The first save asks a name; without a suffix the drawing is DXF.
    AnswerFile(Path("plan"));
    Run(Active(), L"_QSAVE\n");
    const QString plan = Path("plan.dxf");
    ASSERT_TRUE(QFileInfo(plan).isFile());
    EXPECT_TRUE(pDb->IsTitled());
    EXPECT_EQ(pDb->getDBMOD(), 0);
    EXPECT_EQ(pDb->GetFileData()->GetFileName().toQString(), plan);
    EXPECT_EQ(pDb->GetFileData()->GetFileType(), CTqFileData::kDxf);
    const QByteArray first = Bytes(plan);

    // The next save asks nothing and keeps the first as the backup.
    AddLine(pDb);
    const std::size_t dialogs = m_hub.m_fileDialogs.size();
    Run(Active(), L"_QSAVE\n");
    EXPECT_EQ(m_hub.m_fileDialogs.size(), dialogs);
    EXPECT_EQ(Bytes(Path("plan.bak")), first);
    EXPECT_NE(Bytes(plan), first);
    EXPECT_FALSE(QFileInfo::exists(plan + ".tmp"));

    // Closing an unchanged drawing asks nothing; the document goes once the
    // command has ended.
    Run(Active(), L"_CLOSE\n");
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
    EXPECT_TRUE(m_hub.m_boxes.empty());

    AnswerFile(plan);
    Run(nullptr, L"_OPEN\n");
    ASSERT_EQ(m_pManager->GetDocumentCount(), 1);
    CTqDatabaseImpl* pReopened = DatabaseOf(Active());
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(LinesIn(pReopened), 2);
    EXPECT_TRUE(pReopened->IsTitled());
    // The saver is on the drawing.
    EXPECT_FALSE(oddbGetSummaryInfo(pReopened)->getLastSavedBy().isEmpty());
}

// Input typed after OPEN on the same line goes on in the drawing it
// opens.
TEST_F(TqFileCommandsTest, InputTypedAfterOpenReachesTheOpenedDrawing)
{
    OdSmartPtr<CTqWhereCommand> pWhere = OdRxObjectImpl<CTqWhereCommand>::createObject();
    odedRegCmds()->addCommand(pWhere);
    CTqDocumentImpl* pFirst = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pFirst, nullptr);
    AnswerFile(Path("plan.dxf"));
    Run(pFirst, L"_SAVEAS\n");
    CTqDocumentImpl* pSecond = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pSecond, nullptr);
    Run(pFirst, L"_CLOSE\n");
    ASSERT_EQ(Active(), pSecond);

    AnswerFile(Path("plan.dxf"));
    Run(pSecond, L"_OPEN\nWHERE\n");
    CTqDocument* pOpened = Active();
    ASSERT_NE(pOpened, pSecond);
    EXPECT_EQ(pWhere->m_ranIn, std::vector<CTqDocument*>({pOpened}));
    odedRegCmds()->removeGroup(OD_T("TQ_FILE_COMMANDS_TESTS"));
}

// SAVEAS moves the drawing to the new file; a name the program cannot
// write in refuses clearly and leaves the drawing where it was.
TEST_F(TqFileCommandsTest, SaveAsMovesTheDrawingAndRefusesNamesItCannotWrite)
{
    CTqDocumentImpl* pDocument = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pDocument, nullptr);
    CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
    AddLine(pDb);

    AnswerFile(Path("first.dxf"));
    Run(pDocument, L"_SAVEAS\n");
    ASSERT_TRUE(QFileInfo(Path("first.dxf")).isFile());

    // A format the stand-in cannot write fails, says so, and nothing moves.
    m_hub.m_output.clear();
    AnswerFile(Path("second.dwg"));
    Run(pDocument, L"_SAVEAS\n");
    EXPECT_FALSE(QFileInfo::exists(Path("second.dwg")));
    EXPECT_FALSE(QFileInfo::exists(Path("second.dwg.tmp")));
    EXPECT_EQ(pDb->GetFileData()->GetFileName().toQString(), Path("first.dxf"));
    bool bSaid = false;
    for (const auto& output : m_hub.m_output)
        bSaid = bSaid || output.text.contains("cannot be written");
    EXPECT_TRUE(bSaid);

    m_hub.m_output.clear();
    AnswerFile(Path("notes.txt"));
    Run(pDocument, L"_SAVE\n");
    EXPECT_FALSE(QFileInfo::exists(Path("notes.txt")));
    ASSERT_FALSE(m_hub.m_output.empty());
    EXPECT_TRUE(m_hub.m_output.back().text.contains("txt"));

    // Binary DXF when the filter chosen says so.
    AnswerFile(Path("second.dxf"));
    m_hub.m_fileAnswers.back().chosenFilter =
        QStringLiteral("Binary Drawing Exchange Format (*.dxf)");
    Run(pDocument, L"_SAVEAS\n");
    EXPECT_EQ(pDb->GetFileData()->GetFileName().toQString(), Path("second.dxf"));
    EXPECT_EQ(pDb->GetFileData()->GetFileType(), CTqFileData::kBinaryDxf);
    EXPECT_FALSE(Bytes(Path("second.dxf")).contains("SECTION\n"));
}

// With FILEDIA 0 the name is typed at the command line: blanks belong to
// it, "~" opens the dialog after all, Esc saves nothing; a name on the
// command's own line is taken without asking.
TEST_F(TqFileCommandsTest, WithFiledia0NamesAreTypedAtTheCommandLine)
{
    CTqDocumentImpl* pDocument = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pDocument, nullptr);
    CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
    AddLine(pDb);
    m_pHost->setFILEDIA(false);

    Typing(Path("typed plan.dxf") + "\n");
    Run(pDocument, L"_SAVEAS\n");
    EXPECT_TRUE(QFileInfo(Path("typed plan.dxf")).isFile());
    EXPECT_EQ(pDb->GetFileData()->GetFileName().toQString(), Path("typed plan.dxf"));
    EXPECT_TRUE(m_hub.m_fileDialogs.empty());

    Typing("~\n");
    AnswerFile(Path("from dialog.dxf"));
    Run(pDocument, L"_SAVEAS\n");
    EXPECT_TRUE(QFileInfo(Path("from dialog.dxf")).isFile());
    EXPECT_EQ(m_hub.m_fileDialogs.size(), 1u);

    CTqTestInputAnswers::Answer("Esc", [](CTqDocument* pTyped) {
        TqSendCommand(true, pTyped, nullptr, -5002, 5000);
    });
    Run(pDocument, L"_SAVEAS\n");
    EXPECT_EQ(pDb->GetFileData()->GetFileName().toQString(), Path("from dialog.dxf"));

    const std::wstring line = L"_SAVEAS " + Path("same line.dxf").toStdWString() + L"\n";
    Run(pDocument, line.c_str());
    EXPECT_TRUE(QFileInfo(Path("same line.dxf")).isFile());
    EXPECT_EQ(m_hub.m_fileDialogs.size(), 1u);
    m_pHost->setFILEDIA(true);
}

// Typed, SAVEAS says the version the drawing is in and takes a version's
// keyword before the name: the file is written in that version, which the
// drawing then keeps.
TEST_F(TqFileCommandsTest, SaveAsTypedTakesAFileFormatBeforeTheName)
{
    CTqDocumentImpl* pDocument = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pDocument, nullptr);
    CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
    AddLine(pDb);
    m_pHost->setFILEDIA(false);
    struct Row
    {
        const char* keyword;
        const char* acadver;
        const char* before;     // the version said before the question
    };
    const Row rows[] = {
        {"R12", "AC1009", "R2018"},  {"2000", "AC1015", "R12"},   {"2004", "AC1018", "R2000"},
        {"_2007", "AC1021", "R2004"}, {"2010", "AC1024", "R2007"}, {"r2013", "AC1027", "R2010"},
        {"2018", "AC1032", "R2013"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keyword);
        const QString path = Path(("typed " + std::string(row.keyword) + ".dxf").c_str());
        m_hub.m_output.clear();
        Typing(QString(row.keyword) + "\n");
        Typing(path + "\n");
        Run(pDocument, L"_SAVEAS\n");
        const QString output = m_hub.Texts().join('\n');
        EXPECT_TRUE(output.contains(QString("Current file format: DXF %1").arg(row.before)))
            << output.toStdString();
        const QByteArray bytes = Bytes(path);
        EXPECT_TRUE(bytes.contains(QByteArray("$ACADVER\n  1\n") + row.acadver))
            << row.acadver;
        EXPECT_EQ(pDb->GetFileData()->GetFileName().toQString(), path);
    }
    // A name alone keeps the version.
    Typing(Path("kept.dxf") + "\n");
    Run(pDocument, L"_SAVEAS\n");
    EXPECT_TRUE(Bytes(Path("kept.dxf")).contains("$ACADVER\n  1\nAC1032"));
    EXPECT_TRUE(m_hub.m_fileDialogs.empty());
    m_pHost->setFILEDIA(true);
}

// QSAVE of a drawing read from an R12 file writes R12 again, in R12's
// forms; the metric drawing stays metric.
TEST_F(TqFileCommandsTest, QuickSaveKeepsTheVersionOfAnR12Drawing)
{
    const QString old = Path("old.dxf");
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$LIMMAX\n10\n420.0\n"
                   "20\n297.0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0.0\n"
                   "20\n0.0\n30\n0.0\n11\n1.0\n21\n1.0\n31\n0.0\n0\nENDSEC\n0\nEOF\n");
    }
    AnswerFile(old);
    Run(nullptr, L"_OPEN\n");
    ASSERT_EQ(m_pManager->GetDocumentCount(), 1);
    CTqDatabaseImpl* pDb = DatabaseOf(Active());
    ASSERT_NE(pDb, nullptr);
    AddLine(pDb);
    Run(Active(), L"_QSAVE\n");
    const QByteArray bytes = Bytes(old);
    EXPECT_TRUE(bytes.contains("$ACADVER\n  1\nAC1009")) << bytes.left(200).toStdString();
    EXPECT_FALSE(bytes.contains("AcDbEntity"));
    EXPECT_FALSE(bytes.contains("OBJECTS"));
    EXPECT_TRUE(bytes.contains("$MEASUREMENT\n 70\n1\n")) << bytes.left(2000).toStdString();
    Run(Active(), L"_CLOSE\n");
    AnswerFile(old);
    Run(nullptr, L"_OPEN\n");
    ASSERT_EQ(m_pManager->GetDocumentCount(), 1);
    EXPECT_EQ(LinesIn(DatabaseOf(Active())), 2);
}

// A typed name that is a pipe is refused with a box naming it: reading it
// would wait for a writer that never comes. The drawing typed in stays
// active and the program goes on.
TEST_F(TqFileCommandsTest, OpenRefusesANameThatIsNoRegularFile)
{
    CTqDocumentImpl* pDocument = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pDocument, nullptr);
    const QString pipe = Path("pipe.dxf");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << pipe.toStdString();
    m_hub.m_boxes.clear();
    m_pHost->setFILEDIA(false);
    CTqTestInputAnswers::Answer("typing the pipe's name", [pipe](CTqDocument* pTyped) {
        CTqSystemServices::CTqExpressionParserData data;
        data.Set(CTqSystemServices::CTqExpressionParserData::kIgnoreWhiteSpace);
        TqSendCommand(true, pTyped, &data, 1000, (pipe + "\n").toStdWString().c_str(), 5000);
    });
    Run(pDocument, L"_OPEN\n");
    m_pHost->setFILEDIA(true);

    EXPECT_EQ(Active(), pDocument);
    EXPECT_EQ(m_pManager->GetDocumentByFileName(CTqString(pipe)), nullptr);
    ASSERT_EQ(m_hub.m_boxes.size(), 1u);
    EXPECT_TRUE(m_hub.m_boxes.front().contains(pipe)) << m_hub.m_boxes.front().toStdString();
    EXPECT_TRUE(m_hub.m_boxes.front().contains("not a drawing file"))
        << m_hub.m_boxes.front().toStdString();
}

// Closing a changed drawing asks first: cancel keeps it, no keeps it from
// being saved, yes saves it; CLOSEALL stops at the first cancel.
TEST_F(TqFileCommandsTest, ClosingAChangedDrawingAsksToSaveIt)
{
    CTqDocumentImpl* pFirst = nullptr;
    CTqDocumentImpl* pSecond = nullptr;
    ASSERT_NO_FATAL_FAILURE(TwoChangedDrawings(pFirst, pSecond));

    m_hub.m_answers.push_back(2);   // cancel
    Run(pSecond, L"_CLOSE\n");
    EXPECT_EQ(m_pManager->GetDocumentCount(), 2);
    ASSERT_EQ(m_hub.m_boxes.size(), 1u);
    EXPECT_TRUE(m_hub.m_boxes[0].contains("Save changes to ")) << m_hub.m_boxes[0].toStdString();

    // Yes for the first, whose save asks a name; cancel for the second.
    m_hub.m_answers.push_back(6);
    AnswerFile(Path("kept.dxf"));
    m_hub.m_answers.push_back(2);
    Run(pSecond, L"_CLOSEALL\n");
    EXPECT_TRUE(QFileInfo(Path("kept.dxf")).isFile());
    ASSERT_EQ(m_pManager->GetDocumentCount(), 1);
    EXPECT_EQ(m_pManager->GetDocumentByIndex(0), static_cast<CTqDocument*>(pSecond));

    m_hub.m_answers.push_back(7);   // no
    Run(pSecond, L"_CLOSEALL\n");
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
}

// EXIT asks about every changed drawing first: one cancel keeps them all
// open, ends the command cancelled and leaves the program running; without
// a cancel every drawing closes and the program exits with code 0.
TEST_F(TqFileCommandsTest, ExitClosesEveryDrawingUnlessOneQuestionIsCancelled)
{
    CTqDocumentImpl* pFirst = nullptr;
    CTqDocumentImpl* pSecond = nullptr;
    ASSERT_NO_FATAL_FAILURE(TwoChangedDrawings(pFirst, pSecond));

    m_hub.m_answers.push_back(7);   // no, for the first
    m_hub.m_answers.push_back(2);   // cancel, for the second
    const OdResBufPtr pResult = TqSendCommand(true, pSecond, nullptr, 5005, L"_EXIT", 5000);
    QCoreApplication::processEvents();
    ASSERT_FALSE(pResult.isNull());
    EXPECT_EQ(pResult->restype(), -5002);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 2);
    EXPECT_TRUE(m_hub.m_exitCodes.empty());
    EXPECT_EQ(m_hub.m_boxes.size(), 2u);

    m_hub.m_answers.push_back(7);
    m_hub.m_answers.push_back(7);
    Run(pSecond, L"_EXIT\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
    EXPECT_EQ(m_hub.m_exitCodes, std::vector<int>({0}));
}

// SAVEALL saves every open drawing, asking names only for those that have
// none.
TEST_F(TqFileCommandsTest, SaveAllSavesEveryDrawing)
{
    CTqDocumentImpl* pNamed = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pNamed, nullptr);
    AnswerFile(Path("named.dxf"));
    Run(pNamed, L"_SAVEAS\n");
    CTqDocumentImpl* pUnnamed = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pUnnamed, nullptr);
    AddLine(DatabaseOf(pNamed));
    AddLine(DatabaseOf(pUnnamed));

    const std::size_t dialogs = m_hub.m_fileDialogs.size();
    AnswerFile(Path("unnamed.dxf"));
    Run(pUnnamed, L"_SAVEALL\n");
    EXPECT_EQ(m_hub.m_fileDialogs.size(), dialogs + 1);
    EXPECT_EQ(LinesIn(DatabaseOf(pNamed)), 1);
    EXPECT_TRUE(QFileInfo(Path("named.bak")).isFile());
    EXPECT_TRUE(QFileInfo(Path("unnamed.dxf")).isFile());
    EXPECT_EQ(DatabaseOf(pNamed)->getDBMOD(), 0);
    EXPECT_EQ(DatabaseOf(pUnnamed)->getDBMOD(), 0);
}

// Files made by another program open, save and reopen through the
// commands with the same content, and what is saved passes that program's
// audit.
TEST_F(TqFileCommandsTest, FilesOfEzdxfRoundTripThroughTheCommands)
{
    QString output;
    ASSERT_EQ(TqRunDxfScript("make_dxf_fixtures.py", {m_dir.path()}, &output), 0)
        << "python3-ezdxf makes the fixtures: " << output.toStdString();
    // Counts of entities by kind in every layout and block, and of objects,
    // as ezdxf reads them. Opening gives a drawing without table styles the
    // standard one, which is not counted.
    const char* kContent =
        "import sys, ezdxf, collections\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "c = collections.Counter()\n"
        "for block in doc.blocks:\n"
        "    for e in block: c['entity ' + e.dxftype()] += 1\n"
        "for o in doc.objects:\n"
        "    if o.dxftype() != 'TABLESTYLE': c['object ' + o.dxftype()] += 1\n"
        "for layer in doc.layers: c['layer ' + layer.dxf.name] += 1\n"
        "print(sorted(c.items()))\n";
    for (const char* fixture : {"drawing.dxf", "drawing_binary.dxf"}) {
        SCOPED_TRACE(fixture);
        const QString source = Path(fixture);
        const QString saved = Path("saved.dxf");
        const QString again = Path("again.dxf");
        QFile::remove(saved);
        QFile::remove(again);

        for (const auto& [from, to] : {std::pair{source, saved}, std::pair{saved, again}}) {
            AnswerFile(from);
            Run(nullptr, L"_OPEN\n");
            ASSERT_NE(Active(), nullptr);
            AnswerFile(to);
            Run(Active(), L"_SAVEAS\n");
            Run(Active(), L"_CLOSE\n");
            EXPECT_EQ(m_pManager->GetDocumentCount(), 0);
        }

        QString audit;
        EXPECT_EQ(TqRunDxfScript("audit_dxf.py", {saved}, &audit), 0) << audit.toStdString();
        EXPECT_TRUE(audit.contains("errors=0")) << audit.toStdString();
        QString before;
        QString after;
        ASSERT_EQ(TqRunPython({"-c", kContent, source}, &before), 0) << before.toStdString();
        ASSERT_EQ(TqRunPython({"-c", kContent, saved}, &after), 0) << after.toStdString();
        EXPECT_EQ(after.toStdString(), before.toStdString());
        // A drawing saved, opened and saved again is written alike.
        EXPECT_EQ(Bytes(again), Bytes(saved));
    }
}
