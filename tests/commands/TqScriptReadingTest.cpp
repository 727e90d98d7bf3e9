// Reading a script file under the bound on its lines: a line too long
// refuses the whole script with the file and the line named, a source that
// never ends a line is refused after reading about one line's bound, and
// what fits is read intact.
#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <commands/TqScriptEngineImpl.h>

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Endless text of one character and no line end, as a device gives it;
// counts the bytes it handed out. With a failure point it reports a read
// error there instead.
class EndlessDevice : public QIODevice
{
public:
    explicit EndlessDevice(QByteArray start = QByteArray(), qint64 nFailAt = -1)
        : m_start(std::move(start)), m_nFailAt(nFailAt)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 m_nServed = 0;

protected:
    qint64 readData(char* pData, qint64 nMax) override
    {
        if (m_nFailAt >= 0 && m_nServed >= m_nFailAt) {
            setErrorString(QStringLiteral("the disk went away"));
            return -1;
        }
        qint64 n = 0;
        for (; n < nMax && m_nServed < m_start.size(); ++n)
            pData[n] = m_start.at(static_cast<int>(m_nServed++));
        std::memset(pData + n, 'x', static_cast<std::size_t>(nMax - n));
        m_nServed += nMax - n;
        return nMax;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_start;
    qint64 m_nFailAt;
};

QByteArray repeated(char ch, int nCount)
{
    return QByteArray(nCount, ch);
}

// The text in UTF-16, little end first, after its byte-order mark.
QByteArray utf16le(const QString& text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QByteArray("\xFF\xFE", 2)
           + QTextCodec::codecForName("UTF-16LE")->fromUnicode(text.constData(), text.size(),
                                                                &state);
}

int itemCount(OdResBufPtr pChain)
{
    int n = 0;
    for (; !pChain.isNull(); pChain = pChain->next())
        ++n;
    return n;
}

class TqScriptReadingTest : public ::testing::Test
{
protected:
    QString Write(const char* name, const QByteArray& bytes)
    {
        return m_dir.WriteFile(QString::fromUtf8(name), bytes);
    }

    TestFolder m_dir;
};

} // namespace

// The bound counts the line without its end, in characters as the parser
// sees them (a character outside the basic plane is one, not two halves).
TEST_F(TqScriptReadingTest, ALineAtTheBoundIsReadWhole)
{
    const QByteArray atBound = repeated('a', kMaxScriptLineLength);
    const QByteArray smiles =
        QString::fromUcs4(U"\U0001F600").toUtf8().repeated(kMaxScriptLineLength);
    struct Row
    {
        const char* why;
        QByteArray text;
        int nLength;
    };
    const Row rows[] = {
        {"line feed", "STEP\n" + atBound + "\nSTEP\n", kMaxScriptLineLength},
        {"carriage return and line feed", "STEP\r\n" + atBound + "\r\nSTEP\r\n",
         kMaxScriptLineLength},
        {"the last line without its end", "STEP\n" + atBound, kMaxScriptLineLength},
        {"four-byte characters", "STEP\n" + smiles + "\n", kMaxScriptLineLength},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        OdResBufPtr pChain;
        CTqString error;
        ASSERT_TRUE(LoadScript(CTqString(Write("bound.scr", row.text)), pChain, &error))
            << error.toUtf8();
        ASSERT_GE(itemCount(pChain), 3);
        const OdString line = pChain->next()->getString();
        EXPECT_EQ(line.getLength(), row.nLength + 1);
        EXPECT_EQ(line.getAt(row.nLength), L'\n');
    }
}

// One character more refuses the script: the message names the file and
// the line (comment lines count), and no line of it is left to run.
TEST_F(TqScriptReadingTest, ALongerLineRefusesTheWholeScript)
{
    const QByteArray tooLong = repeated('a', kMaxScriptLineLength + 1);
    struct Row
    {
        const char* why;
        QByteArray text;
    };
    const Row rows[] = {
        {"line feed", "STEP\n; remark\n" + tooLong + "\nSTEP\n"},
        {"carriage return and line feed", "STEP\r\n; remark\r\n" + tooLong + "\r\n"},
        {"the last line without its end", "STEP\n\n" + tooLong},
        {"a long comment", "STEP\n\n;" + tooLong},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const QString path = Write("long.scr", row.text);
        OdResBufPtr pChain = OdResBuf::newRb(1000);
        CTqString error;
        EXPECT_FALSE(LoadScript(CTqString(path), pChain, &error));
        EXPECT_TRUE(pChain.isNull());
        EXPECT_EQ(error.toQString(), "The script file \"" + path
                                         + "\" was not run: line 3 is longer than 1048576 "
                                           "characters.");
    }
}

// A source with no line end is refused once its first line passes the
// bound, not read on; the same when the bound is passed in UTF-16.
TEST_F(TqScriptReadingTest, AnEndlessLineIsRefusedAfterTheBound)
{
    struct Row
    {
        const char* why;
        QByteArray start;
        int nBytesPerCharacter;
    };
    const Row rows[] = {
        {"UTF-8", "STEP\n", 1},
        {"UTF-16", utf16le(QStringLiteral("STEP\n")), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EndlessDevice device(row.start);
        OdResBufPtr pChain;
        CTqString error;
        EXPECT_FALSE(ReadScript(device, QStringLiteral("endless"), pChain, &error));
        EXPECT_TRUE(pChain.isNull());
        EXPECT_EQ(error.toQString(), "The script file \"endless\" was not run: line 2 is longer "
                                     "than 1048576 characters.");
        // About one chunk of reading past the bound, not more.
        EXPECT_LT(device.m_nServed, row.nBytesPerCharacter * qint64(kMaxScriptLineLength) + 200000)
            << "read on past the bound";
    }
}

// A read that fails halfway leaves nothing to run and says where.
TEST_F(TqScriptReadingTest, AReadFailureRefusesTheScript)
{
    EndlessDevice device(QByteArray("STEP\n").repeated(30000), 100000);
    OdResBufPtr pChain;
    CTqString error;
    EXPECT_FALSE(ReadScript(device, QStringLiteral("failing.scr"), pChain, &error));
    EXPECT_TRUE(pChain.isNull());
    EXPECT_TRUE(error.toQString().startsWith("The script file \"failing.scr\" was not run: "
                                             "reading line "))
        << error.toUtf8();
    EXPECT_TRUE(error.toQString().endsWith("failed (the disk went away).")) << error.toUtf8();
}

// A folder is no script, and a missing file is named as missing.
TEST_F(TqScriptReadingTest, AFolderOrAMissingFileIsRefusedWithItsReason)
{
    OdResBufPtr pChain;
    CTqString error;
    EXPECT_FALSE(LoadScript(CTqString(m_dir.path()), pChain, &error));
    EXPECT_EQ(error.toQString(), "The script file \"" + m_dir.path()
                                     + "\" was not run: it is a folder.");
    const QString missing = m_dir.filePath("missing.scr");
    EXPECT_FALSE(LoadScript(CTqString(missing), pChain, &error));
    EXPECT_EQ(error.toQString(),
              "The script file \"" + missing + "\" was not found; nothing was run.");
    EXPECT_TRUE(pChain.isNull());
}

// Text read in chunks arrives whole: a character whose UTF-16 halves fall
// into two chunks, and a line end split between them.
TEST_F(TqScriptReadingTest, TextSplitBetweenChunksArrivesWhole)
{
    // After the mark and the first line, four-byte pairs straddle every
    // 64 KiB boundary.
    const QString smiles = QString::fromUcs4(U"\U0001F600").repeated(40000);
    const QByteArray bytes = utf16le("STEP\r\n" + smiles + "\r\nSTEP");
    OdResBufPtr pChain;
    ASSERT_TRUE(LoadScript(CTqString(Write("split.scr", bytes)), pChain));
    ASSERT_EQ(itemCount(pChain), 4);
    EXPECT_EQ(pChain->next()->getString().toQString(), smiles + "\n");
    EXPECT_EQ(pChain->next()->next()->getString().toQString(), "STEP\n");
}
