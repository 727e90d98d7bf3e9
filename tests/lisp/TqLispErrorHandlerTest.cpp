#include "TqLispEngineFixture.h"

// The user's *error* function, exit and quit: how an evaluation that fails
// ends, and who tells the user.
namespace {

class TqLispErrorHandlerTest : public TqLispEngineFixture
{
protected:
    std::wstring& Output() { return m_kernel.m_api.m_output; }
};

// Each row starts with no handler; its text defines one or not, then fails.
TEST_F(TqLispErrorHandlerTest, TheHandlerSpeaksInsteadOfTheEngine)
{
    struct Row
    {
        const wchar_t* text;
        const wchar_t* output;
    };
    const Row rows[] = {
        {L"(defun *error* (m) (princ (strcat \"H:\" m))) (car 1)",
         L"H:bad argument type: consp: 1"},
        {L"(setq *error* princ) (foo)", L"no function definition: FOO"},
        {L"(defun *error* (m) (princ m)) (exit)", L"quit / exit abort"},
        {L"(defun *error* (m) (princ m)) (quit)", L"quit / exit abort"},
        {L"(exit)", L"\n; error: quit / exit abort"},
        {L"(quit)", L"\n; error: quit / exit abort"},
        {L"(exit 0)", L"\n; error: too many arguments"},
        // Not a function: the engine reports as without one.
        {L"(setq *error* \"text\") (car 1)", L"\n; error: bad argument type: consp: 1"},
        // A handler that fails is reported and not called again for its
        // own error; it must take one argument like any function.
        {L"(defun *error* (m) (princ \"cleanup \") (car m)) (car 1)",
         L"cleanup \n; error: bad argument type: consp: \"bad argument type: consp: 1\""},
        {L"(defun *error* () (princ \"never\")) (car 1)", L"\n; error: too many arguments"},
        {L"(defun *error* (m) (exit)) (car 1)", L"\n; error: quit / exit abort"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Output().clear();
        EXPECT_EQ(Eval(std::wstring(row.text) + L" (setq reached T)"), -1);
        EXPECT_EQ(Output(), row.output);
        EXPECT_EQ(Describe(m_pResult), L"-5001");
        EXPECT_EQ(Printed(L"reached"), L"nil");
        Eval(L"(setq *error* nil)");
    }
}

// The common idiom: the handler and what it restores are locals of the
// command that fails, here two calls deeper. They are still bound while it
// runs, and undone after.
TEST_F(TqLispErrorHandlerTest, TheHandlerSeesTheLocalsOfTheFailingCall)
{
    EXPECT_EQ(Eval(L"(setq old \"outer\" calls 0)"
                   L"(defun helper (n) (car n))"
                   L"(defun c:foo (/ *error* old)"
                   L"  (defun *error* (msg)"
                   L"    (setq seen (list msg old) calls (1+ calls))"
                   L"    (princ \"restored\"))"
                   L"  (setq old \"inner\")"
                   L"  (foreach i '(1 2) (helper i)))"),
              0);
    Output().clear();
    EXPECT_EQ(Eval(L"(c:foo)"), -1);
    EXPECT_EQ(Output(), L"restored");
    EXPECT_EQ(Printed(L"(list seen calls old *error*)"),
              L"((\"bad argument type: consp: 1\" \"inner\") 1 \"outer\" nil)");

    // The handler in force where the error happened decides: a call that
    // binds *error* to nil gets the engine's report, and the outer
    // command's handler is not called on the way out.
    EXPECT_EQ(Eval(L"(defun helper (n / *error*) (car n))"), 0);
    Output().clear();
    EXPECT_EQ(Eval(L"(c:foo)"), -1);
    EXPECT_EQ(Output(), L"\n; error: bad argument type: consp: 1");
    EXPECT_EQ(Printed(L"calls"), L"1");
}

// A user break is an error like another for the handler, which gets
// "Function cancelled"; the evaluation still ends cancelled, also when the
// handler itself fails.
TEST_F(TqLispErrorHandlerTest, AUserBreakReachesTheHandler)
{
    struct Row
    {
        const wchar_t* handlerBody;
        const wchar_t* output;
    };
    const Row rows[] = {
        {L"(princ m)", L"Function cancelled"},
        {L"(princ m) (car m)",
         L"Function cancelled\n; error: bad argument type: consp: \"Function cancelled\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.handlerBody);
        EXPECT_EQ(Eval(std::wstring(L"(defun c:spin (/ *error*) (defun *error* (m) ")
                       + row.handlerBody + L") (while T (setq x 1)))"),
                  0);
        Output().clear();
        m_kernel.m_nPolls = 0;
        m_kernel.m_nBreakAtPoll = 2;
        EXPECT_EQ(Eval(L"(c:spin)"), -20);
        EXPECT_EQ(Output(), row.output);
        EXPECT_EQ(Describe(m_pResult), L"-5002");
        m_kernel.m_nBreakAtPoll = 0;
    }
}

// The deepest frames of a runaway recursion have no room left for the
// handler: it runs in an outer one, once, and does not overflow itself.
TEST_F(TqLispErrorHandlerTest, ARunawayRecursionStillReachesTheHandler)
{
    EXPECT_EQ(Eval(L"(setq calls 0)"
                   L"(defun *error* (m) (setq got m calls (1+ calls)) (princ \"H\"))"
                   L"(defun down (n) (+ 1 (down (1+ n))))"
                   L"(down 0)"),
              -1);
    EXPECT_EQ(Output(), L"H");
    EXPECT_EQ(Printed(L"(list got calls n)"), L"(\"stack overflow\" 1 nil)");
}

// A LISP command run by a command sent from another evaluation has its own
// run: its handler answers its error, the outer one the failed command.
TEST_F(TqLispErrorHandlerTest, ANestedEvaluationHandlesItsOwnError)
{
    EXPECT_EQ(Eval(L"(defun c:inner (/ *error*)"
                   L"  (defun *error* (m) (princ (strcat \"[inner \" m \"]\"))) (car 1))"
                   L"(defun c:outer (/ *error*)"
                   L"  (defun *error* (m) (princ (strcat \"[outer \" m \"]\")))"
                   L"  (command \"INNER\") (setq after T))"),
              0);
    m_kernel.m_api.m_onCommand = [this] { return Eval(L"(C:INNER)") == 0 ? 5100 : -5001; };
    EXPECT_EQ(Eval(L"(c:outer)"), -1);
    m_kernel.m_api.m_onCommand = nullptr;
    EXPECT_EQ(Output(), L"[inner bad argument type: consp: 1][outer command failed]");
    EXPECT_EQ(Printed(L"after"), L"nil");
}

} // namespace
