#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbObjectReactor.h>
#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class LoggingObjectReactor : public OdDbObjectReactor
{
public:
    explicit LoggingObjectReactor(Log* pLog) : m_pLog(pLog) {}
    void openedForModify(const OdDbObject*) override { m_pLog->push_back("object opened"); }
    void modified(const OdDbObject*) override { m_pLog->push_back("object modified"); }
    void erased(const OdDbObject*, bool erasing) override
    {
        m_pLog->push_back(erasing ? "object erased" : "object unerased");
    }

private:
    Log* m_pLog;
};

// Logs only what happens to one object, so the block's own changes stay out.
class LoggingDatabaseReactor : public OdDbDatabaseReactor
{
public:
    explicit LoggingDatabaseReactor(Log* pLog) : m_pLog(pLog) {}
    void objectAppended(const OdDbDatabase*, const OdDbObject* p) override { log(p, "appended"); }
    void objectUnAppended(const OdDbDatabase*, const OdDbObject* p) override { log(p, "unappended"); }
    void objectReAppended(const OdDbDatabase*, const OdDbObject* p) override { log(p, "reappended"); }
    void objectOpenedForModify(const OdDbDatabase*, const OdDbObject* p) override { log(p, "opened"); }
    void objectModified(const OdDbDatabase*, const OdDbObject* p) override { log(p, "modified"); }
    void objectErased(const OdDbDatabase*, const OdDbObject* p, bool erasing) override
    {
        log(p, erasing ? "erased" : "unerased");
    }
    const OdDbObject* m_pWatched = nullptr;

private:
    void log(const OdDbObject* p, const char* what)
    {
        if (p == m_pWatched)
            m_pLog->push_back(std::string("db ") + what);
    }
    Log* m_pLog;
};

class ObjectEvents : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        m_pDb = m_host.createDatabase();
        m_pModel = OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
    }
    void TearDown() override
    {
        m_pModel.release();
        m_pDb.release();
        KitStarted::TearDown();
    }
    OdDbLinePtr addLine()
    {
        const OdDbLinePtr pLine = OdDbLine::createObject();
        m_pModel->appendOdDbEntity(pLine.get());
        return pLine;
    }

    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdDbBlockTableRecordPtr m_pModel;
};

} // namespace

TEST_F(ObjectEvents, ReactorsHearEachChangeOfTheirObjectInOrder)
{
    Log log;
    OdStaticRxObject<LoggingObjectReactor> objectReactor(&log);
    OdStaticRxObject<LoggingDatabaseReactor> dbReactor(&log);
    m_pDb->addReactor(&dbReactor);
    // The reactors live on this stack: the drawing must let go of them
    // however the test ends.
    struct Detach
    {
        OdDbDatabase* pDb;
        OdDbDatabaseReactor* pReactor;
        ~Detach() { pDb->removeReactor(pReactor); }
    } detach{m_pDb.get(), &dbReactor};

    const OdDbLinePtr pLine = OdDbLine::createObject();
    dbReactor.m_pWatched = pLine.get();
    pLine->addReactor(&objectReactor);
    struct Unhook
    {
        OdDbObject* pObject;
        OdDbObjectReactor* pReactor;
        ~Unhook() { pObject->removeReactor(pReactor); }
    } unhook{pLine.get(), &objectReactor};
    m_pDb->startUndoRecord();
    m_pModel->appendOdDbEntity(pLine.get());
    m_pDb->startUndoRecord();
    log.clear();            // the defaults it took on the way in

    pLine->setEndPoint({1.0, 0.0, 0.0});
    pLine->erase();
    EXPECT_EQ(log, (Log{"object opened", "db opened", "object modified", "db modified",
                        "object opened", "db opened", "object erased", "db erased"}));

    log.clear();
    pLine->removeReactor(&objectReactor);
    m_pDb->startUndoRecord();
    m_pDb->undo();      // the erase and the change
    m_pDb->undo();      // the addition
    EXPECT_EQ(log.back(), "db unappended") << "undoing an addition is no erase";
    log.clear();
    m_pDb->redo();
    EXPECT_EQ(std::count(log.begin(), log.end(), "db reappended"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "object modified"), 0) << "removed reactor";
}

TEST_F(ObjectEvents, AnAbortedTransactionTakesBackEveryChangeMadeInIt)
{
    struct Case
    {
        const char* why;
        bool undoDisabled;
    };
    for (const Case& row : {Case{"with undo recording", false}, Case{"with undo disabled", true}}) {
        SCOPED_TRACE(row.why);
        m_pDb->clearUndo();
        m_pDb->disableUndoRecording(row.undoDisabled);
        const OdDbLinePtr pKept = addLine();
        pKept->setStartPoint({1.0, 1.0, 1.0});
        m_pDb->startUndoRecord();
        const bool hadUndo = m_pDb->hasUndo();

        m_pDb->startTransaction();
        pKept->setStartPoint({5.0, 5.0, 5.0});
        m_pDb->setGRIDMODE(!m_pDb->getGRIDMODE());
        const bool gridBefore = !m_pDb->getGRIDMODE();
        m_pDb->startTransaction();
        const OdDbLinePtr pNew = addLine();
        m_pDb->endTransaction();
        m_pDb->abortTransaction();

        EXPECT_EQ(m_pDb->numActiveTransactions(), 0);
        EXPECT_EQ(pKept->startPoint(), OdGePoint3d(1.0, 1.0, 1.0));
        EXPECT_EQ(m_pDb->getGRIDMODE(), gridBefore);
        EXPECT_TRUE(pNew->isErased()) << "what the transaction added goes";
        EXPECT_FALSE(pKept->isErased()) << "what was there before stays";
        EXPECT_FALSE(m_pDb->hasRedo()) << "an aborted change is nothing to redo";
        EXPECT_EQ(m_pDb->hasUndo(), hadUndo);
    }
    m_pDb->disableUndoRecording(false);

    const OdDbLinePtr pLine = addLine();
    m_pDb->startTransaction();
    pLine->setEndPoint({2.0, 2.0, 2.0});
    m_pDb->endTransaction();
    EXPECT_EQ(pLine->endPoint(), OdGePoint3d(2.0, 2.0, 2.0)) << "an ended transaction keeps";
    m_pDb->undo();
    EXPECT_EQ(pLine->endPoint(), OdGePoint3d()) << "and is undone like any change";

    for (auto call : {&OdDbDatabase::endTransaction, &OdDbDatabase::abortTransaction}) {
        try {
            (m_pDb.get()->*call)();
            ADD_FAILURE() << "ended a transaction never started";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eNotApplicable);
        }
    }
}
