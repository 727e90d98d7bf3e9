#include "support/TqDocumentManagerFixture.h"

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

// Formats without a reader are refused in words that name them, and their
// writers never claim a file they did not write.
TEST_F(TqDocumentManagerFixture, FormatsWithoutReaderOrWriterAreRefusedAndFail)
{
    CTqIOImpl io;
    EXPECT_FALSE(io.LoadSHP());
    EXPECT_FALSE(io.LoadVYR());
    const CTqDatabasePtr pDb = NewDatabase();
    CTqFileData::VyrVersion version = 14;
    const auto expectRefusal = [](auto read, const char* format) {
        try {
            read();
            ADD_FAILURE() << "a read of " << format << " must be refused";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eUnsupportedFileFormat);
            EXPECT_TRUE(error.context().toQString().contains(QLatin1String(format)))
                << qPrintable(error.context().toQString());
        }
    };
    expectRefusal([&] { io.ReadVYRFile(CTqString(L"/tmp/a.vyr"), version); }, "native format");
    EXPECT_EQ(version, 14);
    EXPECT_FALSE(io.WriteVYRFile(pDb.get(), CTqString(L"/tmp/a.vyr"), version));
    expectRefusal([&] { io.ReadSHPFile(CTqString(L"/tmp/a.shp")); }, "SHP");
    EXPECT_FALSE(io.WriteSHPFile(pDb.get(), CTqString(L"/tmp/a.shp")));
    for (int debugMode2 : {0, 1}) {
        m_pHost->setDEBUGMODE2(debugMode2);
        EXPECT_TRUE(io.ReadCOLLADAFile(CTqString(L"/tmp/a.dae")).isNull());
        EXPECT_FALSE(io.WriteCOLLADAFile(pDb.get(), CTqString(L"/tmp/a.dae")));
    }
}
