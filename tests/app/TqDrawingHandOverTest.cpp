#include "support/TqCommandWindowFixture.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandDocument.h>
#include <commands/TqCommandLine.h>

#include <kernel/TqDocumentManager.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEdCommand.h>
#include <kit/OdEdCommandContext.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Writes down the drawing each of its runs worked in.
class CTqWhereCommand : public OdEdCommand
{
public:
    const OdString groupName() const override { return L"TQ_HAND_OVER_TEST"; }
    const OdString globalName() const override { return L"_WHERE"; }
    const OdString localName() const override { return L"WHERE"; }
    void execute(OdEdCommandContext* pContext) override
    {
        m_databases.push_back(pContext ? pContext->baseDatabase() : nullptr);
    }
    std::vector<OdRxObject*> m_databases;
};

} // namespace

// The main window on screen over one open, idle drawing, with the
// program's own commands running: a running instance as a second start
// finds it.
class TqDrawingHandOverTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_hub.m_pMainFrame = MainFrame();
        TqRegisterBuiltInCommands();
        // The drawings' windows take turns in the window's area, as they
        // do on screen.
        MainWindow()->show();
        QApplication::setActiveWindow(MainWindow());
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(L"TQ_HAND_OVER_TEST");
        QCoreApplication::processEvents();
        m_hub.m_pMainFrame = nullptr;
        MainWindow()->hide();
        DestroyMainWindow();
        m_pManager->Destroy();
        TqUnregisterBuiltInCommands();
        TqCommandWindowFixture::TearDown();
    }

    // A new drawing written by the kit as DXF, found where it is.
    QString Drawing(const QString& name)
    {
        const QString path = m_folder.filePath(name);
        const CTqDatabasePtr pDb = NewDatabase();
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
        m_hub.m_files[path] = path;
        return path;
    }

    // Everything written to the drawing's command line so far, in order.
    QString WrittenTo(const CTqDocument* pDocument) const
    {
        QString text;
        for (const auto& [written, pTo] : m_hub.m_exactOutput) {
            if (pTo == pDocument)
                text += written;
        }
        for (const CTqFakeSystemServices::Output& output : m_hub.m_output) {
            if (output.pDocument == pDocument)
                text += output.text + (output.bLine ? "\n" : "");
        }
        return text;
    }
};

// The running instance opens the drawing and switches to it with a command
// of its own, sent to the drawing that was active. That command is
// answered and ends there: the drawing is left idle with no prompt begun on
// its command line, and what the user types next runs in the drawing
// handed over.
TEST_F(TqDrawingHandOverTest, TheDrawingThatWasActiveIsLeftIdle)
{
    CTqDocument* pBefore = m_pDocument;
    const QString handed = Drawing("handed.dxf");
    const QString writtenBefore = WrittenTo(pBefore);

    bool bTaken = false;
    HandleInstanceMessage(
        QStringLiteral("\"/opt/plandrel/Plandrel\" \"%1\" ").arg(handed), bTaken);
    ASSERT_TRUE(bTaken);

    CTqDocument* pHanded = m_pManager->GetDocumentByFileName(CTqString(handed));
    ASSERT_NE(pHanded, nullptr);
    EXPECT_EQ(ACTIVE_DOCUMENT(), pHanded);
    CTqCommandDocument* pOld = CTqCommandDocument::Of(pBefore);
    EXPECT_TRUE(pOld->IsQuiescent());
    EXPECT_FALSE(pOld->GetTqUserIOImpl()->IsPending());
    EXPECT_EQ(pOld->GetActiveCommandName(), CTqString());
    const QString written = WrittenTo(pBefore).mid(writtenBefore.size());
    EXPECT_TRUE(written.isEmpty() || written.endsWith('\n'))
        << "left begun on the line: " << written.toStdString();

    OdSmartPtr<CTqWhereCommand> pWhere = OdRxObjectImpl<CTqWhereCommand>::createObject();
    odedRegCmds()->addCommand(pWhere);
    QTest::keyClicks(m_pLine, QStringLiteral("WHERE"));
    QTest::keyClick(m_pLine, Qt::Key_Return);
    EXPECT_EQ(pWhere->m_databases, std::vector<OdRxObject*>{pHanded->baseDatabase()});
    EXPECT_TRUE(pOld->IsQuiescent());
}

namespace {

// The hand-over of a second start naming the drawings.
QString HandOverOf(const QStringList& drawings)
{
    QString message = QStringLiteral("\"/opt/plandrel/Plandrel\" ");
    for (const QString& drawing : drawings)
        message += QStringLiteral("\"%1\" ").arg(drawing);
    return message;
}

int BoxesContaining(const std::vector<QString>& boxes, const QString& text)
{
    return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [&text](const QString& box) {
        return box.contains(text);
    }));
}

} // namespace

// An ordinary hand-over opens what it finds and tells of each name it
// cannot find; a flood of names is cut at a thousand, the rest refused in
// one box, so that no sender keeps the program busy.
TEST_F(TqDrawingHandOverTest, AHandOverOpensAtMostAThousandDrawings)
{
    const QString handed = Drawing("handed.dxf");
    const QString cannotFind = QStringLiteral("Cannot find drawing");
    bool bTaken = false;
    HandleInstanceMessage(
        HandOverOf({QStringLiteral("missing-1.dxf"), handed, QStringLiteral("missing-2.dxf")}),
        bTaken);
    ASSERT_TRUE(bTaken);
    EXPECT_NE(m_pManager->GetDocumentByFileName(CTqString(handed)), nullptr);
    EXPECT_EQ(BoxesContaining(m_hub.m_boxes, cannotFind), 2);
    EXPECT_EQ(m_hub.m_boxes.size(), 2u);

    m_hub.m_boxes.clear();
    const int lookupsBefore = m_hub.m_nLookups;
    QStringList flood;
    for (int i = 0; i < 1500; ++i)
        flood << QStringLiteral("missing-%1.dxf").arg(i);
    HandleInstanceMessage(HandOverOf(flood), bTaken);
    ASSERT_TRUE(bTaken);
    EXPECT_EQ(m_hub.m_nLookups - lookupsBefore, 1000);
    EXPECT_EQ(BoxesContaining(m_hub.m_boxes, cannotFind), 1000);
    EXPECT_EQ(BoxesContaining(m_hub.m_boxes, QStringLiteral("missing-999.dxf")), 1);
    EXPECT_EQ(BoxesContaining(m_hub.m_boxes, QStringLiteral("missing-1000.dxf")), 0);
    ASSERT_EQ(m_hub.m_boxes.size(), 1001u);
    EXPECT_EQ(BoxesContaining(m_hub.m_boxes, QStringLiteral("500 more drawings")), 1);
}

// A handed-over name that is a pipe is refused with a box naming it
// instead of waiting for a writer; the drawing that was active stays so.
TEST_F(TqDrawingHandOverTest, ANameThatIsNoRegularFileIsRefused)
{
    CTqDocument* pBefore = m_pDocument;
    const QString pipe = m_folder.filePath(QStringLiteral("pipe.dxf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << pipe.toStdString();
    m_hub.m_files[pipe] = pipe;
    m_hub.m_boxes.clear();

    bool bTaken = false;
    HandleInstanceMessage(HandOverOf({pipe}), bTaken);
    EXPECT_EQ(m_pManager->GetDocumentByFileName(CTqString(pipe)), nullptr);
    EXPECT_EQ(ACTIVE_DOCUMENT(), pBefore);
    ASSERT_EQ(m_hub.m_boxes.size(), 1u);
    EXPECT_TRUE(m_hub.m_boxes.front().contains(pipe)) << m_hub.m_boxes.front().toStdString();
}
