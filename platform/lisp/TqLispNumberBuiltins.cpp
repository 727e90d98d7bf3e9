// Arithmetic and numeric tests. Integers stay 32-bit integers (wrapping as
// the dialect does); one real among the arguments makes the result real.
#include "TqLispArguments.h"
#include "TqLispBuiltin.h"
#include "TqLispError.h"
#include "TqLispEvaluator.h"

#include <cmath>
#include <functional>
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
};
