#include "TqLispEngineFixture.h"

#include <QString>

#include <ostream>

namespace {

struct TqLispCase
{
    const wchar_t* expression;
    const wchar_t* printed;   // what prin1 of its value writes
};

// Test names show the expression.
void PrintTo(const TqLispCase& row, std::ostream* pOut)
{
    *pOut << QString::fromWCharArray(row.expression).toStdString();
}

class TqLispLanguageTest : public TqLispEngineFixture,
                           public ::testing::WithParamInterface<TqLispCase>
{
};

TEST_P(TqLispLanguageTest, PrintsTheValue)
{
    const TqLispCase& row = GetParam();
    EXPECT_EQ(Printed(row.expression), row.printed) << row.expression;
    EXPECT_EQ(m_code, 0) << row.expression;
}

const TqLispCase kReading[] = {
    {L"42", L"42"},
    {L"-7", L"-7"},
    {L"2.5", L"2.5"},
    {L"3.", L"3.0"},
    {L".5", L"0.5"},
    {L"1e3", L"1000.0"},
    {L"1.23456789", L"1.23457"},
    {L"4000000000", L"4.0e+09"},
    {L"\"a\\\\b\\\"c\\nd\\te\"", L"\"a\\\\b\\\"c\\nd\\te\""},
    {L"'abc", L"ABC"},
    {L"'(a . b)", L"(A . B)"},
    {L"'(1 (2 \"x\") . 3)", L"(1 (2 \"x\") . 3)"},
    {L"'(nil t)", L"(nil T)"},
    {L"'()", L"nil"},
    {L"(quote (a ; a comment\n b))", L"(A B)"},
    {L"'(a ;| block\n comment |; b)", L"(A B)"},
};
INSTANTIATE_TEST_SUITE_P(Reading, TqLispLanguageTest, ::testing::ValuesIn(kReading));

const TqLispCase kArithmetic[] = {
    {L"(+ 1 2 3)", L"6"},
    {L"(+)", L"0"},
    {L"(+ 1 2.0)", L"3.0"},
    {L"(- 10 4 1)", L"5"},
    {L"(- 5)", L"-5"},
    {L"(* 2 3 4)", L"24"},
    {L"(/ 7 2)", L"3"},
    {L"(/ 7 2.0)", L"3.5"},
    {L"(/ -7 2)", L"-3"},
    {L"(+ 2147483647 1)", L"-2147483648"},
    {L"(1+ 5)", L"6"},
    {L"(1- 5.5)", L"4.5"},
    {L"(rem 17 5)", L"2"},
    {L"(rem 5.5 2)", L"1.5"},
    {L"(abs -4)", L"4"},
    {L"(min 3 1 2)", L"1"},
    {L"(max 3 1.0 2)", L"3.0"},
    {L"(= 1 1.0)", L"T"},
    {L"(= 1 1 2)", L"nil"},
    {L"(/= 1 2)", L"T"},
    {L"(< 1 2 3)", L"T"},
    {L"(< 1 3 2)", L"nil"},
    {L"(>= 3 3 1)", L"T"},
    {L"(< \"abc\" \"abd\")", L"T"},
    {L"(= \"a\" \"a\")", L"T"},
    {L"(minusp -0.5)", L"T"},
    {L"(zerop 0.0)", L"T"},
    {L"(numberp \"1\")", L"nil"},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, TqLispLanguageTest, ::testing::ValuesIn(kArithmetic));

const TqLispCase kLists[] = {
    {L"(list 1 \"a\" 'b)", L"(1 \"a\" B)"},
    {L"(cons 1 2)", L"(1 . 2)"},
    {L"(cons 1 '(2))", L"(1 2)"},
    {L"(car '(1 2 3))", L"1"},
    {L"(cdr '(1 2 3))", L"(2 3)"},
    {L"(car nil)", L"nil"},
    {L"(cadr '(1 2 3))", L"2"},
    {L"(caddr '(1 2 3))", L"3"},
    {L"(cddr '(1 2 3))", L"(3)"},
    {L"(caar '((1 2) 3))", L"1"},
    {L"(cdar '((1 2) 3))", L"(2)"},
    {L"(cadar '((1 2) 3))", L"2"},
    {L"(caddar '((1 2 3)))", L"3"},
    {L"(cdddr '(1 2 3 4))", L"(4)"},
    {L"(cadddr '(1 2 3 4))", L"4"},
    {L"(caadr '(0 (1 2)))", L"1"},
    {L"(cddddr '(1 2 3 4 5))", L"(5)"},
    {L"(caddr '(1 2))", L"nil"},
    {L"(subst 'qq 'b '(a b (c b) b))", L"(A QQ (C B) QQ)"},
    {L"(subst '(8 . \"W\") '(8 . \"0\") '((0 . \"LINE\") (8 . \"0\")))",
     L"((0 . \"LINE\") (8 . \"W\"))"},
    {L"(subst 1 2 nil)", L"nil"},
    {L"(nth 1 '(a b c))", L"B"},
    {L"(nth 5 '(a b c))", L"nil"},
    {L"(length '(1 2 3))", L"3"},
    {L"(reverse '(1 2 3))", L"(3 2 1)"},
    {L"(append '(1) nil '(2 3))", L"(1 2 3)"},
    {L"(member 2 '(1 2 3))", L"(2 3)"},
    {L"(member \"b\" '(\"a\" \"b\"))", L"(\"b\")"},
    {L"(assoc 8 '((0 . \"LINE\") (8 . \"0\")))", L"(8 . \"0\")"},
    {L"(last '(1 2 3))", L"3"},
    {L"(mapcar '1+ '(1 2 3))", L"(2 3 4)"},
    {L"(mapcar '+ '(1 2 3) '(10 20))", L"(11 22)"},
    {L"(mapcar (lambda (x) (* x x)) '(1 2 3))", L"(1 4 9)"},
    {L"(mapcar '(lambda (x) (list x)) '(1 2))", L"((1) (2))"},
    {L"(apply '+ '(1 2 3))", L"6"},
    {L"(apply 'strcat '(\"a\" \"b\"))", L"\"ab\""},
    {L"(eq 'a 'A)", L"T"},
    {L"(eq '(1) '(1))", L"nil"},
    {L"(equal '(1 (2 \"x\")) '(1 (2 \"x\")))", L"T"},
    {L"(equal 1.0 1.05 0.1)", L"T"},
    {L"(null nil)", L"T"},
    {L"(not 0)", L"nil"},
    {L"(atom '(1))", L"nil"},
    {L"(atom nil)", L"T"},
    {L"(listp nil)", L"T"},
    {L"(listp 1)", L"nil"},
    {L"(boundp 'undefinedsymbol)", L"nil"},
    {L"(type 1)", L"INT"},
    {L"(type 1.0)", L"REAL"},
    {L"(type \"s\")", L"STR"},
    {L"(type 'a)", L"SYM"},
    {L"(type '(1))", L"LIST"},
    {L"(type car)", L"SUBR"},
    {L"(type (lambda () 1))", L"USUBR"},
    {L"(type nil)", L"nil"},
};
INSTANTIATE_TEST_SUITE_P(Lists, TqLispLanguageTest, ::testing::ValuesIn(kLists));

const TqLispCase kStrings[] = {
    {L"(strcat \"ab\" \"\" \"cd\")", L"\"abcd\""},
    {L"(strlen \"hello\")", L"5"},
    {L"(substr \"hello\" 2 3)", L"\"ell\""},
    {L"(substr \"hello\" 3)", L"\"llo\""},
    {L"(substr \"hello\" 9)", L"\"\""},
    {L"(strcase \"MiXed\")", L"\"MIXED\""},
    {L"(strcase \"MiXed\" T)", L"\"mixed\""},
    {L"(itoa -12)", L"\"-12\""},
    {L"(atoi \"42abc\")", L"42"},
    {L"(atoi \"x\")", L"0"},
    {L"(atof \"2.5\")", L"2.5"},
};
INSTANTIATE_TEST_SUITE_P(Strings, TqLispLanguageTest, ::testing::ValuesIn(kStrings));

const TqLispCase kForms[] = {
    {L"(progn (setq a 1 b (+ a 1)) (list a b))", L"(1 2)"},
    {L"(if T 1 2)", L"1"},
    {L"(if nil 1)", L"nil"},
    {L"(cond ((= 1 2) 'a) ((= 1 1) 'b 'c) (T 'd))", L"C"},
    {L"(cond ((member 2 '(1 2))))", L"(2)"},
    {L"(cond (nil 1))", L"nil"},
    {L"(progn (setq i 0 n 0) (while (< i 4) (setq n (+ n i) i (1+ i))) n)", L"6"},
    {L"(progn (setq n 0) (repeat 3 (setq n (+ n 2))))", L"6"},
    {L"(progn (setq s 0) (foreach x '(1 2 3) (setq s (+ s x))) s)", L"6"},
    {L"(progn (setq x 'outer) (foreach x '(1 2) x) x)", L"OUTER"},
    {L"(and 1 \"a\" 'b)", L"T"},
    {L"(and 1 nil)", L"nil"},
    {L"(and)", L"T"},
    {L"(or nil 2)", L"T"},
    {L"(or)", L"nil"},
    {L"((lambda (a b) (- a b)) 5 2)", L"3"},
    {L"(progn (defun sq (x) (* x x)) (sq 7))", L"49"},
    {L"(defun foo () 1)", L"FOO"},
    {L"(progn (defun fact (n) (if (< n 2) 1 (* n (fact (1- n))))) (fact 10))", L"3628800"},
    // Arguments and locals are bound only during the call.
    {L"(progn (setq x 1 tmp 2) (defun f (x / tmp) (setq tmp x) (list x tmp)) "
     L"(list (f 5) x tmp))",
     L"((5 5) 1 2)"},
    // Bindings are dynamic: a called function sees its caller's locals.
    {L"(progn (defun inner () y) (defun outer (y) (inner)) (outer 9))", L"9"},
    {L"(progn (setq lst '(3 1 2)) (apply 'max lst))", L"3"},
    {L"(progn (set 'sv 5) sv)", L"5"},
    {L"(progn (setq which 'target) (set which \"x\") target)", L"\"x\""},
    {L"(eval '(+ 1 2))", L"3"},
    {L"(progn (setq ev 4) (eval 'ev))", L"4"},
    {L"(eval (list '* 2 (list 'car ''(5))))", L"10"},
    {L"(eval 7)", L"7"},
};
INSTANTIATE_TEST_SUITE_P(Forms, TqLispLanguageTest, ::testing::ValuesIn(kForms));

} // namespace
