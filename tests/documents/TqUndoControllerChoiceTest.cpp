#include "support/TqDatabaseFixture.h"
#include "support/TqPrinters.h"

#include <documents/TqUndoControllerImpl.h>
#include <documents/XeUndoControllerImpl.h>

#include <kit/TqDbExtension.h>

namespace {

// Holds the kit's permanent-undo switch.
class PermanentUndoHook : public CTqDbExtension
{
};

// The host services with the program's undo controllers registered, as at
// kit start, and a kit hook that holds the permanent-undo switch.
class TqUndoControllerChoiceTest : public TqDatabaseFixture
{
protected:
    void SetUp() override
    {
        TqDatabaseFixture::SetUp();
        CTqUndoController::rxInit();
        CTqUndoControllerImpl::rxInit();
        CXeUndoControllerImpl::rxInit();
        m_pPreviousHook = GetTqDbExtension();
        SetTqDbExtension(&m_hook);
    }

    void TearDown() override
    {
        SetTqDbExtension(m_pPreviousHook);
        CXeUndoControllerImpl::rxUninit();
        CTqUndoControllerImpl::rxUninit();
        CTqUndoController::rxUninit();
        TqDatabaseFixture::TearDown();
    }

    PermanentUndoHook m_hook;
    CTqDbExtension* m_pPreviousHook = nullptr;
};

} // namespace

TEST_F(TqUndoControllerChoiceTest, DebugModeBitChoosesTheControllerAndThePermanentUndoSwitch)
{
    struct Row
    {
        int debugMode;
        OdRxClass* (*expectedClass)();
        bool bPermanent;
    };
    const Row rows[] = {
        {0, &CTqUndoControllerImpl::desc, false},
        {0x4, &CTqUndoControllerImpl::desc, false},
        {0x80000, &CXeUndoControllerImpl::desc, true},
        {0x80000 | 0x4, &CXeUndoControllerImpl::desc, true},
        {0x40000 | 0x100000, &CTqUndoControllerImpl::desc, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.debugMode);
        m_hook.EnablePermanentUndo(!row.bPermanent);
        m_pHost->setDEBUGMODE(row.debugMode);
        const OdDbUndoControllerPtr pController = m_pHost->newUndoController();
        ASSERT_FALSE(pController.isNull());
        EXPECT_EQ(pController->isA(), row.expectedClass());
        EXPECT_EQ(pController->numRefs(), 1u) << "the kit holds the only reference";
        EXPECT_EQ(m_hook.IsPermanentUndoEnabled(), row.bPermanent);
    }
}

TEST_F(TqUndoControllerChoiceTest, ADrawingAsksForItsControllerWhenItFilesItsFirstStep)
{
    m_pHost->setDEBUGMODE(0x80000);
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    pDb->setCIRCLERAD(2.0);
    EXPECT_FALSE(m_hook.IsPermanentUndoEnabled()) << "no step filed yet, no controller";
    pDb->startUndoRecord();
    EXPECT_TRUE(m_hook.IsPermanentUndoEnabled());

    // The unlimited controller gives the step back: undo and redo work
    // through it as through any.
    pDb->undo();
    EXPECT_EQ(pDb->getCIRCLERAD(), 0.0);
    pDb->redo();
    EXPECT_EQ(pDb->getCIRCLERAD(), 2.0);
}

TEST_F(TqUndoControllerChoiceTest, ServicesWithoutTheProgramsControllersGiveTheKitsOwn)
{
    CXeUndoControllerImpl::rxUninit();
    CTqUndoControllerImpl::rxUninit();
    for (int debugMode : {0, 0x80000}) {
        SCOPED_TRACE(debugMode);
        m_pHost->setDEBUGMODE(debugMode);
        const OdDbUndoControllerPtr pController = m_pHost->newUndoController();
        ASSERT_FALSE(pController.isNull());
        EXPECT_EQ(dynamic_cast<CTqUndoController*>(pController.get()), nullptr);
    }
    CTqUndoControllerImpl::rxInit();
    CXeUndoControllerImpl::rxInit();
}
