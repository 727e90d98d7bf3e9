#include "support/TqDatabaseFixture.h"

#include <documents/TqRecentlyErasedImpl.h>

#include <kernel/TqRecentlyErased.h>

#include <kit/OdEdCommand.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>

#include <functional>
#include <vector>

namespace {

// A command whose work the test chooses.
class TestCommand : public OdEdCommand
{
public:
    const OdString groupName() const override { return L"TESTS"; }
    const OdString globalName() const override { return m_name; }
    void execute(OdEdCommandContext*) override { m_work(); }

    OdString m_name;
    std::function<void()> m_work;
};

enum class Ending
{
    Ended,
    Cancelled,
    Failed,
};

class TqRecentlyErasedImplTest : public TqDatabaseFixture
{
protected:
    // Runs a command through the kit's command stack, which tells the
    // editor's reactors how it went.
    void Run(const wchar_t* name, Ending ending, std::function<void()> work = [] {})
    {
        OdSmartPtr<TestCommand> pCommand = OdRxObjectImpl<TestCommand>::createObject();
        pCommand->m_name = name;
        pCommand->m_work = [ending, work] {
            work();
            if (ending == Ending::Cancelled)
                throw OdEdCancel();
            if (ending == Ending::Failed)
                throw OdError(eInvalidInput);
        };
        try {
            odedRegCmds()->executeCommand(pCommand.get(), nullptr);
        } catch (const OdEdCancel&) {
        } catch (const OdError&) {
        }
    }

    static std::vector<OdDbObjectId> Ids(const CTqRecentlyErased* pList)
    {
        const OdArray<OdDbObjectId>& objects = pList->GetObjects();
        return std::vector<OdDbObjectId>(objects.begin(), objects.end());
    }
};

} // namespace

TEST_F(TqRecentlyErasedImplTest, erasingCommandsKeepWhatTheyErasedWhenTheyEndNormally)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    std::vector<OdDbObjectPtr> objects;
    for (int i = 0; i < 5; ++i)
        objects.push_back(AddObject(pDb.get()));
    CTqRecentlyErased* pList = pDb->GetRecentlyErased();
    ASSERT_NE(pList, nullptr);

    // Erased outside an erasing command: not collected.
    objects[4]->erase();
    EXPECT_TRUE(pList->GetObjects().isEmpty());

    Run(L"_DELETE", Ending::Ended, [&] {
        objects[2]->erase();
        objects[0]->erase();
        objects[1]->erase();
        objects[4]->erase(false);   // unerased: not recorded
    });
    const std::vector<OdDbObjectId> firstDelete = {objects[2]->objectId(), objects[0]->objectId(),
                                                   objects[1]->objectId()};
    EXPECT_EQ(Ids(pList), firstDelete);

    struct
    {
        const char* label;
        const wchar_t* command;
        Ending ending;
        bool bErases;               // the command erases objects[3]
        bool bListBecomesErased;    // afterwards the list is {objects[3]}
        bool bListEmpty;            // afterwards the list is empty
    } const rows[] = {
        {"cancelled delete keeps the list", L"_DELETE", Ending::Cancelled, true, false, false},
        {"failed delete keeps the list", L"_DELETE", Ending::Failed, true, false, false},
        {"delete without underscore is not tracked", L"DELETE", Ending::Ended, true, false, false},
        {"another command changes nothing", L"_LINE", Ending::Ended, true, false, false},
        {"make block replaces the list", L"_MAKEBLOCK", Ending::Ended, true, true, false},
        {"dash export replaces the list", L"_-EXPORTDRAWING", Ending::Ended, true, true, false},
        {"undelete empties the list", L"_UNDELETE", Ending::Ended, false, false, true},
        {"cancelled undelete empties it too", L"_UNDELETE", Ending::Cancelled, false, false, true},
        {"failed close component empties it", L"_CLOSECOMPONENT", Ending::Failed, false, false, true},
        {"save component empties it", L"_SAVECOMPONENT", Ending::Ended, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Start each row from the first delete's list.
        for (const OdDbObjectPtr& pObject : objects)
            pObject->erase(false);
        Run(L"_DELETE", Ending::Ended, [&] {
            for (int index : {2, 0, 1})
                objects[index]->erase();
        });
        ASSERT_EQ(Ids(pList), firstDelete);

        Run(row.command, row.ending, [&] {
            if (row.bErases)
                objects[3]->erase();
        });
        if (row.bListBecomesErased)
            EXPECT_EQ(Ids(pList), std::vector<OdDbObjectId>{objects[3]->objectId()});
        else if (row.bListEmpty)
            EXPECT_TRUE(pList->GetObjects().isEmpty());
        else
            EXPECT_EQ(Ids(pList), firstDelete);
        EXPECT_FALSE(static_cast<CTqRecentlyErasedImpl*>(pList)->IsEnabled());
    }
}

TEST_F(TqRecentlyErasedImplTest, erasuresInAnotherDrawingAreNotCollected)
{
    OdSmartPtr<CTqDatabaseImpl> pThis = NewDatabase();
    OdSmartPtr<CTqDatabaseImpl> pOther = NewDatabase();
    OdDbObjectPtr pMine = AddObject(pThis.get());
    OdDbObjectPtr pTheirs = AddObject(pOther.get());
    Run(L"_DELETE", Ending::Ended, [&] { pMine->erase(); });
    ASSERT_EQ(Ids(pThis->GetRecentlyErased()), std::vector<OdDbObjectId>{pMine->objectId()});

    // The editor tells every drawing of every command: a delete in the other
    // drawing leaves this one's list empty.
    Run(L"_DELETE", Ending::Ended, [&] { pTheirs->erase(); });
    EXPECT_TRUE(pThis->GetRecentlyErased()->GetObjects().isEmpty());
    EXPECT_EQ(Ids(pOther->GetRecentlyErased()), std::vector<OdDbObjectId>{pTheirs->objectId()});
}

TEST_F(TqRecentlyErasedImplTest, aClosedDrawingHearsNoMoreCommands)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    OdSmartPtr<CTqDatabaseImpl> pKept = NewDatabase();
    OdDbObjectPtr pObject = AddObject(pKept.get());
    pDb.release();
    // Would reach a destroyed list if the drawing had not left the editor.
    Run(L"_DELETE", Ending::Ended, [&] { pObject->erase(); });
    EXPECT_EQ(Ids(pKept->GetRecentlyErased()), std::vector<OdDbObjectId>{pObject->objectId()});
}

namespace {

// Closes a drawing from inside the editor's notification of a command start.
class ClosingReactor : public OdEditorReactor
{
public:
    void commandWillStart(OdEdCommand*, OdEdCommandContext*) override { m_pDb.release(); }

    OdSmartPtr<CTqDatabaseImpl> m_pDb;
};

} // namespace

TEST_F(TqRecentlyErasedImplTest, aDrawingClosedWhileTheEditorNotifiesIsNotReachedAgain)
{
    OdSmartPtr<ClosingReactor> pCloser = OdRxObjectImpl<ClosingReactor>::createObject();
    odedEditor()->addReactor(pCloser.get());
    pCloser->m_pDb = NewDatabase();
    OdSmartPtr<CTqDatabaseImpl> pKept = NewDatabase();
    OdDbObjectPtr pObject = AddObject(pKept.get());

    // The closed drawing's list left the editor during the notification; the
    // editor lets go of what it held only afterwards (valgrind or ASan show
    // a use after free here if that was the list itself).
    Run(L"_DELETE", Ending::Ended, [&] { pObject->erase(); });
    EXPECT_TRUE(pCloser->m_pDb.isNull());
    EXPECT_EQ(Ids(pKept->GetRecentlyErased()), std::vector<OdDbObjectId>{pObject->objectId()});
    odedEditor()->removeReactor(pCloser.get());
}
