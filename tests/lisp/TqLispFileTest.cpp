#include "TqLispEngineFixture.h"

#include <support/TestFolder.h>

#include <QFile>
#include <QString>

// Files a LISP program opens, writes and reads, in the test's own folder.
namespace {

class TqLispFileTest : public TqLispEngineFixture
{
protected:
    // name as a LISP string naming the file in the test's folder.
    std::wstring Quoted(const QString& name) const
    {
        return L"\"" + m_folder.filePath(name).toStdWString() + L"\"";
    }
    QByteArray Content(const QString& name) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    std::wstring& Output() { return m_kernel.m_api.m_output; }

    TestFolder m_folder;
};

TEST_F(TqLispFileTest, WhatIsWrittenReadsBack)
{
    const std::wstring file = Quoted(QStringLiteral("out.txt"));
    EXPECT_EQ(Printed(L"(setq f (open " + file + L" \"w\"))"), L"#<file " + file + L">");
    EXPECT_EQ(Printed(L"(type f)"), L"FILE");
    EXPECT_EQ(Printed(L"(list (write-line \"first \u00e9\u20ac\" f) (princ \"a\\\"b\" f)"
                      L" (prin1 \"q\" f) (print 'sym f) (write-char 65 f) (write-char 10 f)"
                      L" (write-char 128512 f) (close f))"),
              L"(\"first \u00e9\u20ac\" \"a\\\"b\" \"q\" SYM 65 10 128512 nil)");
    EXPECT_EQ(Content(QStringLiteral("out.txt")),
              QByteArray("first \xc3\xa9\xe2\x82\xac\na\"b\"q\"\nSYM A\n\xf0\x9f\x98\x80"));

    // Appending keeps what is there; the mode's case does not matter.
    EXPECT_EQ(Eval(L"(setq f (open " + file + L" \"A\")) (write-line \"\" f) (close f)"), 0);
    EXPECT_EQ(Printed(L"(progn (setq f (open " + file + L" \"R\")"
                      L" l1 (read-line f) c1 (read-char f) l2 (read-line f)"
                      L" l3 (read-line f) c2 (read-char f) c3 (read-char f) l4 (read-line f)"
                      L" end (list (read-line f) (read-char f)))"
                      L" (close f) (list l1 c1 l2 l3 c2 c3 l4 end))"),
              L"(\"first \u00e9\u20ac\" 97 \"\\\"b\\\"q\\\"\" \"SYM A\" 128512 10 nil (nil nil))");
}

// Files written by other programs: line ends of either kind, a byte-order
// mark, no line end at the end, bytes that are no UTF-8.
TEST_F(TqLispFileTest, ReadsLinesAndCharactersOfAnyTextFile)
{
    struct Row
    {
        QByteArray content;
        const wchar_t* reads;   // the reading expressions, f the open file
        const wchar_t* values;
    };
    const Row rows[] = {
        {"a\r\nb\n\nc", L"(read-line f) (read-line f) (read-line f) (read-line f) (read-line f)",
         L"(\"a\" \"b\" \"\" \"c\" nil)"},
        {"\xef\xbb\xbfx\n", L"(read-line f) (read-line f)", L"(\"x\" nil)"},
        {"", L"(read-line f) (read-char f)", L"(nil nil)"},
        {"a\r\n\xc3\xa9\xff\rz\xe2\x82", L"(read-char f) (read-char f) (read-char f)"
         L" (read-char f) (read-char f) (read-char f) (read-char f) (read-char f)",
         L"(97 10 233 65533 13 122 65533 nil)"},
        {"\xe2\x82x", L"(read-char f) (read-char f)", L"(65533 120)"},
        {"caf\xc3\xa9 \xff!", L"(read-line f)", L"(\"caf\u00e9 \ufffd!\")"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.content.toStdString());
        m_folder.WriteFile(QStringLiteral("in.txt"), row.content);
        EXPECT_EQ(Printed(L"(progn (setq f (open " + Quoted(QStringLiteral("in.txt")) + L" \"r\")"
                          L" l (list " + row.reads + L")) (close f) l)"),
                  row.values);
    }
}

TEST_F(TqLispFileTest, OpenAnswersNilForAFileItCannotOpen)
{
    EXPECT_EQ(Printed(L"(list (open " + Quoted(QStringLiteral("missing.txt")) + L" \"r\")"
                      L" (open " + Quoted(QStringLiteral("no/such/folder.txt")) + L" \"w\")"
                      L" (open " + Quoted(QStringLiteral("")) + L" \"r\")"
                      L" (open \"\" \"w\"))"),
              L"(nil nil nil nil)");
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("missing.txt"))));
}

// Every row fails; a descriptor once closed is refused by every built-in
// that takes one.
TEST_F(TqLispFileTest, RefusesBadModesClosedDescriptorsAndOtherValues)
{
    const std::wstring file = Quoted(QStringLiteral("x.txt"));
    const std::wstring printed = L"#<file " + file + L">";
    EXPECT_EQ(Eval(L"(setq closed (open " + file + L" \"w\")) (close closed)"
                   L" (setq reading (open " + file + L" \"r\") writing (open " + file + L" \"a\"))"),
              0);
    struct Row
    {
        std::wstring text;
        std::wstring message;
    };
    const Row rows[] = {
        {L"(open " + file + L" \"rw\")", L"bad argument value: \"rw\""},
        {L"(open " + file + L" \"\")", L"bad argument value: \"\""},
        {L"(open " + file + L" 'r)", L"bad argument type: stringp: R"},
        {L"(open 1 \"r\")", L"bad argument type: stringp: 1"},
        {L"(read-line closed)", L"bad argument type: streamp: " + printed},
        {L"(read-char closed)", L"bad argument type: streamp: " + printed},
        {L"(write-line \"x\" closed)", L"bad argument type: streamp: " + printed},
        {L"(write-char 65 closed)", L"bad argument type: streamp: " + printed},
        {L"(princ 1 closed)", L"bad argument type: streamp: " + printed},
        {L"(print 1 closed)", L"bad argument type: streamp: " + printed},
        {L"(close closed)", L"bad argument type: streamp: " + printed},
        {L"(read-line 5)", L"bad argument type: streamp: 5"},
        {L"(close \"x.txt\")", L"bad argument type: streamp: \"x.txt\""},
        {L"(read-line writing)", L"file not open for reading: " + printed},
        {L"(write-line \"x\" reading)", L"file not open for writing: " + printed},
        {L"(write-char -1 writing)", L"bad argument value: -1"},
        {L"(write-char 55296 writing)", L"bad argument value: 55296"},
        {L"(write-line 1 writing)", L"bad argument type: stringp: 1"},
        {L"(read-line)", L"keyboard input is not available: give a file to read"},
        {L"(read-char nil)", L"keyboard input is not available: give a file to read"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Output().clear();
        EXPECT_EQ(Eval(row.text), -1);
        EXPECT_EQ(Output(), L"\n; error: " + row.message);
    }
    // Without a file, writing goes to the command line.
    Output().clear();
    EXPECT_EQ(Printed(L"(list (write-line \"w\") (write-char 67 nil))"), L"w\nC(\"w\" 67)");
}

// Buffered data reaches the disk when nothing refers to the descriptor any
// more, without a close.
TEST_F(TqLispFileTest, AFileNothingRefersToIsClosed)
{
    EXPECT_EQ(Eval(L"(setq f (open " + Quoted(QStringLiteral("kept.txt")) + L" \"w\"))"
                   L"(write-line \"kept\" f) (setq f nil)"
                   L"(write-line \"passing\" (open " + Quoted(QStringLiteral("passing.txt"))
                   + L" \"w\"))"),
              0);
    EXPECT_EQ(Content(QStringLiteral("kept.txt")), QByteArray("kept\n"));
    EXPECT_EQ(Content(QStringLiteral("passing.txt")), QByteArray("passing\n"));
}

// A document's engine that goes closes the files its programs left open,
// whether it is shut down first or not.
TEST(TqLispFileLifeTest, FilesLeftOpenAreClosedWithTheEngine)
{
    TestFolder folder;
    const auto program = [&folder](const QString& name) {
        const std::wstring path = folder.filePath(name).toStdWString();
        return CTqString(L"(setq f (open \"" + path + L"\" \"w\") g (list f f))"
                         L"(write-line \"left open\" f)");
    };
    OdResBufPtr pResult;
    CTqFakeLispKernel kernel;
    {
        auto pEngine = CTqLispModuleUnderTest::MakeEngine();
        CTqLISP& engine = *pEngine;
        engine.Initialize(&kernel);
        EXPECT_EQ(engine.Evaluate(program(QStringLiteral("shutdown.txt")), pResult, false), 0);
        engine.Shutdown();
        QFile written(folder.filePath(QStringLiteral("shutdown.txt")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), QByteArray("left open\n"));
    }
    {
        auto pEngine = CTqLispModuleUnderTest::MakeEngine();
        CTqLISP& engine = *pEngine;
        engine.Initialize(&kernel);
        EXPECT_EQ(engine.Evaluate(program(QStringLiteral("destroyed.txt")), pResult, false), 0);
    }
    QFile written(folder.filePath(QStringLiteral("destroyed.txt")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("left open\n"));
    EXPECT_EQ(kernel.m_api.m_output, L"");
}

} // namespace
