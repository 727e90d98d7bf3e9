#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbUndoController.h>
#include <kit/OdDbUndoFiler.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A host's controller that keeps the steps as it gets them and writes down
// every push and pop with its size; a pop can be made to fail.
class RecordingController : public OdDbUndoController
{
public:
    struct Step
    {
        OdUInt32 options;
        std::vector<OdUInt8> bytes;
    };

    void pushData(OdStreamBuf* pStream, OdUInt32 size, OdUInt32 options) override
    {
        Step step{options, std::vector<OdUInt8>(size)};
        pStream->getBytes(step.bytes.data(), size);
        m_steps.push_back(step);
        m_log.push_back("push " + std::to_string(size));
    }
    bool hasData() const override { return !m_steps.empty(); }
    OdUInt32 popData(OdStreamBuf* pStream) override
    {
        if (m_popFailure != eOk)
            throw OdError(m_popFailure, OdString(L"the step cannot be read back"));
        if (m_steps.empty())
            throw OdError(eEndOfFile);
        const Step step = m_steps.back();
        m_steps.pop_back();
        pStream->putBytes(step.bytes.data(), static_cast<OdUInt32>(step.bytes.size()));
        m_log.push_back("pop " + std::to_string(step.bytes.size()));
        return step.options;
    }
    OdRxIteratorPtr newRecordStackIterator() const override { return OdRxIteratorPtr(); }
    void clearData() override
    {
        m_steps.clear();
        m_log.push_back("clear");
    }

    std::vector<Step> m_steps;
    std::vector<std::string> m_log;
    OdResult m_popFailure = eOk;
};

class ControllerHost : public OdDbHostAppServices
{
public:
    OdDbUndoControllerPtr newUndoController() override
    {
        ++m_nAsked;
        return OdDbUndoControllerPtr(&m_controller);
    }

    OdStaticRxObject<RecordingController> m_controller;
    int m_nAsked = 0;
};

class UndoControllerUse : public KitWithDrawing<ControllerHost>
{
protected:
    void SetUp() override
    {
        KitWithDrawing<ControllerHost>::SetUp();
        m_pModel = OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
    }
    void TearDown() override
    {
        m_pModel.release();
        KitWithDrawing<ControllerHost>::TearDown();
    }

    RecordingController& controller() { return m_host.m_controller; }
    double ltscale() const { return m_pDb->headerValue(L"LTSCALE")->getDouble(); }
    void setLtscale(double value) { m_pDb->setHeaderValue(L"LTSCALE", numberValue(kReal, value)); }
    OdDbLinePtr addLine(const OdGePoint3d& end)
    {
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setEndPoint(end);
        m_pModel->appendOdDbEntity(pLine.get());
        return pLine;
    }

    OdDbBlockTableRecordPtr m_pModel;
};

} // namespace

TEST_F(UndoControllerUse, FinishedGroupsTravelThroughTheHostsControllerAndComeBackWhole)
{
    EXPECT_EQ(m_host.m_nAsked, 0) << "a new drawing has filed nothing yet";
    const OdDbLinePtr pLine = addLine({1.0, 0.0, 0.0});
    const OdDbObjectId lineId = pLine->objectId();
    m_pDb->startUndoRecord();
    pLine->setEndPoint({5.0, 5.0, 0.0});
    setLtscale(3.0);
    m_pDb->startUndoRecord();
    ASSERT_EQ(controller().m_steps.size(), 2u);
    EXPECT_EQ(m_host.m_nAsked, 1) << "asked once, when the first group was filed";
    const std::string secondPush = controller().m_log.back();
    controller().m_log.clear();

    m_pDb->undo();
    EXPECT_EQ(controller().m_log, (std::vector<std::string>{"pop" + secondPush.substr(4)}))
        << "the newest step comes back as it went, and its reverse stays in the kit";
    EXPECT_EQ(pLine->endPoint(), OdGePoint3d(1.0, 0.0, 0.0))
        << "the entity record found its object by the id inside it";
    EXPECT_EQ(ltscale(), 1.0);
    EXPECT_TRUE(m_pDb->hasRedo());

    controller().m_log.clear();
    m_pDb->redo();
    ASSERT_EQ(controller().m_log.size(), 1u);
    EXPECT_EQ(controller().m_log[0].substr(0, 5), "push ") << "a redo's records are an undo step";
    EXPECT_EQ(pLine->endPoint(), OdGePoint3d(5.0, 5.0, 0.0));
    EXPECT_EQ(ltscale(), 3.0);

    m_pDb->undo();
    m_pDb->undo();
    EXPECT_TRUE(pLine->isErased()) << "undoing the addition";
    EXPECT_FALSE(m_pDb->hasUndo());
    m_pDb->redo();
    m_pDb->redo();
    EXPECT_FALSE(pLine->isErased());
    EXPECT_EQ(pLine->ownerId(), m_pDb->getModelSpaceId()) << "ids inside records survive";
    EXPECT_EQ(lineId.openObject().get(), pLine.get());
    EXPECT_EQ(pLine->endPoint(), OdGePoint3d(5.0, 5.0, 0.0));
    EXPECT_EQ(m_host.m_nAsked, 1) << "the controller is kept";

    m_pDb->clearUndo();
    EXPECT_EQ(controller().m_log.back(), "clear");
    EXPECT_FALSE(m_pDb->hasUndo());
    EXPECT_FALSE(m_pDb->hasRedo());
}

TEST_F(UndoControllerUse, TransactionsCountTheStepsFiledSinceTheyBegan)
{
    setLtscale(2.0);
    m_pDb->startUndoRecord();
    ASSERT_EQ(controller().m_steps.size(), 1u);

    m_pDb->startTransaction();
    setLtscale(3.0);
    m_pDb->startUndoRecord();
    setLtscale(4.0);
    m_pDb->startUndoRecord();
    m_pDb->setGRIDMODE(true);     // still open when the transaction is aborted
    m_pDb->abortTransaction();
    EXPECT_EQ(ltscale(), 2.0);
    EXPECT_FALSE(m_pDb->getGRIDMODE());
    EXPECT_EQ(controller().m_steps.size(), 1u) << "only the step from before is left";
    EXPECT_FALSE(m_pDb->hasRedo());

    // With undo off, an ended transaction leaves no steps behind.
    m_pDb->disableUndoRecording(true);
    m_pDb->startTransaction();
    setLtscale(5.0);
    m_pDb->startUndoRecord();
    setLtscale(6.0);
    m_pDb->endTransaction();
    m_pDb->disableUndoRecording(false);
    EXPECT_EQ(ltscale(), 6.0);
    EXPECT_EQ(controller().m_steps.size(), 1u);
    m_pDb->undo();
    EXPECT_EQ(ltscale(), 1.0) << "the step from before the transaction was undone";
    EXPECT_FALSE(m_pDb->hasUndo());
}

TEST_F(UndoControllerUse, AStepThatCannotBeHadBackIsAnErrorWithNothingReplayed)
{
    struct Case
    {
        const char* why;
        OdResult expected;
        void (*spoil)(RecordingController&);
    };
    const Case cases[] = {
        {"the controller fails", eFileAccessErr,
         [](RecordingController& c) { c.m_popFailure = eFileAccessErr; }},
        {"the step is cut short", eInvalidUndoRecord,
         [](RecordingController& c) { c.m_steps.back().bytes.resize(c.m_steps.back().bytes.size() - 3); }},
        {"the step has bytes after its records", eInvalidUndoRecord,
         [](RecordingController& c) { c.m_steps.back().bytes.push_back(0); }},
        {"the step is none of the kit's", eInvalidUndoRecord,
         [](RecordingController& c) { c.m_steps.back().options += 1000; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        m_pDb->clearUndo();
        controller().m_popFailure = eOk;
        setLtscale(1.0);
        m_pDb->startUndoRecord();
        m_pDb->setGRIDMODE(true);
        setLtscale(2.0);
        m_pDb->startUndoRecord();
        row.spoil(controller());

        EXPECT_EQ(codeOf([this] { m_pDb->undo(); }), row.expected);
        EXPECT_EQ(ltscale(), 2.0) << "nothing half replayed";
        EXPECT_TRUE(m_pDb->getGRIDMODE());
        EXPECT_FALSE(m_pDb->hasRedo());
        m_pDb->setGRIDMODE(false);
    }
}

TEST_F(UndoControllerUse, ARecordThatFailsLeavesTheRestOfItsStepWithTheController)
{
    setLtscale(2.0);
    // An entity record whose id names nothing in this drawing.
    OdDbDwgFiler* pFiler = m_pDb->undoFiler();
    pFiler->wrClass(OdDbLine::desc());
    pFiler->wrSoftPointerId(OdDbObjectId(OdDbHandle(0xFFFFF), m_pDb.get()));
    m_pDb->startUndoRecord();
    controller().m_log.clear();

    EXPECT_EQ(codeOf([this] { m_pDb->undo(); }), eInvalidUndoRecord);
    EXPECT_EQ(ltscale(), 2.0) << "the older record was not reached";
    ASSERT_EQ(controller().m_log.size(), 2u);
    EXPECT_EQ(controller().m_log[1].substr(0, 5), "push ") << "what is left went back";
    ASSERT_TRUE(m_pDb->hasUndo());
    m_pDb->undo();
    EXPECT_EQ(ltscale(), 1.0) << "the next undo goes on past the dropped record";
    EXPECT_FALSE(m_pDb->hasUndo());
}

TEST(UndoFilerBytesTest, AGroupSurvivesItsBytesAndRefusesDamagedOnes)
{
    OdStaticRxObject<RecordingServices> services;
    TqTestKitSession kit;
    kit.Start(&services);
    {
        OdDbUndoFiler group;
        group.wrClass(OdDbDatabase::desc());
        group.wrInt16(42);
        group.wrString(L"text");
        group.wrClass(OdDbLine::desc());
        group.wrDouble(0.5);
        const std::vector<OdUInt8> bytes = group.toBytes();

        const std::unique_ptr<OdDbUndoFiler> pBack = OdDbUndoFiler::fromBytes(bytes);
        ASSERT_EQ(pBack->numRecords(), 2u);
        EXPECT_EQ(pBack->recordClass(0), OdDbDatabase::desc());
        EXPECT_EQ(pBack->recordClass(1), OdDbLine::desc());
        pBack->openRecord(0);
        EXPECT_EQ(pBack->rdInt16(), 42);
        EXPECT_EQ(pBack->rdString(), OdString(L"text"));
        EXPECT_EQ(codeOf([&pBack] { pBack->rdInt8(); }), eEndOfFile) << "records keep their ends";
        pBack->openRecord(1);
        EXPECT_EQ(pBack->rdDouble(), 0.5);
        EXPECT_EQ(pBack->toBytes(), bytes);

        EXPECT_EQ(OdDbUndoFiler::fromBytes(OdDbUndoFiler().toBytes())->numRecords(), 0u);
        for (std::size_t cut : {std::size_t(0), std::size_t(3), bytes.size() / 2, bytes.size() - 1}) {
            SCOPED_TRACE(cut);
            const std::vector<OdUInt8> shortBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_EQ(codeOf([&shortBytes] { OdDbUndoFiler::fromBytes(shortBytes); }),
                      eInvalidUndoRecord);
        }
    }
    {
        // A record of a class unregistered since it was filed.
        registerTestClasses();
        OdDbUndoFiler group;
        group.wrClass(TestEntity::desc());
        group.wrInt16(1);
        const std::vector<OdUInt8> bytes = group.toBytes();
        unregisterTestClasses();
        EXPECT_EQ(codeOf([&bytes] { OdDbUndoFiler::fromBytes(bytes); }), eNotRegistered);
    }
    kit.Stop();
}
