#include "commands/TqCommandWindowFixture.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandDocument.h>
#include <commands/TqCommandLine.h>
#include <input/TqUserIOImpl.h>
#include <mainwindow/TqMainWindowImpl.h>

#include <kernel/TqDocumentManager.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEdCommand.h>
#include <kit/OdEdCommandContext.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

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
        m_hub.m_pMainFrame = m_pMainWindow.get();
        TqRegisterBuiltInCommands();
        // The drawings' windows take turns in the window's area, as they
        // do on screen.
        m_pMainWindow->show();
        QApplication::setActiveWindow(m_pMainWindow.get());
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(L"TQ_HAND_OVER_TEST");
        QCoreApplication::processEvents();
        m_hub.m_pMainFrame = nullptr;
        m_pMainWindow->hide();
        m_pMainWindow.reset();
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
    m_pMainWindow->handleMessage(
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
