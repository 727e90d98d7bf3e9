#include "TqHostAppServicesFixture.h"

#include "support/TestFolder.h"
#include "support/TqFakeFileLocationsProfiles.h"
#include "support/TqPrinters.h"

#include <services/TqDWGTransHelper.h>

#include <kernel/TqFileBuf.h>
#include <kernel/TqIPCProtocol.h>
#include <kernel/TqUtils.h>

#include <kit/OdDbAuditInfo.h>
#include <kit/OdDbDxfGroups.h>
#include <kit/OdError.h>
#include <kit/OdMemoryStreamBuf.h>
#include <kit/OdRxSystemServices.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

namespace {

// --- the line feed ------------------------------------------------------------

// Replies to every line with "ok <line>" and has one message of its own
// to send after the first line.
class EchoProtocol : public CTqIPCProtocol
{
public:
    CTqString ProcessMessage(const CTqString& message) override
    {
        m_lines.push_back(message.toQString());
        return CTqString(QStringLiteral("ok ") + message.toQString());
    }
    bool SendMessage(CTqString& text) override
    {
        if (m_bSent)
            return false;
        m_bSent = true;
        text = CTqString(QStringLiteral("hello"));
        return true;
    }
    CTqString ProtocolName() const override { return CTqString(QStringLiteral("Echo")); }

    std::vector<QString> m_lines;
    bool m_bSent = false;
};

TEST(IPCLineFeed, LinesCutAcrossChunksArriveWholeAndInOrder)
{
    EchoProtocol protocol;
    QByteArray written;
    QBuffer replies(&written);
    replies.open(QIODevice::WriteOnly);
    CTqIPCLineFeed feed(protocol, &replies);

    feed.Feed("PROG");
    EXPECT_TRUE(protocol.m_lines.empty()) << "half a line is no message";
    feed.Feed("RESS:1\r\n\nPRINTINFO:\xC3\xA4:x\nlast");
    feed.Feed(QByteArray());
    EXPECT_EQ(protocol.m_lines.size(), 3u);
    feed.Finish();
    feed.Finish();

    EXPECT_EQ(protocol.m_lines, (std::vector<QString>{"PROGRESS:1", "", QString::fromUtf8("PRINTINFO:\xC3\xA4:x"), "last"}));
    EXPECT_EQ(written, QByteArray("ok PROGRESS:1\nhello\nok \nok PRINTINFO:\xC3\xA4:x\nok last\n"));
}

// --- the converter ----------------------------------------------------------

// What the converter handed to the audit report, one text per call.
class RecordingAuditInfo : public OdDbAuditInfo
{
public:
    void printInfo(const OdString& info) override
    {
        m_calls.push_back(QStringLiteral("info|") + info.toQString());
    }
    void printError(const OdString& name, const OdString& value, const OdString& validation,
                    const OdString& defaultValue) override
    {
        m_calls.push_back(QStringList{"error", name.toQString(), value.toQString(),
                                      validation.toQString(), defaultValue.toQString()}
                              .join('|'));
    }
    std::vector<QString> m_calls;
};

// A program folder holding (when a test installs one) a fake converter
// script, drawings in a folder of their own, and a profile whose temporary
// folder is private to the test. The script reads the argument file's first
// three lines into marker, source and target, then runs the test's body.
class Conversion : public HostAppServices
{
protected:
    void SetUp() override
    {
        HostAppServices::SetUp();
        CTqFileBuf::rxInit();   // the kit's files, as the program opens them
        ASSERT_TRUE(m_folder.isValid());
        for (const QString& name : {App(), Temp(), Drawings()})
            ASSERT_TRUE(QDir().mkpath(name));
        SetApplicationDirPath(App());
        m_profiles.Files().SetTempPath(CTqString(Temp()));
        m_hub.m_pProfileManager = &m_profiles;
    }
    void TearDown() override
    {
        m_hub.m_pProfileManager = nullptr;
        SetApplicationDirPath(QString());
        SetWorkingDirPath(QString());
        CTqFileBuf::rxUninit();
        HostAppServices::TearDown();
    }

    QString App() const { return m_folder.filePath("app"); }
    QString Temp() const { return m_folder.filePath("temp"); }
    QString Drawings() const { return m_folder.filePath("drawings"); }

    static void WriteScript(const QString& path, const QByteArray& body,
                            const QByteArray& interpreter = "/bin/sh")
    {
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!" + interpreter + "\n"
                     "{ read -r marker; read -r source; read -r target; } < \"$1\"\n"
                     + body + "\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    }
    void InstallConverter(const QByteArray& body)
    {
        WriteScript(QDir(App()).filePath("DWGTranscoder"), body);
    }
    OdStreamBufPtr OpenDrawing(const QString& name)
    {
        return odSystemServices()->createFile(CTqString(m_folder.WriteFile("drawings/" + name, "AC1032")));
    }
    QByteArray ArgumentFile() const
    {
        QFile file(CTqDWGTransHelper::ArgumentFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // The code getCurrentVersionStream throws; -1 when it returns a stream.
    static int ThrownCode(CTqDWGTransHelper& helper, OdStreamBuf* pStream)
    {
        try {
            helper.getCurrentVersionStream(pStream);
        } catch (const OdError& error) {
            return error.code();
        }
        return -1;
    }

    TestFolder m_folder;
    CTqFakeFileLocationsProfiles m_profiles;
};

// A converter that copies the drawing and succeeds.
const QByteArray kCopyingConverter = "printf 'converted' > \"$target\"\nexit 0";

TEST_F(Conversion, TheCopyIsOpenedFromTheProfileFolderWithTheSaveTypeTheSuffixNames)
{
    InstallConverter(kCopyingConverter);
    struct Row { const char* name; const char* saveType; };
    const Row rows[] = {{"test.DXF", "1"}, {"test.dwt", "0"}, {"test.dwg", "0"}, {"test.bak", "0"}};
    // Every conversion of the run writes over the one argument file.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OdStreamBufPtr pSource = OpenDrawing(row.name);
        CTqDWGTransHelper helper;
        OdStreamBufPtr pCopy = helper.getCurrentVersionStream(pSource.get());
        ASSERT_FALSE(pCopy.isNull());
        const QString copy = QDir::toNativeSeparators(QDir(Temp()).filePath(row.name));
        EXPECT_EQ(pCopy->fileName().toQString(), copy);
        EXPECT_EQ(pCopy->length(), 9u) << "the converter's copy, not the drawing";

        const QByteArray expected = "\xEF\xBB\xBF" "DWGTRANS ARGUMENTS\n"
            + pSource->fileName().toQString().toUtf8() + "\n" + copy.toUtf8() + "\n"
            + row.saveType + "\n31\n0\n16\n0\n";
        EXPECT_EQ(ArgumentFile(), expected);
    }
    const QString name = QStringLiteral("DWGTrans_%1.txt").arg(QCoreApplication::applicationPid());
    EXPECT_EQ(QFileInfo(CTqDWGTransHelper::ArgumentFilePath()).absoluteFilePath(),
              QDir(Temp()).filePath(name));
    EXPECT_FALSE(QFileInfo::exists(QDir(QDir::tempPath()).filePath(name)))
        << "the shared temporary folder is readable by every user";
}

TEST_F(Conversion, MessagesAreTakenWhileItRunsAndReplayedIntoTheRecoveryReport)
{
    InstallConverter("printf 'PROGRESS:0.25\\nPROGRESS:junk\\nPROGRESS\\n'\n"
                     "printf 'PRINTINFO:Layer 0: renamed\\nprintinfo:not a keyword\\nOTHER:x\\n'\n"
                     "printf 'PRINTERROR:Handle:1F\\nPRINTERROR:Line:bad:valid:set:extra\\n'\n"
                     "printf 'PRINTINFO:last line without an end'\n"
                     + kCopyingConverter);
    OdStreamBufPtr pSource = OpenDrawing("damaged.dwg");
    RecordingAuditInfo report;
    CTqDWGTransHelper helper;
    OdStreamBufPtr pCopy = helper.recoverFile(pSource.get(), &report);
    ASSERT_FALSE(pCopy.isNull());

    EXPECT_FLOAT_EQ(helper.Progress(), 0.25f) << "a number that is none leaves the progress";
    EXPECT_EQ(helper.CollectedMessages(),
              (QStringList{"PRINTINFO:Layer 0: renamed", "PRINTERROR:Handle:1F",
                           "PRINTERROR:Line:bad:valid:set:extra",
                           "PRINTINFO:last line without an end"}));
    EXPECT_EQ(report.m_calls, (std::vector<QString>{"info|Layer 0", "error|Handle|1F||",
                                                     "error|Line|bad|valid|set",
                                                     "info|last line without an end"}));
    EXPECT_TRUE(ArgumentFile().endsWith("\n16\n1\n")) << "the converter is told to recover";
}

TEST_F(Conversion, EveryFailureThrowsItsOwnCode)
{
    struct Row { const char* why; QByteArray body; int code; };
    const Row rows[] = {
        {"the converter's exit code", "exit 3", 3},
        {"a reported success without a copy", "exit 0", 0},
        {"a crash", "kill -9 $$", CTqDWGTransHelper::kConverterFailed},
    };
    OdStreamBufPtr pSource = OpenDrawing("test.dwg");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // A copy an earlier run left behind must not be taken for this run's.
        m_folder.WriteFile("temp/test.dwg", "stale");
        InstallConverter(row.body);
        CTqDWGTransHelper helper;
        EXPECT_EQ(ThrownCode(helper, pSource.get()), row.code);
    }

    WriteScript(QDir(App()).filePath("DWGTranscoder"), "exit 0", "/no/such/interpreter");
    CTqDWGTransHelper unstartable;
    EXPECT_EQ(ThrownCode(unstartable, pSource.get()), CTqDWGTransHelper::kConverterFailed);

    ASSERT_TRUE(QFile::remove(QDir(App()).filePath("DWGTranscoder")));
    RecordingAuditInfo report;
    CTqDWGTransHelper missing;
    try {
        missing.recoverFile(pSource.get(), &report);
        ADD_FAILURE() << "a missing converter gave a stream";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), CTqDWGTransHelper::kConverterMissing);
    }

    m_hub.m_pProfileManager = nullptr;
    CTqDWGTransHelper noFolder;
    EXPECT_EQ(ThrownCode(noFolder, pSource.get()), CTqDWGTransHelper::kArgumentsNotWritten)
        << "without a private folder nothing goes to the shared one";
}

TEST_F(Conversion, AConverterBesideTheDrawingOrInTheWorkingFolderIsNeverRun)
{
    const QString ran = m_folder.filePath("ran");
    WriteScript(QDir(Drawings()).filePath("DWGTranscoder"), "printf x > '" + ran.toUtf8() + "'");
    SetWorkingDirPath(Drawings());
    OdStreamBufPtr pSource = OpenDrawing("test.dwg");
    CTqDWGTransHelper helper;
    EXPECT_EQ(helper.convert(pSource->fileName(), CTqString(m_folder.filePath("temp/out.dwg")),
                             OdDb::kDwg, OdDb::kDHL_1027, false, 16),
              CTqDWGTransHelper::kConverterMissing);
    EXPECT_FALSE(QFileInfo::exists(ran));
}

// --- recognising the release ------------------------------------------------

OdStreamBufPtr MemoryStream(const QByteArray& bytes)
{
    return OdRxObjectImpl<OdMemoryStreamBuf>::createObject(
        std::vector<OdUInt8>(bytes.begin(), bytes.end()));
}

TEST(ReleaseMarks, OnlyTheNewestReleaseIsRecognised)
{
    struct Row { const char* why; QByteArray bytes; bool bDwg; bool bDxf; };
    const QByteArray header = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\n";
    // The binary form: the sentinel, then groups up to the release at byte 54.
    const QByteArray sentinel(OdDbDxfGroups::kBinarySentinel, sizeof(OdDbDxfGroups::kBinarySentinel));
    const QByteArray binary = sentinel + QByteArray(54 - sentinel.size(), '\x09');
    const Row rows[] = {
        {"a DWG mark in any case", "ac1032\x00\x01", true, false},
        {"the release the kit reads", "AC1027\x00\x01", false, false},
        {"a stream shorter than the mark", "AC10", false, false},
        {"an empty stream", "", false, false},
        {"the header variable", header + "AC1032\r\n  9\r\n", false, true},
        {"the header variable of an older release", header + "AC1027\r\n", false, false},
        {"the variable past the first 100 bytes", QByteArray(100, ' ') + header + "AC1032", false, false},
        {"binary with the release at byte 54", binary + QByteArray("AC1032\0", 7), false, true},
        {"binary compares the release exactly", binary + QByteArray("ac1032\0", 7), false, false},
        {"binary of an older release", binary + QByteArray("AC1027\0", 7), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(CTqDWGTransHelper::IsDWG2018(MemoryStream(row.bytes).get()), row.bDwg);
        EXPECT_EQ(CTqDWGTransHelper::IsDXF2018(MemoryStream(row.bytes).get()), row.bDxf);
    }
}

} // namespace
