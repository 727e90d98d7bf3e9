// Arithmetic, numeric tests, mathematical functions and the bit operations.
// Integers stay 32-bit integers (wrapping as the dialect does); one real
// among the arguments makes the result real.
#include "TqLispArguments.h"
#include "TqLispBuiltin.h"
#include "TqLispError.h"
#include "TqLispEvaluator.h"
#include "TqLispPrinter.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <type_traits>

namespace {

// Checks every argument, not only those up to the first real: the folds
// read each one as a number after this.
bool AllIntegers(const CTqLispArgs& args)
{
    bool bIntegers = true;
    for (const CTqLispValuePtr& pArg : args) {
        TqLispNumber(pArg);
        bIntegers = bIntegers && pArg->m_kind == CTqLispValue::Kind::Integer;
    }
    return bIntegers;
}

CTqLispValuePtr Wrap(long long value)
{
    return CTqLispValue::Integer(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

enum class Operation { Add, Subtract, Multiply, Divide, Remainder };

template <typename Number>
Number Combine(Operation operation, Number value, Number operand)
{
    switch (operation) {
    case Operation::Add: return value + operand;
    case Operation::Subtract: return value - operand;
    case Operation::Multiply: return value * operand;
    case Operation::Divide:
    case Operation::Remainder: break;
    }
    if (operand == 0)
        throw CTqLispError(L"divide by zero");
    if (operation == Operation::Divide)
        return value / operand;
    if constexpr (std::is_integral_v<Number>)
        return value % operand;
    else
        return std::fmod(value, operand);
}

CTqLispValuePtr Fold(const CTqLispArgs& args, Operation operation, std::int32_t identity)
{
    if (args.empty())
        return CTqLispValue::Integer(identity);
    const bool bIntegers = AllIntegers(args);
    if (args.size() == 1 && operation == Operation::Subtract)
        return bIntegers ? Wrap(-static_cast<long long>(args[0]->m_nInteger))
                         : CTqLispValue::Real(-args[0]->Number());
    if (bIntegers) {
        // Each step wraps to 32 bits, as the dialect's integers do.
        long long value = args[0]->m_nInteger;
        for (std::size_t i = 1; i < args.size(); ++i) {
            value = Combine<long long>(operation, value, args[i]->m_nInteger);
            value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        }
        return Wrap(value);
    }
    double value = args[0]->Number();
    for (std::size_t i = 1; i < args.size(); ++i)
        value = Combine(operation, value, args[i]->Number());
    return CTqLispValue::Real(value);
}

CTqLispValuePtr Plus(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return Fold(args, Operation::Add, 0);
}

CTqLispValuePtr Minus(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return Fold(args, Operation::Subtract, 0);
}

CTqLispValuePtr Times(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return Fold(args, Operation::Multiply, 1);
}

CTqLispValuePtr Divide(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return Fold(args, Operation::Divide, 0);
}

CTqLispValuePtr Remainder(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return Fold(args, Operation::Remainder, 0);
}

CTqLispValuePtr Increment(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return Fold({args[0], CTqLispValue::Integer(1)}, Operation::Add, 0);
}

CTqLispValuePtr Decrement(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return Fold({args[0], CTqLispValue::Integer(1)}, Operation::Subtract, 0);
}

CTqLispValuePtr Abs(CTqLispEvaluator&, const CTqLispArgs& args)
{
    if (AllIntegers(args))
        return Wrap(std::llabs(static_cast<long long>(args[0]->m_nInteger)));
    return CTqLispValue::Real(std::fabs(args[0]->Number()));
}

CTqLispValuePtr Extreme(const CTqLispArgs& args, bool bMaximum)
{
    const bool bIntegers = AllIntegers(args);
    double best = args[0]->Number();
    for (const CTqLispValuePtr& pArg : args) {
        if (bMaximum ? pArg->Number() > best : pArg->Number() < best)
            best = pArg->Number();
    }
    return bIntegers ? CTqLispValue::Integer(static_cast<std::int32_t>(best))
                     : CTqLispValue::Real(best);
}

CTqLispValuePtr Min(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return Extreme(args, false);
}

CTqLispValuePtr Max(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return Extreme(args, true);
}

// Numbers compare with numbers, strings with strings (by code point).
int Compare(const CTqLispValuePtr& pLeft, const CTqLispValuePtr& pRight)
{
    if (TqLispIsKind(pLeft, CTqLispValue::Kind::String)) {
        const int order = pLeft->m_text.compare(TqLispString(pRight));
        return order < 0 ? -1 : order > 0;
    }
    const double left = TqLispNumber(pLeft);
    const double right = TqLispNumber(pRight);
    return left < right ? -1 : left > right;
}

// Holds when the relation holds between every argument and the next.
template <template <typename> class Relation>
CTqLispValuePtr Chain(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    bool bHolds = true;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        bHolds = Relation<int>()(Compare(args[i], args[i + 1]), 0) && bHolds;
    if (args.size() == 1)
        Compare(args[0], args[0]);
    return evaluator.Bool(bHolds);
}

CTqLispValuePtr NumberP(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return evaluator.Bool(TqLispIsNumber(args[0]));
}

CTqLispValuePtr MinusP(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return evaluator.Bool(TqLispNumber(args[0]) < 0.0);
}

CTqLispValuePtr ZeroP(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return evaluator.Bool(TqLispNumber(args[0]) == 0.0);
}

// A mathematical function outside its domain (a root or logarithm of a
// negative number): the dialect names the argument as it prints it.
[[noreturn]] void Undefined(const CTqLispValuePtr& pArg)
{
    throw CTqLispError(L"function undefined for argument: " + TqLispText(pArg, true));
}

CTqLispValuePtr Sqrt(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const double value = TqLispNumber(args[0]);
    if (value < 0.0)
        Undefined(args[0]);
    return CTqLispValue::Real(std::sqrt(value));
}

// Two integers give an integer, wrapped to 32 bits as repeated products
// would be; a negative power of an integer is its truncated quotient, 0
// unless the base is 1 or -1.
CTqLispValuePtr Expt(CTqLispEvaluator&, const CTqLispArgs& args)
{
    if (AllIntegers(args)) {
        const std::int32_t base = args[0]->m_nInteger;
        std::int32_t power = args[1]->m_nInteger;
        if (power < 0) {
            if (base == 1)
                return CTqLispValue::Integer(1);
            if (base == -1)
                return CTqLispValue::Integer(power % 2 == 0 ? 1 : -1);
            return CTqLispValue::Integer(0);
        }
        // Squaring on unsigned 32 bits wraps exactly as the products would.
        std::uint32_t result = 1;
        std::uint32_t factor = static_cast<std::uint32_t>(base);
        for (; power > 0; power >>= 1) {
            if (power & 1)
                result *= factor;
            factor *= factor;
        }
        return CTqLispValue::Integer(static_cast<std::int32_t>(result));
    }
    const double value = std::pow(args[0]->Number(), args[1]->Number());
    if (std::isnan(value))
        Undefined(args[0]);
    return CTqLispValue::Real(value);
}

CTqLispValuePtr Exp(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CTqLispValue::Real(std::exp(TqLispNumber(args[0])));
}

CTqLispValuePtr Log(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const double value = TqLispNumber(args[0]);
    if (value <= 0.0)
        Undefined(args[0]);
    return CTqLispValue::Real(std::log(value));
}

CTqLispValuePtr Sin(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CTqLispValue::Real(std::sin(TqLispNumber(args[0])));
}

CTqLispValuePtr Cos(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CTqLispValue::Real(std::cos(TqLispNumber(args[0])));
}

// (atan y) or (atan y x), the second the angle of the point (x, y).
CTqLispValuePtr Atan(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const double y = TqLispNumber(args[0]);
    if (args.size() == 1)
        return CTqLispValue::Real(std::atan(y));
    return CTqLispValue::Real(std::atan2(y, TqLispNumber(args[1])));
}

// Toward zero; a real beyond 32 bits stays a real, truncated.
CTqLispValuePtr Fix(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const double value = TqLispNumber(args[0]);
    if (args[0]->m_kind == CTqLispValue::Kind::Integer)
        return CTqLispValue::Integer(args[0]->m_nInteger);
    const double truncated = std::trunc(value);
    if (!(truncated >= INT32_MIN && truncated <= INT32_MAX))
        return CTqLispValue::Real(truncated);
    return CTqLispValue::Integer(static_cast<std::int32_t>(truncated));
}

CTqLispValuePtr Float(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CTqLispValue::Real(TqLispNumber(args[0]));
}

CTqLispValuePtr Gcd(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const long long first = TqLispInteger(args[0]);
    const long long second = TqLispInteger(args[1]);
    return Wrap(std::gcd(first, second));
}

// The bit operations read every argument as a 32-bit integer.
std::vector<std::uint32_t> Bits(const CTqLispArgs& args)
{
    std::vector<std::uint32_t> bits;
    bits.reserve(args.size());
    for (const CTqLispValuePtr& pArg : args)
        bits.push_back(static_cast<std::uint32_t>(TqLispInteger(pArg)));
    return bits;
}

CTqLispValuePtr FromBits(std::uint32_t bits)
{
    return CTqLispValue::Integer(static_cast<std::int32_t>(bits));
}

// (boole operator int ...): operator's four low bits say which pairs of
// bits give a 1: 1 both set, 2 only the first, 4 only the second, 8 neither
// (so 1 is and, 6 exclusive or, 7 or, 8 nor). Folded from the left.
std::uint32_t Boole(std::int32_t operation, std::uint32_t left, std::uint32_t right)
{
    std::uint32_t result = 0;
    if (operation & 1)
        result |= left & right;
    if (operation & 2)
        result |= left & ~right;
    if (operation & 4)
        result |= ~left & right;
    if (operation & 8)
        result |= ~left & ~right;
    return result;
}

CTqLispValuePtr BooleFunction(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const std::int32_t operation = TqLispInteger(args[0]);
    const std::vector<std::uint32_t> bits = Bits(CTqLispArgs(args.begin() + 1, args.end()));
    std::uint32_t result = bits[0];
    for (std::size_t i = 1; i < bits.size(); ++i)
        result = Boole(operation, result, bits[i]);
    return FromBits(result);
}

CTqLispValuePtr LogAnd(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const std::vector<std::uint32_t> bits = Bits(args);
    if (bits.empty())
        return CTqLispValue::Integer(0);
    return FromBits(std::accumulate(bits.begin() + 1, bits.end(), bits[0],
                                   std::bit_and<std::uint32_t>()));
}

CTqLispValuePtr LogIor(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const std::vector<std::uint32_t> bits = Bits(args);
    return FromBits(std::accumulate(bits.begin(), bits.end(), 0u, std::bit_or<std::uint32_t>()));
}

// (lsh [int [count]]): a logical shift of the 32 bits, left for a positive
// count, right for a negative one; every bit is shifted out from 32 on.
CTqLispValuePtr Lsh(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const std::vector<std::uint32_t> bits = Bits(args);
    if (bits.empty())
        return CTqLispValue::Integer(0);
    const std::int32_t count = bits.size() > 1 ? args[1]->m_nInteger : 0;
    if (count <= -32 || count >= 32)
        return CTqLispValue::Integer(0);
    return FromBits(count >= 0 ? bits[0] << count : bits[0] >> -count);
}

CTqLispValuePtr Not32(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return FromBits(~static_cast<std::uint32_t>(TqLispInteger(args[0])));
}

} // namespace

const std::vector<TqLispBuiltin> kTqLispNumberBuiltins = {
    {L"+", 0, -1, Plus},
    {L"-", 0, -1, Minus},
    {L"*", 0, -1, Times},
    {L"/", 0, -1, Divide},
    {L"REM", 0, -1, Remainder},
    {L"1+", 1, 1, Increment},
    {L"1-", 1, 1, Decrement},
    {L"ABS", 1, 1, Abs},
    {L"MIN", 1, -1, Min},
    {L"MAX", 1, -1, Max},
    {L"=", 1, -1, Chain<std::equal_to>},
    {L"/=", 1, -1, Chain<std::not_equal_to>},
    {L"<", 1, -1, Chain<std::less>},
    {L">", 1, -1, Chain<std::greater>},
    {L"<=", 1, -1, Chain<std::less_equal>},
    {L">=", 1, -1, Chain<std::greater_equal>},
    {L"NUMBERP", 1, 1, NumberP},
    {L"MINUSP", 1, 1, MinusP},
    {L"ZEROP", 1, 1, ZeroP},
    {L"SQRT", 1, 1, Sqrt},
    {L"EXPT", 2, 2, Expt},
    {L"EXP", 1, 1, Exp},
    {L"LOG", 1, 1, Log},
    {L"SIN", 1, 1, Sin},
    {L"COS", 1, 1, Cos},
    {L"ATAN", 1, 2, Atan},
    {L"FIX", 1, 1, Fix},
    {L"FLOAT", 1, 1, Float},
    {L"GCD", 2, 2, Gcd},
    {L"LOGAND", 0, -1, LogAnd},
    {L"LOGIOR", 0, -1, LogIor},
    {L"LSH", 0, 2, Lsh},
    {L"~", 1, 1, Not32},
    {L"BOOLE", 2, -1, BooleFunction},
};
