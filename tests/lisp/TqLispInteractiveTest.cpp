#include "TqLispEngineFixture.h"

#include <lisp/TqLispEvaluator.h>

// What the engine gives a user at the command line: the printed value of
// an expression, and a way out of a loop that never ends.
namespace {

using TqLispInteractiveTest = TqLispEngineFixture;

} // namespace

// The printed value is prin1's text of the last expression's value; the
// quiet value, an error and a cancel print nothing.
TEST_F(TqLispInteractiveTest, EvaluatePrintedGivesTheValueAsPrin1PrintsIt)
{
    struct Row
    {
        const wchar_t* text;
        int code;
        const wchar_t* printed;
    };
    const Row rows[] = {
        {L"(+ 1 2)", 0, L"3"},
        {L"(setq a 5) (* a 2)", 0, L"10"},
        {L"(list 1.5 \"t\\\"x\" 'sym (cons 1 2))", 0, L"(1.5 \"t\\\"x\" SYM (1 . 2))"},
        {L"nil", 0, L"nil"},
        {L"(princ)", 0, L""},
        {L"(car 1)", -1, L""},
        {L"(command \"_CANCELLED\")", -20, L""},
    };
    m_kernel.m_api.m_nCommandAnswer = -5002;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        OdResBufPtr pResult;
        CTqString printed(L"left over");
        EXPECT_EQ(m_engine.EvaluatePrinted(CTqString(row.text), pResult, printed), row.code);
        EXPECT_EQ(printed.toStdWString(), std::wstring(row.printed));
    }
}

// Every loop and every call counts towards the next poll; a break answered
// there ends the evaluation as cancelled, keeping what ran before it.
TEST_F(TqLispInteractiveTest, ABreakAtAPollCancelsAnyLongEvaluation)
{
    const wchar_t* const loops[] = {
        L"(while T (setq x 1))",
        L"(while T)",
        L"(repeat 2000000000)",
        L"(foreach i (progn (setq l nil) (repeat 50000 (setq l (cons 1 l))) l) i)",
        // Calls alone, shallow enough that no build's stack guard comes first.
        L"(defun fib (n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2))))) (fib 40)",
        L"(mapcar '(lambda (i) (repeat 10 (setq x i))) (progn (setq l nil) "
        L"(repeat 10000 (setq l (cons 1 l))) l))",
    };
    for (const wchar_t* loop : loops) {
        SCOPED_TRACE(loop);
        m_kernel.m_api.m_output.clear();
        m_kernel.m_nPolls = 0;
        m_kernel.m_nBreakAtPoll = 2;
        EXPECT_EQ(Eval(std::wstring(L"(setq before 7) ") + loop + L" (setq after 1)"), -20);
        EXPECT_EQ(m_kernel.m_api.m_output, L"\n; error: Function cancelled");
        EXPECT_EQ(Describe(m_pResult), L"-5002");
        EXPECT_EQ(m_kernel.m_nPolls, 2);
        m_kernel.m_nBreakAtPoll = 0;
        EXPECT_EQ(Printed(L"(list before after)"), L"(7 nil)");
        Eval(L"(setq before nil fib nil)");
    }
}

// Without a break a long evaluation runs to its end, asking every few
// thousand steps.
TEST_F(TqLispInteractiveTest, WithoutABreakTheEvaluationRunsToItsEnd)
{
    EXPECT_EQ(Eval(L"(setq n 0) (repeat 100000 (setq n (1+ n)))"), 0);
    EXPECT_EQ(Describe(m_pResult), L"5010:100000");
    EXPECT_GE(m_kernel.m_nPolls, 100000 / CTqLispEvaluator::kPollSteps);
    EXPECT_LE(m_kernel.m_nPolls, 3 * 100000 / CTqLispEvaluator::kPollSteps + 1);
}
