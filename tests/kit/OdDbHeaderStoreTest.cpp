#include "OdRxKitTestSupport.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbUserTimer.h>
#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <vector>

namespace {

class HeaderChangeLog : public OdDbDatabaseReactor
{
public:
    void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override
    {
        m_changed.push_back(name);
    }
    std::vector<OdString> m_changed;
};

class HeaderStoreTest : public KitWithDrawing<OdDbHostAppServices>
{
protected:
    OdDbObjectId AddLayer(const OdChar* name, bool bFrozen)
    {
        const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
        pLayer->setName(name);
        pLayer->setIsFrozen(bFrozen);
        return OdDbSymbolTable::cast(m_pDb->getLayerTableId().openObject().get())->add(pLayer.get());
    }
};

OdDbDate Days(double days)
{
    OdDbDate date;
    date.setJulianDate(days);
    return date;
}

struct StoreCase
{
    const OdChar* name;
    std::function<void(OdDbDatabase&)> store;
    std::function<bool(const OdDbDatabase&)> stored;
    bool bEdit;     // marks the drawing modified
};

const StoreCase kStores[] = {
    {L"TDUSRTIMER", [](OdDbDatabase& db) { odDbSetTDUSRTIMER(db, Days(2460000.25)); },
     [](const OdDbDatabase& db) { return db.OdDbDatabase::getTDUSRTIMER() == Days(2460000.25); },
     false},
    {L"TDUCREATE", [](OdDbDatabase& db) { odDbSetTDUCREATE(db, Days(2450000.5)); },
     [](const OdDbDatabase& db) { return db.getTDUCREATE() == Days(2450000.5); }, false},
    {L"TDUUPDATE", [](OdDbDatabase& db) { odDbSetTDUUPDATE(db, Days(2450001.5)); },
     [](const OdDbDatabase& db) { return db.getTDUUPDATE() == Days(2450001.5); }, false},
    {L"TDINDWG", [](OdDbDatabase& db) { odDbSetTDINDWG(db, Days(0.125)); },
     [](const OdDbDatabase& db) { return db.getTDINDWG() == Days(0.125); }, false},
    {L"DWGCODEPAGE", [](OdDbDatabase& db) { odDbSetDWGCODEPAGE(db, CP_ANSI_1251); },
     [](const OdDbDatabase& db) { return db.getDWGCODEPAGE() == CP_ANSI_1251; }, true},
    {L"PSTYLEMODE", [](OdDbDatabase& db) { odDbSetPSTYLEMODE(db, false); },
     [](const OdDbDatabase& db) { return !db.getPSTYLEMODE(); }, true},
    {L"PUCSORG", [](OdDbDatabase& db) { odDbSetPUCSORG(db, OdGePoint3d(1.0, 2.0, 3.0)); },
     [](const OdDbDatabase& db) { return db.getPUCSORG() == OdGePoint3d(1.0, 2.0, 3.0); }, true},
    {L"UCSYDIR", [](OdDbDatabase& db) { odDbSetUCSYDIR(db, OdGeVector3d(0.0, 0.0, 1.0)); },
     [](const OdDbDatabase& db) { return db.getUCSYDIR() == OdGeVector3d(0.0, 0.0, 1.0); },
     true},
};

// The host writes its own record of the old value: the kit's storing
// functions leave none, whatever the caller's undo state was.
TEST_F(HeaderStoreTest, storingFunctionsTellReactorsButRecordNothing)
{
    OdStaticRxObject<HeaderChangeLog> log;
    m_pDb->addReactor(&log);
    for (const StoreCase& row : kStores) {
        SCOPED_TRACE(OdString(row.name).toQString().toStdString());
        m_pDb->clearUndo();
        m_pDb->setModified(false);
        log.m_changed.clear();
        row.store(*m_pDb);
        EXPECT_TRUE(row.stored(*m_pDb));
        EXPECT_FALSE(m_pDb->hasUndo());
        EXPECT_FALSE(m_pDb->isUndoRecordingDisabled());
        EXPECT_EQ(m_pDb->isModified(), row.bEdit);
        EXPECT_EQ(log.m_changed, std::vector<OdString>{OdString(row.name)});
    }
    // A caller's own disabling stays.
    m_pDb->disableUndoRecording(true);
    odDbSetTDINDWG(*m_pDb, Days(1.0));
    EXPECT_TRUE(m_pDb->isUndoRecordingDisabled());
    m_pDb->removeReactor(&log);
}

TEST_F(HeaderStoreTest, currentLayerTakesAnyLayerOfTheDrawingFrozenOnesIncluded)
{
    const OdDbObjectId frozenId = AddLayer(L"Frozen", true);
    m_pDb->setCLAYER(frozenId);
    EXPECT_EQ(m_pDb->getCLAYER(), frozenId);
    EXPECT_EQ(m_pDb->headerValue(L"CLAYER")->getString(), OdString(L"Frozen"));

    const OdDbObjectId erasedId = AddLayer(L"Erased", false);
    erasedId.openObject()->erase();
    OdDbDatabasePtr pOther = m_host.createDatabase();
    for (const OdDbObjectId& id : {OdDbObjectId(), m_pDb->getModelSpaceId(), erasedId,
                                   pOther->getLayerZeroId()}) {
        EXPECT_THROW(m_pDb->setCLAYER(id), OdError);
        EXPECT_EQ(m_pDb->getCLAYER(), frozenId);
    }

    // A name that no layer has leaves the drawing without a current layer.
    m_pDb->setHeaderValue(L"CLAYER", textValue(L"gone").get());
    EXPECT_TRUE(m_pDb->getCLAYER().isNull());
}

TEST_F(HeaderStoreTest, tileModeMakesTheModelOrThePaperLayoutCurrent)
{
    ASSERT_TRUE(m_pDb->getTILEMODE());
    m_pDb->clearUndo();
    m_pDb->setTILEMODE(false);
    EXPECT_FALSE(m_pDb->getTILEMODE());
    EXPECT_EQ(m_pDb->layoutName(m_pDb->currentLayoutId()), OdString(L"Layout1"));
    m_pDb->startUndoRecord();
    m_pDb->setTILEMODE(true);
    EXPECT_EQ(m_pDb->layoutName(m_pDb->currentLayoutId()), OdString(L"Model"));

    // Each switch undoes as one change: layout and value together.
    m_pDb->undo();
    EXPECT_FALSE(m_pDb->getTILEMODE());
    EXPECT_EQ(m_pDb->layoutName(m_pDb->currentLayoutId()), OdString(L"Layout1"));
}

} // namespace
