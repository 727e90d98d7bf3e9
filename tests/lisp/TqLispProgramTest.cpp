#include "TqLispEngineFixture.h"

#include <support/TestFolder.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <ostream>

namespace {

zpk_resbufW Node(int type)
{
    zpk_resbufW node{};
    node.type = static_cast<std::int16_t>(type);
    return node;
}

class TqLispProgramTest : public TqLispEngineFixture
{
protected:
    TqLispProgramTest()
    {
        zpk_resbufW orthomode = Node(5003);
        orthomode.value.shortInt = 0;
        m_kernel.m_api.SetVariable(L"ORTHOMODE", orthomode);
        zpk_resbufW clayer = Node(5005);
        clayer.value.text = const_cast<wchar_t*>(L"0");
        m_kernel.m_api.SetVariable(L"CLAYER", clayer);
        zpk_resbufW viewctr = Node(5009);
        viewctr.value.point[0] = 1.5;
        viewctr.value.point[1] = 2;
        m_kernel.m_api.SetVariable(L"VIEWCTR", viewctr);
        zpk_resbufW filletrad = Node(5001);
        filletrad.value.real = 0.25;
        m_kernel.m_api.SetVariable(L"FILLETRAD", filletrad);
        m_kernel.m_api.SetVariable(L"DATE", filletrad);
        m_kernel.m_api.m_readOnly.insert(L"DATE");
    }

    CTqFakeLispAPI& Api() { return m_kernel.m_api; }
};

TEST_F(TqLispProgramTest, CommandSendsTypedListsAndAnswersNil)
{
    EXPECT_EQ(Eval(L"(command \"_LINE\" '(1 2) (list 3 4.5 6) \"\")"), 0);
    EXPECT_EQ(Eval(L"(command \"_CIRCLE\" 7 70000 0.5 nil)"), 0);
    ASSERT_EQ(Api().m_commands.size(), 2u);
    EXPECT_EQ(Api().m_commands[0], L"5005:_LINE 5009:1,2,0 5009:3,4.5,6 5005:");
    EXPECT_EQ(Api().m_commands[1], L"5005:_CIRCLE 5003:7 5010:70000 5001:0.5 5005:");
    EXPECT_EQ(Describe(m_pResult), L"5019");
    EXPECT_EQ(Api().m_nNodesMade, Api().m_nNodesReleased);
}

TEST_F(TqLispProgramTest, CommandAnswersEndTheEvaluation)
{
    Api().m_nCommandAnswer = -5002;
    EXPECT_EQ(Eval(L"(command \"_LINE\") (setq after 1)"), -20);
    EXPECT_EQ(Api().m_output, L"\n; error: Function cancelled");
    EXPECT_EQ(Describe(m_pResult), L"-5002");

    Api().m_output.clear();
    Api().m_nCommandAnswer = -5001;
    EXPECT_EQ(Eval(L"(command \"_LINE\") (setq after 1)"), -1);
    EXPECT_EQ(Api().m_output, L"\n; error: command failed");
    EXPECT_EQ(Describe(m_pResult), L"-5001");

    Api().m_nCommandAnswer = 5100;
    EXPECT_EQ(Eval(L"after"), 0);
    EXPECT_EQ(Describe(m_pResult), L"5019");   // nothing ran after the failed command
    EXPECT_EQ(Api().m_nNodesMade, Api().m_nNodesReleased);
}

TEST_F(TqLispProgramTest, CommandRefusesValuesItCannotSend)
{
    EXPECT_EQ(Eval(L"(command \"_LINE\" '(1 \"a\"))"), -1);
    EXPECT_EQ(Api().m_output, L"\n; error: bad argument type: stringp: (1 \"a\")");
    EXPECT_TRUE(Api().m_commands.empty());
    EXPECT_EQ(Api().m_nNodesMade, Api().m_nNodesReleased);
}

TEST_F(TqLispProgramTest, GetvarReadsEveryKindAndNilForUnknown)
{
    EXPECT_EQ(Printed(L"(list (getvar \"ORTHOMODE\") (getvar \"CLAYER\") (getvar \"VIEWCTR\") "
                      L"(getvar \"FILLETRAD\") (getvar \"NOSUCH\"))"),
              L"(0 \"0\" (1.5 2.0 0.0) 0.25 nil)");
    EXPECT_EQ(Api().m_nNodesMade, Api().m_nNodesReleased);
}

TEST_F(TqLispProgramTest, SetvarStoresOrReportsTheRejection)
{
    EXPECT_EQ(Eval(L"(setvar \"ORTHOMODE\" 1)"), 0);
    EXPECT_EQ(Describe(m_pResult), L"5003:1");
    EXPECT_EQ(Printed(L"(getvar \"ORTHOMODE\")"), L"1");

    struct Rejected
    {
        const wchar_t* expression;
        const wchar_t* output;
    };
    const Rejected rows[] = {
        {L"(setvar \"DATE\" 1.0)", L"\n; error: variable setting rejected: DATE"},
        {L"(setvar \"NOSUCH\" 1)", L"\n; error: variable setting rejected: NOSUCH"},
        {L"(setvar \"ORTHOMODE\" \"x\")", L"\n; error: variable setting rejected: ORTHOMODE"},
        {L"(setvar 'ORTHOMODE 1)", L"\n; error: bad argument type: stringp: ORTHOMODE"},
    };
    for (const Rejected& row : rows) {
        Api().m_output.clear();
        EXPECT_EQ(Eval(row.expression), -1) << row.expression;
        EXPECT_EQ(Api().m_output, row.output) << row.expression;
    }
    EXPECT_EQ(Api().m_nNodesMade, Api().m_nNodesReleased);
}

TEST_F(TqLispProgramTest, OutputFunctionsWriteAsTheDialectDoes)
{
    EXPECT_EQ(Eval(L"(princ \"a\\tb\") (prin1 \"q\") (print '(1 \"x\")) (prompt \"\\nNext: \") "
                   L"(terpri) (princ 2.0)"),
              0);
    EXPECT_EQ(Api().m_output, L"a\tb\"q\"\n(1 \"x\") \nNext: \n2.0");
    EXPECT_EQ(Describe(m_pResult), L"5001:2");
    // (princ) is the quiet end of a program: it writes nothing.
    Api().m_output.clear();
    EXPECT_EQ(Eval(L"(princ)"), 0);
    EXPECT_EQ(Api().m_output, L"");
    EXPECT_EQ(Describe(m_pResult), L"5000");
}

TEST_F(TqLispProgramTest, RtosGoesThroughTheUnitsFormatter)
{
    zpk_resbufW lunits = Node(5003);
    lunits.value.shortInt = 4;
    Api().SetVariable(L"LUNITS", lunits);
    EXPECT_EQ(Printed(L"(list (rtos 1.5 2 3) (rtos 2))"), L"(\"2:1.500\" \"4:2.0000\")");
}

TEST_F(TqLispProgramTest, ResultChainHoldsTheLastValue)
{
    struct Row
    {
        const wchar_t* text;
        const wchar_t* chain;
    };
    const Row rows[] = {
        {L"1 2 (+ 1 2)", L"5003:3"},
        {L"100000", L"5010:100000"},
        {L"1.5", L"5001:1.5"},
        {L"\"text\"", L"5005:text"},
        {L"'sym", L"5005:SYM"},
        {L"T", L"5021"},
        {L"nil", L"5019"},
        {L"'(1 2.5 3)", L"5009:1,2.5,3"},
        {L"'(1 \"a\" (2 3) nil)", L"5016 5003:1 5005:a 5009:2,3,0 5019 5017"},
        {L"'(1 . \"a\")", L"5016 5003:1 5005:a 5018"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Eval(row.text), 0) << row.text;
        EXPECT_EQ(Describe(m_pResult), row.chain) << row.text;
    }

    // Without the wish for a value, the caller's chain is left as it was.
    m_pResult = OdResBuf::newRb(OdResBuf::kRtString);
    EXPECT_EQ(m_engine.Evaluate(CTqString(L"42"), m_pResult, false), 0);
    EXPECT_EQ(Describe(m_pResult), L"5005:");
}

const TqLispCase kErrors[] = {
    {L"(foo 1)", L"no function definition: FOO"},
    {L"(+ 1 \"a\")", L"bad argument type: numberp: \"a\""},
    // A real first must not spare the rest from the check.
    {L"(+ 1.5 unsetSymbol)", L"bad argument type: numberp: nil"},
    {L"(+ 1.5 \"a\")", L"bad argument type: numberp: \"a\""},
    {L"(* 2.0 3 nil)", L"bad argument type: numberp: nil"},
    {L"(max 1.0 nil)", L"bad argument type: numberp: nil"},
    {L"(min 2 1.0 '(1))", L"bad argument type: numberp: (1)"},
    {L"(car 5)", L"bad argument type: consp: 5"},
    {L"(cadar '(1))", L"bad argument type: consp: 1"},
    {L"(set 1 2)", L"bad argument type: symbolp: 1"},
    {L"(set 't 2)", L"attempt to modify a protected symbol: T"},
    {L"(subst 1 2 3)", L"bad argument type: listp: 3"},
    {L"(eval '(nope 1))", L"no function definition: NOPE"},
    {L"(strcat \"a\" 1)", L"bad argument type: stringp: 1"},
    {L"(length '(1 . 2))", L"bad argument type: listp: (1 . 2)"},
    {L"(repeat 1.5 1)", L"bad argument type: fixnump: 1.5"},
    {L"(< 1 \"a\")", L"bad argument type: numberp: \"a\""},
    {L"(cons 1)", L"too few arguments"},
    {L"(car '(1) '(2))", L"too many arguments"},
    {L"(progn (defun two (a b) a) (two 1))", L"too few arguments"},
    {L"(progn (defun two (a b) a) (two 1 2 3))", L"too many arguments"},
    {L"(if)", L"too few arguments"},
    {L"(setq a)", L"too few arguments"},
    {L"(/ 1 0)", L"divide by zero"},
    {L"(/ 1.0 0)", L"divide by zero"},
    {L"(rem 1 0)", L"divide by zero"},
    {L"(+ 1 (2 3))", L"bad function: 2"},
    {L"(setq t 1)", L"attempt to modify a protected symbol: T"},
    {L"(load \"no such file\")", L"LOAD failed: \"no such file\""},
    {L"(princ \"x\" 1)", L"bad argument type: streamp: 1"},
};
INSTANTIATE_TEST_SUITE_P(Errors, TqLispErrorTest, ::testing::ValuesIn(kErrors));

TEST_F(TqLispProgramTest, MalformedTextIsAnErrorAfterTheExpressionsBeforeIt)
{
    const TqLispCase rows[] = {
        {L"(setq a 1) (+ 1 2", L"malformed list on input"},
        {L"(setq a 1) \"open", L"malformed string on input"},
        {L"(setq a 1) )", L"extra right paren on input"},
        {L"(setq a 1) '(1 . 2 3)", L"malformed dotted pair on input"},
    };
    for (const TqLispCase& row : rows) {
        Api().m_output.clear();
        EXPECT_EQ(Eval(L"(setq a nil) " + std::wstring(row.expression)), -1) << row.expression;
        EXPECT_EQ(Api().m_output, std::wstring(L"\n; error: ") + row.expected) << row.expression;
        EXPECT_EQ(Printed(L"a"), L"1") << row.expression;
    }
}

TEST_F(TqLispProgramTest, RunawayRecursionIsAnErrorNotACrash)
{
    EXPECT_EQ(Eval(L"(defun down (n) (+ 1 (down (1+ n)))) (down 0)"), -1);
    EXPECT_EQ(Api().m_output, L"\n; error: stack overflow");
    // The bindings of the abandoned calls were undone.
    EXPECT_EQ(Printed(L"n"), L"nil");

    // Deep data is refused where it would need as deep a recursion, and a
    // long list is built and released without one.
    Api().m_output.clear();
    EXPECT_EQ(Eval(L"(setq deep nil) (repeat 100000 (setq deep (list deep))) (princ deep)"), -1);
    EXPECT_EQ(Api().m_output, L"\n; error: stack overflow");
    EXPECT_EQ(Eval(L"(setq deep nil) (setq i 0) (while (< i 300000) (setq deep (cons i deep) "
                   L"i (1+ i))) (length deep)"),
              0);
    EXPECT_EQ(Describe(m_pResult), L"5010:300000");
    EXPECT_EQ(Eval(L"(setq deep nil)"), 0);

    const std::wstring nested(5000, L'(');
    Api().m_output.clear();
    EXPECT_EQ(Eval(nested), -1);
    EXPECT_EQ(Api().m_output, L"\n; error: malformed list on input");
}

TEST_F(TqLispProgramTest, DefunOfACommandRegistersItsName)
{
    EXPECT_EQ(Eval(L"(defun c:Hello () (princ \"hi\") (princ))"), 0);
    EXPECT_EQ(Describe(m_pResult), L"5005:C:HELLO");
    EXPECT_EQ(Eval(L"(defun C:HELLO () (command \"_LINE\"))"), 0);
    EXPECT_EQ(Eval(L"(defun helper () 1)"), 0);
    EXPECT_EQ(m_kernel.m_registered, (std::vector<std::wstring>{L"HELLO", L"HELLO"}));

    // Running the command is evaluating its call.
    EXPECT_EQ(Eval(L"(C:HELLO)"), 0);
    EXPECT_EQ(Api().m_commands, std::vector<std::wstring>{L"5005:_LINE"});
}

TEST_F(TqLispProgramTest, ACommandSentCanRunALispCommandOfTheSameEngine)
{
    // The program runs a LISP command by evaluating its call, here while the
    // evaluation that sent the command is still running.
    EXPECT_EQ(Eval(L"(defun c:inner () (setq innerRan (getvar \"CLAYER\")))"), 0);
    Api().m_onCommand = [this] {
        OdResBufPtr pInner;
        return m_engine.Evaluate(CTqString(L"(C:INNER)"), pInner, true) == 0 ? 5100 : -5001;
    };
    EXPECT_EQ(Eval(L"(command \"INNER\") (list innerRan 'after)"), 0);
    EXPECT_EQ(Describe(m_pResult), L"5016 5005:0 5005:AFTER 5017");

    // An error inside the inner one fails the command in the outer one.
    EXPECT_EQ(Eval(L"(defun c:inner () (car 1))"), 0);
    EXPECT_EQ(Eval(L"(command \"INNER\") (setq reached T)"), -1);
    EXPECT_EQ(Api().m_output,
              L"\n; error: bad argument type: consp: 1\n; error: command failed");
    Api().m_onCommand = nullptr;
    EXPECT_EQ(Printed(L"(list reached (1+ 1))"), L"(nil 2)");
}

TEST_F(TqLispProgramTest, TwoEnginesKeepTheirOwnSymbols)
{
    CTqFakeLispKernel otherKernel;
    auto pOther = CTqLispModuleUnderTest::MakeEngine();
    CTqLISP& other = *pOther;
    other.Initialize(&otherKernel);
    OdResBufPtr pResult;

    EXPECT_EQ(Eval(L"(setq shared 1) (defun c:mine () 1) (setq car 'redefined)"), 0);
    EXPECT_EQ(other.Evaluate(CTqString(L"(list shared (boundp 'c:mine) (car '(7)))"), pResult,
                             true),
              0);
    EXPECT_EQ(Describe(pResult), L"5016 5019 5019 5003:7 5017");
    EXPECT_TRUE(otherKernel.m_registered.empty());
    other.Shutdown();
}

TEST_F(TqLispProgramTest, StartupRunsSStartupAndReportsItsError)
{
    m_engine.RunStartup();   // nothing defined: nothing happens
    EXPECT_EQ(Api().m_output, L"");

    EXPECT_EQ(Eval(L"(defun s::startup () (princ \"ready\") (undefined-fn))"), 0);
    m_engine.RunStartup();
    EXPECT_EQ(Api().m_output, L"ready\n; error: no function definition: UNDEFINED-FN");
}

TEST(TqLispEngineLifeTest, AnEngineNotInitialisedCannotEvaluate)
{
    auto pEngine = CTqLispModuleUnderTest::MakeEngine();
    CTqLISP& engine = *pEngine;
    OdResBufPtr pResult;
    EXPECT_EQ(engine.Evaluate(CTqString(L"1"), pResult, true), -5001);
    engine.RunStartup();
    engine.Shutdown();
}

class TqLispLoadTest : public TqLispProgramTest
{
protected:
    void Write(const QString& name, const QByteArray& content)
    {
        const QString path = m_folder.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    std::wstring Path(const QString& name) const
    {
        return m_folder.filePath(name).toStdWString();
    }

    TestFolder m_folder;
};

TEST_F(TqLispLoadTest, LoadsFilesRelativeToTheFileBeingLoaded)
{
    Write(QStringLiteral("main.lsp"),
          "; the program\n(load \"lib/helpers\")\n(defun c:go () (twice 21))\n'loaded\n");
    Write(QStringLiteral("lib/helpers.lsp"), "(load \"more.txt\")\n(defun twice (n) (* n 2))\n");
    Write(QStringLiteral("lib/more.txt"), "(setq more \"\xc3\xa9t\xc3\xa9\")\n");

    EXPECT_EQ(Eval(L"(load \"" + Path(QStringLiteral("main")) + L"\")"), 0);
    EXPECT_EQ(Describe(m_pResult), L"5005:LOADED");
    EXPECT_EQ(Printed(L"(list (c:go) more)"), L"(42 \"\u00e9t\u00e9\")");
    EXPECT_EQ(m_kernel.m_registered, std::vector<std::wstring>{L"GO"});
}

TEST_F(TqLispLoadTest, RelativeNamesOutsideALoadUseTheCurrentFolder)
{
    Write(QStringLiteral("here.lsp"), "(setq here 1)");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    const int code = Eval(L"(load \"here\")");
    QDir::setCurrent(previous);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Describe(m_pResult), L"5003:1");
}

TEST_F(TqLispLoadTest, FailureValueOrErrorsFromTheFile)
{
    EXPECT_EQ(Eval(L"(load \"" + Path(QStringLiteral("missing")) + L"\" 'absent)"), 0);
    EXPECT_EQ(Describe(m_pResult), L"5005:ABSENT");

    // An error inside the file ends the whole evaluation; the load folder
    // is left, so the next relative load uses the current folder again.
    Write(QStringLiteral("bad.lsp"), "(setq before 1)\n(car 1)\n(setq after 1)\n");
    EXPECT_EQ(Eval(L"(load \"" + Path(QStringLiteral("bad.lsp")) + L"\") (setq outer 1)"), -1);
    EXPECT_EQ(Api().m_output, L"\n; error: bad argument type: consp: 1");
    EXPECT_EQ(Printed(L"(list before after outer)"), L"(1 nil nil)");
}

} // namespace
