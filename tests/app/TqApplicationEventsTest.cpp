#include "commands/TqCommandWindowFixture.h"

#include <app/TqApplication.h>
#include <app/TqEventFilter.h>
#include <app/TqSystemServicesAssembly.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <services/TqSystemServicesImpl.h>

#include <kernel/TqCustomEvent.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEdCommand.h>
#include <kit/OdEdCommandContext.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>

#include <QCoreApplication>

namespace {

// Counts the turns of the posted expressions that reach any object; it
// sees them before the application's own filter takes them.
class CTqTurnCounter : public QObject
{
public:
    CTqTurnCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~CTqTurnCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int m_nTurns = 0;
    QObject* m_pReceiver = nullptr;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == static_cast<QEvent::Type>(CTqCustomEvent::kRunPostedExpression)) {
            ++m_nTurns;
            m_pReceiver = pObject;
        }
        return false;
    }
};

// Writes down the drawing each of its runs worked in.
class CTqWhereCommand : public OdEdCommand
{
public:
    const OdString groupName() const override { return L"TQ_POSTED_TEST"; }
    const OdString globalName() const override { return L"_WHERE"; }
    const OdString localName() const override { return L"WHERE"; }
    void execute(OdEdCommandContext* pContext) override
    {
        m_databases.push_back(pContext ? pContext->baseDatabase() : nullptr);
    }
    std::vector<OdRxObject*> m_databases;
};

OdResBufPtr CommandChain(const wchar_t* name)
{
    OdResBufPtr pChain = OdResBuf::newRb(5005);
    pChain->setString(name);
    return pChain;
}

} // namespace

// The main window over one drawing with the program's commands ONE, TWO
// and THREE, which write down their runs; the queue empty around each test.
class TqApplicationEventsTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        // The application filter is in place before any counter of a test.
        CTqApplication::GetTqEventFilter()->Install();
        AddProgramCommand(L"_ONE", L"ONE");
        AddProgramCommand(L"_TWO", L"TWO");
        AddProgramCommand(L"_THREE", L"THREE");
        ASSERT_EQ(CTqApplication::GetPostedExprCount(), 0U);
    }
    void TearDown() override
    {
        while (!CTqApplication::GetPostedExpr().isNull()) {
        }
        QCoreApplication::sendPostedEvents();
        TqCommandWindowFixture::TearDown();
    }
};

// Three expressions queued in a row post one turn to the main window; they
// run in the order queued: the first on that turn, each next one as the
// command before it ends.
TEST_F(TqApplicationEventsTest, ThreeQueuedExpressionsPostOneTurnAndRunInOrder)
{
    CTqTurnCounter turns;
    for (const wchar_t* name : {L"_ONE", L"_TWO", L"_THREE"})
        CTqApplication::AppendPostedExpr(CommandChain(name));
    EXPECT_TRUE(m_runs.isEmpty()) << "nothing runs before the program is idle";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(turns.m_nTurns, 1);
    EXPECT_EQ(turns.m_pReceiver, m_pMainWindow.get());
    EXPECT_EQ(m_runs, QStringList({"ONE", "TWO", "THREE"}));
    EXPECT_EQ(CTqApplication::GetPostedExprCount(), 0U);

    // The queue filled again: one more turn.
    CTqApplication::AppendPostedExpr(CommandChain(L"_ONE"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(turns.m_nTurns, 2);
    EXPECT_EQ(m_runs.size(), 4);
}

// A turn that finds the queue emptied (a command's end took the entry)
// does nothing; a null chain queues nothing.
TEST_F(TqApplicationEventsTest, ATurnWithNothingQueuedDoesNothing)
{
    CTqApplication::AppendPostedExpr(OdResBufPtr());
    EXPECT_EQ(CTqApplication::GetPostedExprCount(), 0U);
    CTqApplication::AppendPostedExpr(CommandChain(L"_ONE"));
    ASSERT_FALSE(CTqApplication::GetPostedExpr().isNull());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(m_runs.isEmpty());
}

// Queued before there is a main window, the expression gets its turn once
// the window registers.
TEST_F(TqApplicationEventsTest, QueuedBeforeTheMainWindowRunsOnceItIsThere)
{
    m_pMainWindow.reset();
    CTqTurnCounter turns;
    CTqApplication::AppendPostedExpr(CommandChain(L"_TWO"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(turns.m_nTurns, 0);
    EXPECT_EQ(CTqApplication::GetPostedExprCount(), 1U);

    m_pMainWindow = std::make_unique<CTqMainWindowImpl>();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(turns.m_nTurns, 1);
    EXPECT_EQ(m_runs, QStringList({"TWO"}));
}

// The hub's queue keeps a copy of the caller's chain, and its list form
// builds the chain from (type, value) pairs.
TEST(HubQueueExpr, QueuesACopyAndBuildsChainsFromLists)
{
    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    OdResBufPtr pMine = CommandChain(L"_ONE");
    hub.QueueExpr(pMine.get());
    pMine->setString(L"_CHANGED");
    hub.QueueExpr(5005, L"_TWO", 5000);
    ASSERT_EQ(CTqApplication::GetPostedExprCount(), 2U);
    EXPECT_EQ(CTqApplication::GetPostedExpr()->getString(), OdString(L"_ONE"));
    const OdResBufPtr pBuilt = CTqApplication::GetPostedExpr();
    EXPECT_EQ(pBuilt->restype(), 5005);
    EXPECT_EQ(pBuilt->getString(), OdString(L"_TWO"));
    EXPECT_TRUE(pBuilt->next().isNull());
}

// Text sent without settings is a menu macro in the active drawing: its
// cancels run and then the command. Sent as typed input, the same text is
// no command at all.
TEST_F(TqApplicationEventsTest, TextIsAMenuMacroUnlessItIsTypedInput)
{
    CTqSystemServicesImpl hub;
    hub.SendStringToExecute(L"^C^C_ONE ", nullptr);
    EXPECT_EQ(m_runs, QStringList({"ONE"}));

    CTqSystemServices::CTqExpressionParserData typed;
    typed.Set(CTqSystemServices::CTqExpressionParserData::kRawInput);
    hub.SendStringToExecute(L"^C^C_ONE ", &typed);
    EXPECT_EQ(m_runs, QStringList({"ONE"})) << "typed, the carets are part of the name";
}

// A chain for another drawing runs there, not in the active one; the list
// form builds its chain and runs in the active drawing.
TEST_F(TqApplicationEventsTest, ChainsRunInTheDrawingTheyAreSentTo)
{
    CTqDocumentImpl* pActive = m_pDocument;
    CTqDocumentImpl* pOther = Open(false);
    ASSERT_EQ(ACTIVE_DOCUMENT(), static_cast<CTqDocument*>(pActive));
    OdSmartPtr<CTqWhereCommand> pWhere = OdRxObjectImpl<CTqWhereCommand>::createObject();
    odedRegCmds()->addCommand(pWhere);

    CTqSystemServicesImpl hub;
    hub.SendStringToExecute(pOther, nullptr, CommandChain(L"_WHERE"));
    hub.SendStringToExecute(nullptr, 5005, L"_WHERE", 5000);
    odedRegCmds()->removeGroup(L"TQ_POSTED_TEST");
    const std::vector<OdRxObject*> expected{static_cast<CTqDocument*>(pOther)->baseDatabase(),
                                            static_cast<CTqDocument*>(pActive)->baseDatabase()};
    EXPECT_EQ(pWhere->m_databases, expected);
}

// Closing the main window asks the active drawing to exit: the close is
// refused, and the application's filter sends the exit command after two
// cancels, once.
TEST_F(TqApplicationEventsTest, ClosingTheMainWindowRunsTheExitCommandOnce)
{
    AddProgramCommand(L"_EXIT", L"EXIT");
    m_pMainWindow->show();
    EXPECT_FALSE(m_pMainWindow->close());
    EXPECT_TRUE(m_pMainWindow->isVisible());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_runs, QStringList({"EXIT"}));
    m_pMainWindow->hide();
}
