#include "KitWithDxfFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdRxClass.h>
#include <kit/OdWrFileBuf.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Files in the style of a widespread small writer: an OBJECTS section with
// the root dictionary alone (no-layouts.dxf), or with a layout dictionary
// that has the sheet's layout but none for the model, and a sheet whose
// block record does not name its layout (no-model-layout.dxf). A line and a
// circle in model space.
QString fixture(const char* name)
{
    return QStringLiteral(TQ_TEST_SOURCE_DIR "/tests/kit/fixtures/layoutless/") + QString::fromUtf8(name);
}

class MissingLayout : public KitWithDxfFolder<>
{
protected:
    OdDbDatabasePtr read(const QString& file) { return m_host.readFile(OdString(file)); }

    // Both the layout and the block record name each other.
    void expectTiedLayout(OdDbDatabase* pDb, const OdDbObjectId& layoutId, const OdDbObjectId& blockId)
    {
        ASSERT_FALSE(layoutId.isNull());
        const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
        ASSERT_FALSE(pLayout.isNull());
        EXPECT_EQ(pLayout->getBlockTableRecordId(), blockId);
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(blockId.openObject().get());
        ASSERT_FALSE(pBlock.isNull());
        EXPECT_EQ(pBlock->getLayoutId(), layoutId);
        static_cast<void>(pDb);
    }

    // The model layout and a sheet layout, tied to their spaces, the model
    // current, and the line and circle in model space.
    void expectOpensOnModel(OdDbDatabase* pDb)
    {
        const OdDbObjectId modelLayoutId = pDb->findLayoutNamed(L"Model");
        expectTiedLayout(pDb, modelLayoutId, pDb->getModelSpaceId());
        EXPECT_EQ(pDb->currentLayoutId(), modelLayoutId);
        const OdDbBlockTableRecordPtr pPaper =
            OdDbBlockTableRecord::cast(pDb->getPaperSpaceId().openObject().get());
        ASSERT_FALSE(pPaper.isNull());
        expectTiedLayout(pDb, pPaper->getLayoutId(), pDb->getPaperSpaceId());

        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        std::vector<OdString> kinds;
        for (OdDbObjectIteratorPtr pIt = pModel->newIterator(); !pIt->done(); pIt->step())
            kinds.push_back(pIt->entity()->isA()->dxfName());
        EXPECT_EQ(kinds, (std::vector<OdString>{L"LINE", L"CIRCLE"}));
    }
};

class MissingLayoutFile : public MissingLayout, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(MissingLayoutFile, OpensOnModelSpaceAndSavesAFileThatAuditsClean)
{
    const OdDbDatabasePtr pDb = read(fixture(GetParam()));
    ASSERT_FALSE(pDb.isNull());
    expectOpensOnModel(pDb.get());
    // Made on reading, like missing default linetypes: no edit of the user's.
    EXPECT_FALSE(pDb->isModified());

    const QString saved = path("saved.dxf");
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(saved));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }
    QString output;
    EXPECT_EQ(TqRunDxfScript("audit_dxf.py", {saved}, &output), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("errors=0 entities=2"))) << output.toStdString();

    // Read back, the layouts are the file's own now.
    const OdDbDatabasePtr pAgain = read(saved);
    ASSERT_FALSE(pAgain.isNull());
    expectOpensOnModel(pAgain.get());
    EXPECT_EQ(pAgain->findLayoutNamed(L"Model").getHandle(), pDb->findLayoutNamed(L"Model").getHandle());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MissingLayoutFile,
                         ::testing::Values("no-layouts.dxf", "no-model-layout.dxf"));

// The sheet's layout the file has is kept and tied to its block record, not
// doubled by a made one.
TEST_F(MissingLayout, KeepsTheSheetLayoutTheFileHas)
{
    const OdDbDatabasePtr pDb = read(fixture("no-model-layout.dxf"));
    ASSERT_FALSE(pDb.isNull());
    const OdDbObjectId layout1 = pDb->findLayoutNamed(L"Layout1");
    ASSERT_FALSE(layout1.isNull());
    EXPECT_EQ(OdUInt64(layout1.getHandle()), 0x34u);
    expectTiedLayout(pDb.get(), layout1, pDb->getPaperSpaceId());
    EXPECT_TRUE(pDb->findLayoutNamed(L"Layout2").isNull());
}

} // namespace
