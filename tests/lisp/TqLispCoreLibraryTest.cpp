#include "TqLispEngineFixture.h"

#include <QString>

#include <ostream>
#include <string>

// The dialect's number, point and text functions: each row an expression
// and what prin1 writes of its value, or the error it ends in.
namespace {

struct TqLispValueCase
{
    const wchar_t* expression;
    const wchar_t* printed;   // prin1 of the value, or the error's message
};

void PrintTo(const TqLispValueCase& row, std::ostream* pOut)
{
    *pOut << QString::fromWCharArray(row.expression).toStdString();
}

class TqLispCoreLibraryTest : public TqLispEngineFixture,
                              public ::testing::WithParamInterface<TqLispValueCase>
{
};

TEST_P(TqLispCoreLibraryTest, PrintsTheValue)
{
    const TqLispValueCase& row = GetParam();
    EXPECT_EQ(Printed(row.expression), row.printed) << row.expression;
    EXPECT_EQ(m_code, 0) << row.expression;
}

const TqLispValueCase kNumbers[] = {
    {L"(sqrt 2)", L"1.41421"},
    {L"(sqrt 16)", L"4.0"},
    {L"(sqrt 0)", L"0.0"},
    // Integer powers stay integers and wrap on 32 bits.
    {L"(expt 2 10)", L"1024"},
    {L"(expt 2 31)", L"-2147483648"},
    {L"(expt 2 32)", L"0"},
    {L"(expt 3 21)", L"1870418611"},
    {L"(expt -3 3)", L"-27"},
    {L"(expt 5 0)", L"1"},
    {L"(expt 2 -1)", L"0"},
    {L"(expt 1 -5)", L"1"},
    {L"(expt -1 -3)", L"-1"},
    {L"(expt -1 -4)", L"1"},
    {L"(expt 2.0 3)", L"8.0"},
    {L"(expt 2 -1.0)", L"0.5"},
    {L"(expt 4 0.5)", L"2.0"},
    {L"(exp 1)", L"2.71828"},
    {L"(exp 0)", L"1.0"},
    {L"(log 10)", L"2.30259"},
    {L"(log 1)", L"0.0"},
    {L"pi", L"3.14159"},
    {L"(sin 0)", L"0.0"},
    {L"(sin (/ pi 2))", L"1.0"},
    {L"(cos pi)", L"-1.0"},
    {L"(atan 1)", L"0.785398"},
    {L"(atan 1 0)", L"1.5708"},
    {L"(atan -1 -1)", L"-2.35619"},
    {L"(atan 0 -1)", L"3.14159"},
    // fix goes toward zero; beyond 32 bits the truncated value stays real.
    {L"(fix 3.7)", L"3"},
    {L"(fix -3.7)", L"-3"},
    {L"(fix 7)", L"7"},
    {L"(fix 2147483647.9)", L"2147483647"},
    {L"(fix -2147483648.5)", L"-2147483648"},
    {L"(fix 1e10)", L"1.0e+10"},
    {L"(fix -3000000000.7)", L"-3.0e+09"},
    {L"(float 3)", L"3.0"},
    {L"(float 2.5)", L"2.5"},
    {L"(gcd 81 57)", L"3"},
    {L"(gcd 12 18)", L"6"},
    {L"(logand 7 12 13)", L"4"},
    {L"(logand -1 255)", L"255"},
    {L"(logand 5)", L"5"},
    {L"(logand)", L"0"},
    {L"(logior 1 2 4)", L"7"},
    {L"(logior)", L"0"},
    // lsh shifts all 32 bits, the sign bit too.
    {L"(lsh 2 1)", L"4"},
    {L"(lsh 2 -1)", L"1"},
    {L"(lsh 16384 1)", L"32768"},
    {L"(lsh 1 31)", L"-2147483648"},
    {L"(lsh -1 -1)", L"2147483647"},
    {L"(lsh -2147483648 -31)", L"1"},
    {L"(lsh 1 32)", L"0"},
    {L"(lsh -1 -32)", L"0"},
    {L"(lsh 5)", L"5"},
    {L"(lsh)", L"0"},
    {L"(~ 3)", L"-4"},
    {L"(~ -1)", L"0"},
    {L"(~ 0)", L"-1"},
    // boole: 1 and, 2 first only, 4 second only, 8 neither; 6 xor, 7 or.
    {L"(boole 1 12 5)", L"4"},
    {L"(boole 2 12 5)", L"8"},
    {L"(boole 4 12 5)", L"1"},
    {L"(boole 6 12 5)", L"9"},
    {L"(boole 7 12 5)", L"13"},
    {L"(boole 8 12 5)", L"-14"},
    {L"(boole 0 12 5)", L"0"},
    {L"(boole 15 12 5)", L"-1"},
    {L"(boole 6 1 2 4 1)", L"6"},
    {L"(boole 1 12)", L"12"},
    {L"(minusp -3)", L"T"},
    {L"(minusp 0)", L"nil"},
    {L"(minusp 0.5)", L"nil"},
    {L"(zerop 0)", L"T"},
    {L"(zerop 0.001)", L"nil"},
    {L"(numberp 1.5)", L"T"},
    {L"(numberp 'a)", L"nil"},
    {L"(/ 1 3.0)", L"0.333333"},
};
INSTANTIATE_TEST_SUITE_P(Numbers, TqLispCoreLibraryTest, ::testing::ValuesIn(kNumbers));

const TqLispValueCase kGeometry[] = {
    {L"(distance '(1 2) '(4 6))", L"5.0"},
    {L"(distance '(0 0 0) '(2 3 6))", L"7.0"},
    // One 2D point and the distance is measured in the XY plane.
    {L"(distance '(0 0 5) '(3 4))", L"5.0"},
    {L"(distance '(3 4 0) '(0 0 12))", L"13.0"},
    {L"(distance '(1.5 2) '(1.5 2))", L"0.0"},
    {L"(angle '(1 1) '(2 2))", L"0.785398"},
    {L"(angle '(0 0) '(-1 0))", L"3.14159"},
    {L"(angle '(0 0) '(0 -1))", L"4.71239"},
    {L"(angle '(0 0) '(1 -1))", L"5.49779"},
    {L"(angle '(0 0 0) '(1 0 99))", L"0.0"},
    // A hair below the X axis is the X axis, not a whole turn.
    {L"(angle '(0 0) '(1 -1e-17))", L"0.0"},
    {L"(polar '(1 1) 0 2)", L"(3.0 1.0)"},
    {L"(polar '(1 1 5) (/ pi 2) 2)", L"(1.0 3.0 5.0)"},
    {L"(polar '(0 0) (/ pi 4) (sqrt 2))", L"(1.0 1.0)"},
    {L"(polar '(2 0 0) 0 -1.5)", L"(0.5 0.0 0.0)"},
    {L"(inters '(0 0) '(2 2) '(0 2) '(2 0))", L"(1.0 1.0)"},
    {L"(inters '(0 0) '(1 1) '(0 4) '(4 0))", L"nil"},
    {L"(inters '(0 0) '(1 1) '(0 4) '(4 0) T)", L"nil"},
    {L"(inters '(0 0) '(1 1) '(0 4) '(4 0) nil)", L"(2.0 2.0)"},
    // Segments that meet at an end point meet.
    {L"(inters '(0 0) '(1 0) '(1 0) '(1 5))", L"(1.0 0.0)"},
    {L"(inters '(0 0) '(0.3 0.3) '(0.3 0.3) '(0.3 7))", L"(0.3 0.3)"},
    {L"(inters '(0 0) '(1 0) '(0 1) '(1 1) nil)", L"nil"},
    {L"(inters '(0 0) '(2 0) '(1 0) '(3 0))", L"nil"},
    {L"(inters '(0 0) '(0 0) '(0 1) '(1 0) nil)", L"nil"},
    {L"(inters '(0 0 0) '(2 2 2) '(0 2 2) '(2 0 0))", L"(1.0 1.0 1.0)"},
    {L"(inters '(0 0 0) '(1 0 0) '(0 1 1) '(0 -1 1) nil)", L"nil"},
    // One 2D point and the lines meet in the XY plane, skew or not.
    {L"(inters '(0 0 0) '(2 2 0) '(0 2 5) '(2 0))", L"(1.0 1.0)"},
    {L"(inters '(1e6 1e6) '(1000002 1000002) '(1e6 1000002) '(1000002 1e6))",
     L"(1.0e+06 1.0e+06)"},
};
INSTANTIATE_TEST_SUITE_P(Geometry, TqLispCoreLibraryTest, ::testing::ValuesIn(kGeometry));

const TqLispValueCase kTexts[] = {
    {L"(ascii \"A\")", L"65"},
    {L"(ascii \"abc\")", L"97"},
    {L"(ascii \"\")", L"0"},
    {L"(chr 65)", L"\"A\""},
    {L"(chr 32)", L"\" \""},
    {L"(chr (ascii \"z\"))", L"\"z\""},
    {L"(read \"(a b)\")", L"(A B)"},
    {L"(read \"\")", L"nil"},
    {L"(read \"   \")", L"nil"},
    {L"(read \"; a comment only\")", L"nil"},
    {L"(read \"(+ 1 2)\")", L"(+ 1 2)"},
    {L"(read \" 42 rest\")", L"42"},
    {L"(read \"2.5\")", L"2.5"},
    {L"(read \"\\\"text\\\"\")", L"\"text\""},
    {L"(read \"'x\")", L"(QUOTE X)"},
    {L"(read \"(1 . 2)\")", L"(1 . 2)"},
    {L"(read \"abc)\")", L"ABC"},
    {L"(read)", L"nil"},
    {L"(strcase \"MiXed 1\")", L"\"MIXED 1\""},
    {L"(strcase \"MiXed\" nil)", L"\"MIXED\""},
    {L"(strcase \"MiXed\" 0)", L"\"mixed\""},
    {L"(substr \"hello\" 1)", L"\"hello\""},
    {L"(substr \"hello\" 5 9)", L"\"o\""},
    {L"(substr \"hello\" 2 0)", L"\"\""},
    {L"(substr \"\" 1)", L"\"\""},
};
INSTANTIATE_TEST_SUITE_P(Texts, TqLispCoreLibraryTest, ::testing::ValuesIn(kTexts));

class TqLispCoreLibraryErrorTest : public TqLispEngineFixture,
                                   public ::testing::WithParamInterface<TqLispValueCase>
{
};

TEST_P(TqLispCoreLibraryErrorTest, ReportsTheErrorAndEndsTheEvaluation)
{
    const TqLispValueCase& row = GetParam();
    m_kernel.m_api.m_output.clear();
    EXPECT_EQ(Eval(std::wstring(row.expression) + L" (setq reached T)"), -1) << row.expression;
    EXPECT_EQ(m_kernel.m_api.m_output, std::wstring(L"\n; error: ") + row.printed)
        << row.expression;
    EXPECT_EQ(Printed(L"reached"), L"nil") << row.expression;
}

const TqLispValueCase kErrors[] = {
    {L"(sqrt -1)", L"function undefined for argument: -1"},
    {L"(sqrt -4.0)", L"function undefined for argument: -4.0"},
    {L"(log 0)", L"function undefined for argument: 0"},
    {L"(log -2.5)", L"function undefined for argument: -2.5"},
    {L"(sqrt \"4\")", L"bad argument type: numberp: \"4\""},
    {L"(exp nil)", L"bad argument type: numberp: nil"},
    {L"(expt 2 \"3\")", L"bad argument type: numberp: \"3\""},
    {L"(atan 1 'x)", L"bad argument type: numberp: X"},
    {L"(fix nil)", L"bad argument type: numberp: nil"},
    {L"(float '(1))", L"bad argument type: numberp: (1)"},
    {L"(minusp \"a\")", L"bad argument type: numberp: \"a\""},
    {L"(zerop nil)", L"bad argument type: numberp: nil"},
    {L"(gcd 4.0 2)", L"bad argument type: fixnump: 4.0"},
    {L"(logand 1 2.0)", L"bad argument type: fixnump: 2.0"},
    {L"(logior 1 nil)", L"bad argument type: fixnump: nil"},
    {L"(lsh 1 1.0)", L"bad argument type: fixnump: 1.0"},
    {L"(~ 1.5)", L"bad argument type: fixnump: 1.5"},
    {L"(boole 1 1 \"a\")", L"bad argument type: fixnump: \"a\""},
    {L"(boole 1.0 1 2)", L"bad argument type: fixnump: 1.0"},
    {L"(expt 2)", L"too few arguments"},
    {L"(atan 1 2 3)", L"too many arguments"},
    {L"(boole 1)", L"too few arguments"},
    {L"(distance '(1) '(2 3))", L"bad argument type: 2D/3D point: (1)"},
    {L"(distance '(1 . 2) '(0 0))", L"bad argument type: 2D/3D point: (1 . 2)"},
    {L"(distance '(0 0) '(0 \"1\"))", L"bad argument type: 2D/3D point: (0 \"1\")"},
    {L"(angle '(0 0) \"a\")", L"bad argument type: 2D/3D point: \"a\""},
    {L"(polar '(0 0 0 0) 0 1)", L"bad argument type: 2D/3D point: (0 0 0 0)"},
    {L"(polar '(0 0) 'a 1)", L"bad argument type: numberp: A"},
    {L"(inters '(0 0) '(1 1) '(0 1) nil)", L"bad argument type: 2D/3D point: nil"},
    {L"(inters '(0 0) '(1 1) '(0 1))", L"too few arguments"},
    {L"(ascii 65)", L"bad argument type: stringp: 65"},
    {L"(chr \"A\")", L"bad argument type: fixnump: \"A\""},
    {L"(chr 65.0)", L"bad argument type: fixnump: 65.0"},
    {L"(read 'a)", L"bad argument type: stringp: A"},
    {L"(read \"(a b\")", L"malformed list on input"},
    {L"(read \")\")", L"extra right paren on input"},
    {L"(read \"\\\"open\")", L"malformed string on input"},
    {L"(strcase 1)", L"bad argument type: stringp: 1"},
    {L"(substr \"hello\" 0)", L"bad argument value: positive: 0"},
    {L"(substr \"hello\" 1 -1)", L"bad argument value: non-negative: -1"},
    {L"(substr \"hello\" 1.0)", L"bad argument type: fixnump: 1.0"},
};
INSTANTIATE_TEST_SUITE_P(Errors, TqLispCoreLibraryErrorTest, ::testing::ValuesIn(kErrors));

} // namespace
