#include "TqDocumentManagerFixture.h"

#include <documents/TqIOImpl.h>

#include <kernel/TqUtils.h>

#include <kit/OdError.h>

// The DWF library beside the executable is opened on first use, kept for
// the next, and opened again after the kit's stop closed it; it reads and
// writes no DWF and says so.
TEST_F(TqDocumentManagerFixture, DwfGoesThroughItsLibraryWhichRefusesIt)
{
    const QString previous = CTqUtils::applicationDirPath();
    SetApplicationDirPath(QStringLiteral(TQ_TEST_BIN_DIR));
    CTqIOImpl io;
    EXPECT_FALSE(io.IsDWFLoaded());
    try {
        io.ReadDWFFile(CTqString(L"/tmp/plan.dwf"));
        ADD_FAILURE() << "a DWF read must fail";
    } catch (const OdError& error) {
        EXPECT_TRUE(error.description().toQString().contains("DWF")) << qPrintable(
            error.description().toQString());
    }
    EXPECT_TRUE(io.IsDWFLoaded());
    EXPECT_THROW(io.ReadDWFFile(CTqString(L"/tmp/plan.dwf")), OdError);

    const CTqDatabasePtr pDb = NewDatabase();
    EXPECT_FALSE(io.WriteDWFFile(pDb.get(), CTqString(L"/tmp/plan.dwf")));
    ASSERT_FALSE(m_hub.m_output.empty());
    EXPECT_TRUE(m_hub.m_output.back().text.contains("DWF"));

    io.Unload();
    EXPECT_FALSE(io.IsDWFLoaded());
    EXPECT_THROW(io.ReadDWFFile(CTqString(L"/tmp/plan.dwf")), OdError);
    EXPECT_TRUE(io.IsDWFLoaded());
    SetApplicationDirPath(previous);
}

// Formats without a reader give no drawing, and their writers never claim
// a file they did not write.
TEST_F(TqDocumentManagerFixture, FormatsWithoutReaderOrWriterGiveNothingAndFail)
{
    CTqIOImpl io;
    const CTqDatabasePtr pDb = NewDatabase();
    CTqFileData::VyrVersion version = 14;
    EXPECT_TRUE(io.ReadVYRFile(CTqString(L"/tmp/a.vyr"), version).isNull());
    EXPECT_EQ(version, 14);
    EXPECT_FALSE(io.WriteVYRFile(pDb.get(), CTqString(L"/tmp/a.vyr"), version));
    EXPECT_TRUE(io.ReadSHPFile(CTqString(L"/tmp/a.shp")).isNull());
    EXPECT_FALSE(io.WriteSHPFile(pDb.get(), CTqString(L"/tmp/a.shp")));
    for (int debugMode2 : {0, 1}) {
        m_pHost->setDEBUGMODE2(debugMode2);
        EXPECT_TRUE(io.ReadCOLLADAFile(CTqString(L"/tmp/a.dae")).isNull());
        EXPECT_FALSE(io.WriteCOLLADAFile(pDb.get(), CTqString(L"/tmp/a.dae")));
    }
}
