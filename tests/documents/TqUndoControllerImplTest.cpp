#include "MemoryStreamBuf.h"
#include "support/TqDatabaseFixture.h"
#include "support/TestFolder.h"

#include <documents/TqUndoControllerImpl.h>

#include <kit/OdDbUndoControllerRecord.h>
#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdStaticRxObject.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <utility>
#include <vector>

namespace {

class TqUndoControllerImplTest : public TqDatabaseFixture
{
protected:
    void SetUp() override
    {
        TqDatabaseFixture::SetUp();
        m_pController = OdRxObjectImpl<CTqUndoControllerImpl>::createObject();
        m_pController->spillFile().SetFolder(m_folder.path());
    }

    void TearDown() override
    {
        m_pController.release();
        TqDatabaseFixture::TearDown();
    }

    void Push(const QByteArray& data, OdUInt32 options)
    {
        OdStaticRxObject<MemoryStreamBuf> stream(data);
        m_pController->pushData(&stream, static_cast<OdUInt32>(data.size()), options);
    }

    std::pair<OdUInt32, QByteArray> Pop()
    {
        OdStaticRxObject<MemoryStreamBuf> stream;
        const OdUInt32 options = m_pController->popData(&stream);
        return {options, stream.bytes()};
    }

    // Pops every step left, newest first, as (options, data); stops at the
    // end-of-file error, which must come.
    std::vector<std::pair<OdUInt32, QByteArray>> PopAll()
    {
        std::vector<std::pair<OdUInt32, QByteArray>> steps;
        for (;;) {
            try {
                steps.push_back(Pop());
            } catch (const OdError& error) {
                EXPECT_EQ(error.code(), eEndOfFile);
                return steps;
            }
            if (steps.size() > 100) {
                ADD_FAILURE() << "the controller does not run dry";
                return steps;
            }
        }
    }

    std::vector<OdUInt32> Options() const
    {
        const auto& list = m_pController->optionsList();
        return std::vector<OdUInt32>(list.begin(), list.end());
    }

    // Pushes steps 1..count of 10 data bytes each (54 bytes of memory), step
    // n with options n.
    void PushTenByteSteps(OdUInt32 first, OdUInt32 last)
    {
        for (OdUInt32 n = first; n <= last; ++n)
            Push(StepData(10, static_cast<char>('a' + n)), n);
    }

    QByteArray SpillFileBytes() const
    {
        QFile file(m_pController->spillFile().FileName());
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<no spill file>");
        return file.readAll();
    }

    TestFolder m_folder;
    OdSmartPtr<CTqUndoControllerImpl> m_pController;
};

// Room for three steps of 10 data bytes: 160 + 3 * (14 + 40).
constexpr OdUInt32 kThreeSteps = 322;

TEST_F(TqUndoControllerImplTest, EmptyControllerHasNothingToPop)
{
    EXPECT_FALSE(m_pController->hasData());
    EXPECT_EQ(m_pController->GetRecordCount(), 0u);
    EXPECT_EQ(m_pController->memoryUsed(), 160u);
    EXPECT_EQ(m_pController->GetRecordData(0).size(), 0u);
    EXPECT_TRUE(m_pController->newRecordStackIterator()->done());
    EXPECT_TRUE(PopAll().empty());
}

TEST_F(TqUndoControllerImplTest, StepsComeBackLastInFirstOutWithTheirMemory)
{
    Push(StepData(10, 'a'), 1);
    Push(StepData(20, 'b'), 2);
    Push(StepData(30, 'c'), 3);

    EXPECT_EQ(m_pController->memoryUsed(), 160u + (14 + 40) + (24 + 40) + (34 + 40));
    EXPECT_TRUE(m_pController->hasData());
    ASSERT_EQ(m_pController->GetRecordCount(), 3u);
    // Records are the options then the data; 0 is the newest.
    const OdBinaryData& newest = m_pController->GetRecordData(0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(newest.begin()), int(newest.size())),
              Le32(3) + StepData(30, 'c'));
    EXPECT_EQ(m_pController->GetRecordData(2).size(), 14u);
    EXPECT_EQ(m_pController->GetRecordData(3).size(), 0u);

    const auto steps = PopAll();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], std::make_pair(OdUInt32(3), StepData(30, 'c')));
    EXPECT_EQ(steps[1], std::make_pair(OdUInt32(2), StepData(20, 'b')));
    EXPECT_EQ(steps[2], std::make_pair(OdUInt32(1), StepData(10, 'a')));
    EXPECT_EQ(m_pController->memoryUsed(), 160u);
    EXPECT_FALSE(m_pController->hasData());
    EXPECT_TRUE(Options().empty());
}

TEST_F(TqUndoControllerImplTest, PushCopiesFromTheStreamsCurrentPosition)
{
    OdStaticRxObject<MemoryStreamBuf> stream(QByteArray("skip") + StepData(6, 'k') + "tail");
    stream.seek(4, OdDb::kSeekFromStart);
    m_pController->pushData(&stream, 6, 0xA1B2C3D4);

    EXPECT_EQ(Pop(), std::make_pair(OdUInt32(0xA1B2C3D4), StepData(6, 'k')));
}

TEST_F(TqUndoControllerImplTest, ShortStreamLeavesNoStepBehind)
{
    Push(StepData(3, 'a'), 1);
    OdStaticRxObject<MemoryStreamBuf> stream(StepData(4, 'b'));
    EXPECT_THROW(m_pController->pushData(&stream, 10, 2), OdError);

    EXPECT_EQ(m_pController->GetRecordCount(), 1u);
    EXPECT_EQ(Options(), (std::vector<OdUInt32>{1}));
    EXPECT_EQ(m_pController->memoryUsed(), 160u + 7 + 40);
}

TEST_F(TqUndoControllerImplTest, StepWithoutDataKeepsItsOptions)
{
    Push(QByteArray(), 5);
    EXPECT_EQ(Pop(), std::make_pair(OdUInt32(5), QByteArray()));
}

TEST_F(TqUndoControllerImplTest, IteratorWalksOptionsNewestFirst)
{
    Push(StepData(1, 'a'), 7);
    Push(StepData(1, 'b'), 8);
    Push(StepData(1, 'c'), 9);

    OdRxIteratorPtr pIt = m_pController->newRecordStackIterator();
    std::vector<OdUInt32> seen;
    std::vector<bool> nextResults;
    while (!pIt->done()) {
        OdDbUndoControllerRecordPtr pRecord = pIt->object();
        seen.push_back(pRecord->options());
        nextResults.push_back(pIt->next());
    }
    EXPECT_EQ(seen, (std::vector<OdUInt32>{9, 8, 7}));
    EXPECT_EQ(nextResults, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(pIt->next());
    try {
        pIt->object();
        ADD_FAILURE() << "object() on a finished iterator must throw";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eIteratorDone);
        EXPECT_EQ(int(error.code()), 129);
    }
}

TEST_F(TqUndoControllerImplTest, FullMemoryDropsOldestStepsAndSaysSo)
{
    m_pController->setLimits(0xFFFFFFFF, kThreeSteps);
    PushTenByteSteps(1, 3);
    ASSERT_EQ(m_pController->memoryUsed(), kThreeSteps);
    TakeOutput();

    // 64 bytes need the room of two old steps: the oldest goes with a
    // message, the second oldest's storage becomes the new record.
    Push(StepData(60, 'x'), 4);

    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("Undo truncated")});
    EXPECT_EQ(m_pController->memoryUsed(), 160u + (14 + 40) + (64 + 40));
    EXPECT_EQ(Options(), (std::vector<OdUInt32>{3, 4}));
    const auto steps = PopAll();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], std::make_pair(OdUInt32(4), StepData(60, 'x')));
    EXPECT_EQ(steps[1].first, 3u);
}

TEST_F(TqUndoControllerImplTest, RecordLimitCostsTheOldestStepSilently)
{
    m_pController->setLimits(2, 0x05FFFFFF);
    PushTenByteSteps(1, 3);

    EXPECT_TRUE(TakeOutput().isEmpty());
    EXPECT_EQ(m_pController->GetRecordCount(), 2u);
    EXPECT_EQ(Options(), (std::vector<OdUInt32>{2, 3}));
    EXPECT_EQ(m_pController->memoryUsed(), 160u + 2 * 54);
}

TEST_F(TqUndoControllerImplTest, LoweringTheLimitsDropsTheOldestSteps)
{
    PushTenByteSteps(1, 3);
    TakeOutput();

    m_pController->setLimits(1, 0x05FFFFFF);

    EXPECT_EQ(TakeOutput(), (QStringList{QStringLiteral("Undo truncated"),
                                         QStringLiteral("Undo truncated")}));
    EXPECT_EQ(Options(), (std::vector<OdUInt32>{3}));
    EXPECT_EQ(Pop().first, 3u);
}

TEST_F(TqUndoControllerImplTest, StepTooLargeToKeepIsReported)
{
    struct Case
    {
        const char* name;
        int dataSize;
        OdUInt32 recordsLeft;
    };
    // 318 data bytes make a record of the memory limit itself; 317 fit the
    // limit alone but not with the controller's own 160 bytes, so the old
    // step is dropped for nothing.
    const Case cases[] = {
        {"at the limit", 318, 1},
        {"beyond room even when empty", 317, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pController->clearData();
        m_pController->setLimits(0xFFFFFFFF, kThreeSteps);
        PushTenByteSteps(1, 1);
        TakeOutput();

        Push(StepData(c.dataSize, 'z'), 9);

        const QStringList output = TakeOutput();
        EXPECT_TRUE(output.contains(QStringLiteral("Undo step too large to keep"))) << output.join('|').toStdString();
        EXPECT_EQ(m_pController->GetRecordCount(), c.recordsLeft);
        for (OdUInt32 options : Options())
            EXPECT_NE(options, 9u);
    }
}

TEST_F(TqUndoControllerImplTest, TruncationLeavesTheActiveDrawingsUndoRecordingAsItWas)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    SetActiveDatabase(pDb.get());
    m_pController->setLimits(0xFFFFFFFF, kThreeSteps);
    for (bool bDisabled : {false, true}) {
        SCOPED_TRACE(bDisabled);
        pDb->disableUndoRecording(bDisabled);
        m_pController->clearData();
        PushTenByteSteps(1, 3);
        TakeOutput();

        Push(StepData(60, 'x'), 4);

        EXPECT_EQ(TakeOutput().size(), 1);
        EXPECT_EQ(pDb->isUndoRecordingDisabled(), bDisabled);
    }
    SetActiveDatabase(nullptr);
}

TEST_F(TqUndoControllerImplTest, SpillMovesMemoryToAFileOfRecordsAndTheirLengths)
{
    // Records of 8, 12 and 16 bytes (4 options + data) fill the memory.
    m_pController->setLimits(0xFFFFFFFF, 160 + 48 + 52 + 56);
    m_pController->setSpillEnabled(true);
    Push(StepData(4, 'a'), 1);
    Push(StepData(8, 'b'), 2);
    Push(StepData(12, 'c'), 3);
    EXPECT_TRUE(m_pController->spillFile().FileName().isEmpty());

    Push(StepData(1, 'd'), 4);

    EXPECT_TRUE(TakeOutput().isEmpty());
    EXPECT_EQ(m_pController->GetRecordCount(), 1u);
    EXPECT_EQ(m_pController->memoryUsed(), 160u + 5 + 40);
    EXPECT_TRUE(m_pController->hasData());
    EXPECT_EQ(Options(), (std::vector<OdUInt32>{1, 2, 3, 4}));
    const QFileInfo file(m_pController->spillFile().FileName());
    EXPECT_EQ(file.absolutePath(), QFileInfo(m_folder.path()).absoluteFilePath());
    EXPECT_TRUE(file.fileName().endsWith(QLatin1String(".und")));
    EXPECT_EQ(file.fileName().size(), 10);
    const QByteArray expected = Le32(1) + StepData(4, 'a') + Le32(8)
                                + Le32(2) + StepData(8, 'b') + Le32(12)
                                + Le32(3) + StepData(12, 'c') + Le32(16);
    EXPECT_EQ(SpillFileBytes().size(), 48);
    EXPECT_EQ(SpillFileBytes(), expected);

    const auto steps = PopAll();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0], std::make_pair(OdUInt32(4), StepData(1, 'd')));
    EXPECT_EQ(steps[1], std::make_pair(OdUInt32(3), StepData(12, 'c')));
    EXPECT_EQ(steps[2], std::make_pair(OdUInt32(2), StepData(8, 'b')));
    EXPECT_EQ(steps[3], std::make_pair(OdUInt32(1), StepData(4, 'a')));
    EXPECT_FALSE(m_pController->hasData());
    EXPECT_EQ(SpillFileBytes().size(), 0);
    EXPECT_EQ(m_pController->memoryUsed(), 160u);
}

TEST_F(TqUndoControllerImplTest, LoadStoppedByTheLimitKeepsTheRestInTheFile)
{
    m_pController->setLimits(0xFFFFFFFF, kThreeSteps);
    m_pController->setSpillEnabled(true);
    PushTenByteSteps(1, 6);     // step 4 spills 1-3
    PushTenByteSteps(7, 7);     // step 7 spills 4-6
    ASSERT_EQ(SpillFileBytes().size(), 6 * 18);
    EXPECT_EQ(Options(), (std::vector<OdUInt32>{1, 2, 3, 4, 5, 6, 7}));

    EXPECT_EQ(Pop().first, 7u);
    // Five of the six spilled steps fit one load; the oldest stays on disk.
    EXPECT_EQ(Pop().first, 6u);
    EXPECT_EQ(m_pController->GetRecordCount(), 4u);
    EXPECT_EQ(SpillFileBytes(), Le32(1) + StepData(10, 'a' + 1) + Le32(14));
    EXPECT_TRUE(m_pController->hasData());

    std::vector<OdUInt32> rest;
    for (const auto& step : PopAll())
        rest.push_back(step.first);
    EXPECT_EQ(rest, (std::vector<OdUInt32>{5, 4, 3, 2, 1}));
}

TEST_F(TqUndoControllerImplTest, SpilledStepsComeBackAfterSpillingIsSwitchedOff)
{
    m_pController->setLimits(0xFFFFFFFF, kThreeSteps);
    m_pController->setSpillEnabled(true);
    PushTenByteSteps(1, 4);
    m_pController->setSpillEnabled(false);

    EXPECT_EQ(PopAll().size(), 4u);
}

TEST_F(TqUndoControllerImplTest, SpilledRecordLargerThanOneLoadStillComesBack)
{
    // Two records of 104 bytes (144 of memory) spill; then the limits fall
    // below one record's memory.
    m_pController->setLimits(0xFFFFFFFF, 500);
    m_pController->setSpillEnabled(true);
    Push(StepData(100, 'a'), 1);
    Push(StepData(100, 'b'), 2);
    Push(StepData(100, 'c'), 3);
    ASSERT_EQ(SpillFileBytes().size(), 2 * 108);
    m_pController->setLimits(0xFFFFFFFF, 120);   // drops step 3 from memory
    EXPECT_EQ(Options(), (std::vector<OdUInt32>{1, 2}));

    const auto steps = PopAll();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], std::make_pair(OdUInt32(2), StepData(100, 'b')));
    EXPECT_EQ(steps[1], std::make_pair(OdUInt32(1), StepData(100, 'a')));
}

TEST_F(TqUndoControllerImplTest, SpillThatCannotBeWrittenFallsBackToTruncation)
{
    m_pController->setLimits(0xFFFFFFFF, kThreeSteps);
    m_pController->setSpillEnabled(true);
    m_pController->spillFile().SetWriteFunction(
        [](QIODevice&, const char*, qint64) { return false; });
    PushTenByteSteps(1, 3);
    TakeOutput();

    PushTenByteSteps(4, 4);

    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("Undo truncated")});
    EXPECT_TRUE(m_pController->spillFile().IsEmpty());
    EXPECT_EQ(SpillFileBytes().size(), 0);
    EXPECT_EQ(Options(), (std::vector<OdUInt32>{2, 3, 4}));
    std::vector<OdUInt32> popped;
    for (const auto& step : PopAll()) {
        popped.push_back(step.first);
        EXPECT_EQ(step.second, StepData(10, static_cast<char>('a' + step.first)));
    }
    EXPECT_EQ(popped, (std::vector<OdUInt32>{4, 3, 2}));
}

TEST_F(TqUndoControllerImplTest, FailedSpillLeavesEarlierSpilledStepsIntact)
{
    m_pController->setLimits(0xFFFFFFFF, kThreeSteps);
    m_pController->setSpillEnabled(true);
    PushTenByteSteps(1, 6);     // 1-3 spilled, 4-6 in memory
    ASSERT_EQ(SpillFileBytes().size(), 3 * 18);
    TakeOutput();
    // The second spill writes one record's bytes, then the disk is full.
    int nWrites = 0;
    m_pController->spillFile().SetWriteFunction(
        [&nWrites](QIODevice& device, const char* data, qint64 size) {
            return ++nWrites == 1 && device.write(data, size) == size;
        });

    PushTenByteSteps(7, 7);

    EXPECT_EQ(SpillFileBytes().size(), 3 * 18);
    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("Undo truncated")});
    EXPECT_EQ(Options(), (std::vector<OdUInt32>{1, 2, 3, 5, 6, 7}));
    std::vector<OdUInt32> popped;
    for (const auto& step : PopAll()) {
        popped.push_back(step.first);
        EXPECT_EQ(step.second, StepData(10, static_cast<char>('a' + step.first)));
    }
    EXPECT_EQ(popped, (std::vector<OdUInt32>{7, 6, 5, 3, 2, 1}));
}

TEST_F(TqUndoControllerImplTest, ClearDataForgetsEverythingAndDeletesTheSpillFile)
{
    m_pController->setLimits(0xFFFFFFFF, kThreeSteps);
    m_pController->setSpillEnabled(true);
    PushTenByteSteps(1, 4);
    const QString spillFile = m_pController->spillFile().FileName();
    ASSERT_TRUE(QFile::exists(spillFile));

    m_pController->clearData();

    EXPECT_FALSE(QFile::exists(spillFile));
    EXPECT_FALSE(m_pController->hasData());
    EXPECT_EQ(m_pController->memoryUsed(), 160u);
    EXPECT_TRUE(m_pController->newRecordStackIterator()->done());
    EXPECT_TRUE(PopAll().empty());
}

TEST_F(TqUndoControllerImplTest, SpillFileGoesWithTheController)
{
    m_pController->setLimits(0xFFFFFFFF, kThreeSteps);
    m_pController->setSpillEnabled(true);
    PushTenByteSteps(1, 4);
    const QString spillFile = m_pController->spillFile().FileName();
    ASSERT_TRUE(QFile::exists(spillFile));

    m_pController.release();

    EXPECT_FALSE(QFile::exists(spillFile));
}

TEST_F(TqUndoControllerImplTest, RunTimeClassMakesControllersWithOneReference)
{
    CTqUndoController::rxInit();
    CTqUndoControllerImpl::rxInit();
    ASSERT_NE(CTqUndoControllerImpl::desc(), nullptr);
    EXPECT_EQ(CTqUndoControllerImpl::desc()->name(), OdString(L"CTqUndoControllerImpl"));
    EXPECT_EQ(CTqUndoControllerImpl::desc()->myParent(), CTqUndoController::desc());
    EXPECT_EQ(CTqUndoController::desc()->myParent(), OdDbUndoController::desc());

    {
        OdSmartPtr<CTqUndoControllerImpl> pMade = CTqUndoControllerImpl::createObject();
        ASSERT_FALSE(pMade.isNull());
        EXPECT_EQ(pMade->numRefs(), 1u);
        EXPECT_EQ(pMade->isA(), CTqUndoControllerImpl::desc());
        EXPECT_TRUE(pMade->isKindOf(OdDbUndoController::desc()));
    }
    CTqUndoControllerImpl::rxUninit();
    CTqUndoController::rxUninit();
}

} // namespace
