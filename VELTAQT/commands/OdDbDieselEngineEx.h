#pragma once

#include <kit/OdDbDatabase.h>

#include <string>
#include <vector>

class CTqDatabase;

// Evaluates DIESEL text, string to string: every $(function,argument,...)
// call is replaced by its value. Every value is text; numbers are read from
// text and printed back, and errors are written into the result text, where
// the evaluation stops, rather than reported to the caller. Made for one
// evaluation; it keeps the drawing whose variables GETVAR reads alive for
// as long as it lives.
class OdDbDieselEngineEx
{
public:
    // Output, and the argument text of one call, hold at most this many
    // characters.
    static constexpr std::size_t kMaxText = 236;
    // A call's parts: the function name and nine arguments.
    static constexpr int kMaxParts = 10;
    // EVAL calls inside each other.
    static constexpr int kMaxEvalDepth = 32;

    // pDatabase: the drawing GETVAR reads; null makes a new default drawing
    // on the first GETVAR.
    explicit OdDbDieselEngineEx(CTqDatabase* pDatabase);

    // Evaluates in into out: 0 when all of in was evaluated without error,
    // -1 when it ended inside a quotation (out holds what was copied),
    // otherwise the number of characters of in consumed up to the error or
    // overflow whose text ends out.
    int diesel(const std::wstring& in, std::wstring& out);

    // Splits the call whose "(" is at in[pos] into its parts (unevaluated;
    // quotes dropped), moving pos past its ")". False for a call that is
    // malformed: a tenth comma, argument text beyond kMaxText, no ")".
    bool macromode(const std::wstring& in, std::size_t& pos, std::vector<std::wstring>& parts);
    // What calling the parts gives: the function's value in out, or an error
    // text there. kDone, kFailed (out is an error text) or kMalformed (the
    // function name did not evaluate).
    enum CallResult
    {
        kDone,
        kFailed,
        kMalformed,
    };
    CallResult macrovalue(const std::vector<std::wstring>& parts, std::wstring& out);

    // A number as DIESEL prints it: "%.12f" without trailing zeros, and
    // without the point when nothing follows it (3, 2.5).
    static std::wstring mledreal(double value);

    // The drawing GETVAR reads: the one given, or the default one it made;
    // null when there is none of the program's class.
    CTqDatabase* GetTqDatabase() const;

    // What a function returns: wrong arguments (the caller writes the
    // argument error text), its value, or an error text already in out.
    enum FunctionResult
    {
        kWrongArguments = 0,
        kValue = 1,
        kErrorText = 2,
    };
    // A function receives its argument count and the nine argument texts,
    // unevaluated (empty when not given): each evaluates what it uses.
    using Function = int (OdDbDieselEngineEx::*)(int argc, const std::wstring* argv,
                                                 std::wstring& out);

private:
    int f_plus(int argc, const std::wstring* argv, std::wstring& out);
    int f_minus(int argc, const std::wstring* argv, std::wstring& out);
    int f_times(int argc, const std::wstring* argv, std::wstring& out);
    int f_divide(int argc, const std::wstring* argv, std::wstring& out);
    int f_equal(int argc, const std::wstring* argv, std::wstring& out);
    int f_less(int argc, const std::wstring* argv, std::wstring& out);
    int f_greater(int argc, const std::wstring* argv, std::wstring& out);
    int f_notequal(int argc, const std::wstring* argv, std::wstring& out);
    int f_lessequal(int argc, const std::wstring* argv, std::wstring& out);
    int f_greaterequal(int argc, const std::wstring* argv, std::wstring& out);
    int f_and(int argc, const std::wstring* argv, std::wstring& out);
    int f_eq(int argc, const std::wstring* argv, std::wstring& out);
    int f_eval(int argc, const std::wstring* argv, std::wstring& out);
    int f_fix(int argc, const std::wstring* argv, std::wstring& out);
    int f_if(int argc, const std::wstring* argv, std::wstring& out);
    int f_index(int argc, const std::wstring* argv, std::wstring& out);
    int f_nth(int argc, const std::wstring* argv, std::wstring& out);
    int f_or(int argc, const std::wstring* argv, std::wstring& out);
    int f_strfill(int argc, const std::wstring* argv, std::wstring& out);
    int f_strlen(int argc, const std::wstring* argv, std::wstring& out);
    int f_substr(int argc, const std::wstring* argv, std::wstring& out);
    int f_upper(int argc, const std::wstring* argv, std::wstring& out);
    int f_xor(int argc, const std::wstring* argv, std::wstring& out);
    int f_edtime(int argc, const std::wstring* argv, std::wstring& out);
    int f_getenv(int argc, const std::wstring* argv, std::wstring& out);
    int f_time(int argc, const std::wstring* argv, std::wstring& out);
    int f_getvar(int argc, const std::wstring* argv, std::wstring& out);
    int f_rtos(int argc, const std::wstring* argv, std::wstring& out);
    int f_angtos(int argc, const std::wstring* argv, std::wstring& out);

    struct FunctionEntry
    {
        const wchar_t* name;
        Function function;
    };
    static const FunctionEntry s_functions[29];

    // An argument's value; an argument whose own evaluation stopped at an
    // error gives kErrorText with that text in out.
    int Value(const std::wstring& argument, std::wstring& value, std::wstring& out);
    // An argument read as "%lf" (a real) or "%i" (an integer);
    // kWrongArguments when it is no number.
    int Number(const std::wstring& argument, double& value, std::wstring& out);
    int Number(const std::wstring& argument, int& value, std::wstring& out);
    // The shared bodies of the function families. Fold combines every
    // argument into the first (reals for arithmetic, integers bitwise).
    template <typename T>
    int Fold(int argc, const std::wstring* argv, std::wstring& out, T noArguments,
             T (*combine)(T, T));
    int Comparison(int argc, const std::wstring* argv, std::wstring& out,
                   bool (*holds)(double, double));
    int Units(int argc, const std::wstring* argv, std::wstring& out, bool bAngle);

    OdDbDatabasePtr m_pDatabase;    // a reference for the engine's life
};
