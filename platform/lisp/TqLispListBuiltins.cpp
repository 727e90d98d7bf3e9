// Lists, predicates and calls of function values.
#include "TqLispArguments.h"
#include "TqLispBuiltin.h"
#include "TqLispError.h"
#include "TqLispEvaluator.h"

#include <algorithm>
#include <cmath>

namespace {

// equal recurses once per nesting level of the items compared.
constexpr int kMaxCompareDepth = 1000;

bool Eq(const CTqLispValuePtr& pLeft, const CTqLispValuePtr& pRight)
{
    if (pLeft == pRight)
        return true;
    if (TqLispIsNumber(pLeft) && TqLispIsNumber(pRight))
        return pLeft->m_kind == pRight->m_kind && pLeft->Number() == pRight->Number();
    return false;
}

bool Same(const CTqLispValuePtr& pLeft, const CTqLispValuePtr& pRight, double fuzz, int depth)
{
    if (depth > kMaxCompareDepth)
        throw CTqLispError(L"stack overflow");
    CTqLispValuePtr pA = pLeft;
    CTqLispValuePtr pB = pRight;
    while (TqLispIsCons(pA) && TqLispIsCons(pB)) {
        if (!Same(pA->m_pCar, pB->m_pCar, fuzz, depth + 1))
            return false;
        pA = pA->m_pCdr;
        pB = pB->m_pCdr;
    }
    if (pA == pB)
        return true;
    if (!pA || !pB)
        return false;
    if (pA->IsNumber() && pB->IsNumber())
        return std::fabs(pA->Number() - pB->Number()) <= fuzz;
    if (pA->m_kind == CTqLispValue::Kind::String && pB->m_kind == CTqLispValue::Kind::String)
        return pA->m_text == pB->m_text;
    return false;
}

bool Same(const CTqLispValuePtr& pLeft, const CTqLispValuePtr& pRight)
{
    return Same(pLeft, pRight, 0.0, 0);
}

// car and cdr of a list; nil gives nil, an atom is refused.
const CTqLispValuePtr& CarOf(const CTqLispValuePtr& pList)
{
    static const CTqLispValuePtr s_pNil;
    if (!pList)
        return s_pNil;
    if (!pList->IsCons())
        TqLispBadType(L"consp", pList);
    return pList->m_pCar;
}

const CTqLispValuePtr& CdrOf(const CTqLispValuePtr& pList)
{
    static const CTqLispValuePtr s_pNil;
    if (!pList)
        return s_pNil;
    if (!pList->IsCons())
        TqLispBadType(L"consp", pList);
    return pList->m_pCdr;
}

CTqLispValuePtr Not(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return evaluator.Bool(!args[0]);
}

CTqLispValuePtr Atom(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return evaluator.Bool(!TqLispIsCons(args[0]));
}

CTqLispValuePtr ListP(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return evaluator.Bool(!args[0] || args[0]->IsCons());
}

CTqLispValuePtr EqFunction(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return evaluator.Bool(Eq(args[0], args[1]));
}

CTqLispValuePtr EqualFunction(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    const double fuzz = args.size() > 2 ? TqLispNumber(args[2]) : 0.0;
    return evaluator.Bool(Same(args[0], args[1], fuzz, 0));
}

CTqLispValuePtr BoundP(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return evaluator.Bool(args[0] && TqLispSymbol(args[0])->m_pValue);
}

CTqLispValuePtr List(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CTqLispValue::List(args);
}

CTqLispValuePtr Cons(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CTqLispValue::Cons(args[0], args[1]);
}

CTqLispValuePtr Car(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CarOf(args[0]);
}

CTqLispValuePtr Cdr(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CdrOf(args[0]);
}

// The c[ad]{2,4}r family: the letters between c and r read right to left,
// a for car and d for cdr, so (cadr x) is (car (cdr x)).
template <char... Path>
CTqLispValuePtr Cxr(CTqLispEvaluator&, const CTqLispArgs& args)
{
    static constexpr char kPath[] = {Path...};
    CTqLispValuePtr pValue = args[0];
    for (std::size_t i = sizeof...(Path); i-- > 0;)
        pValue = kPath[i] == 'a' ? CarOf(pValue) : CdrOf(pValue);
    return pValue;
}

CTqLispValuePtr Nth(CTqLispEvaluator&, const CTqLispArgs& args)
{
    std::int32_t index = TqLispInteger(args[0]);
    CTqLispValuePtr pRest = args[1];
    if (pRest && !pRest->IsCons())
        TqLispBadType(L"listp", pRest);
    if (index < 0)
        return nullptr;
    for (; index > 0 && pRest; --index)
        pRest = CdrOf(pRest);
    return CarOf(pRest);
}

CTqLispValuePtr Length(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CTqLispValue::Integer(static_cast<std::int32_t>(TqLispItems(args[0]).size()));
}

CTqLispValuePtr Reverse(CTqLispEvaluator&, const CTqLispArgs& args)
{
    CTqLispArgs items = TqLispItems(args[0]);
    std::reverse(items.begin(), items.end());
    return CTqLispValue::List(items);
}

CTqLispValuePtr Append(CTqLispEvaluator&, const CTqLispArgs& args)
{
    CTqLispArgs items;
    for (const CTqLispValuePtr& pList : args) {
        const CTqLispArgs part = TqLispItems(pList);
        items.insert(items.end(), part.begin(), part.end());
    }
    return CTqLispValue::List(items);
}

CTqLispValuePtr Member(CTqLispEvaluator&, const CTqLispArgs& args)
{
    TqLispItems(args[1]);
    for (CTqLispValuePtr pRest = args[1]; pRest; pRest = pRest->m_pCdr) {
        if (Same(args[0], pRest->m_pCar))
            return pRest;
    }
    return nullptr;
}

CTqLispValuePtr Assoc(CTqLispEvaluator&, const CTqLispArgs& args)
{
    for (const CTqLispValuePtr& pEntry : TqLispItems(args[1])) {
        if (TqLispIsCons(pEntry) && Same(args[0], pEntry->m_pCar))
            return pEntry;
    }
    return nullptr;
}

CTqLispValuePtr Last(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const CTqLispArgs items = TqLispItems(args[0]);
    return items.empty() ? nullptr : items.back();
}

// Calls the function with the first items of every list, then the second,
// and so on until the shortest list ends.
CTqLispValuePtr Mapcar(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    std::vector<CTqLispArgs> lists;
    std::size_t count = static_cast<std::size_t>(-1);
    for (std::size_t i = 1; i < args.size(); ++i) {
        lists.push_back(TqLispItems(args[i]));
        count = std::min(count, lists.back().size());
    }
    CTqLispArgs results;
    for (std::size_t n = 0; n < count; ++n) {
        CTqLispArgs callArgs;
        for (const CTqLispArgs& list : lists)
            callArgs.push_back(list[n]);
        results.push_back(evaluator.Apply(args[0], callArgs));
    }
    return CTqLispValue::List(results);
}

CTqLispValuePtr Apply(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return evaluator.Apply(args[0], TqLispItems(args[1]));
}

// (subst new old list): a copy of the list with every top-level item equal
// to old replaced by new.
CTqLispValuePtr Subst(CTqLispEvaluator&, const CTqLispArgs& args)
{
    CTqLispArgs items = TqLispItems(args[2]);
    for (CTqLispValuePtr& pItem : items) {
        if (Same(pItem, args[1]))
            pItem = args[0];
    }
    return CTqLispValue::List(items);
}

// (set 'symbol value): setq whose symbol is itself evaluated.
CTqLispValuePtr Set(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    const CTqLispValuePtr& pSymbol = TqLispSymbol(args[0]);
    if (pSymbol == evaluator.T())
        throw CTqLispError(L"attempt to modify a protected symbol: T");
    pSymbol->m_pValue = args[1];
    return args[1];
}

CTqLispValuePtr Eval(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return evaluator.Eval(args[0]);
}

CTqLispValuePtr Type(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    if (!args[0])
        return nullptr;
    switch (args[0]->m_kind) {
    case CTqLispValue::Kind::Integer: return evaluator.Intern(L"INT");
    case CTqLispValue::Kind::Real: return evaluator.Intern(L"REAL");
    case CTqLispValue::Kind::String: return evaluator.Intern(L"STR");
    case CTqLispValue::Kind::Symbol: return evaluator.Intern(L"SYM");
    case CTqLispValue::Kind::Cons: return evaluator.Intern(L"LIST");
    case CTqLispValue::Kind::Builtin: return evaluator.Intern(L"SUBR");
    case CTqLispValue::Kind::Function: return evaluator.Intern(L"USUBR");
    case CTqLispValue::Kind::File: return evaluator.Intern(L"FILE");
    }
    return nullptr;
}

} // namespace

const std::vector<TqLispBuiltin> kTqLispListBuiltins = {
    {L"NOT", 1, 1, Not},
    {L"NULL", 1, 1, Not},
    {L"ATOM", 1, 1, Atom},
    {L"LISTP", 1, 1, ListP},
    {L"EQ", 2, 2, EqFunction},
    {L"EQUAL", 2, 3, EqualFunction},
    {L"BOUNDP", 1, 1, BoundP},
    {L"LIST", 0, -1, List},
    {L"CONS", 2, 2, Cons},
    {L"CAR", 1, 1, Car},
    {L"CDR", 1, 1, Cdr},
    {L"CAAR", 1, 1, Cxr<'a', 'a'>},
    {L"CADR", 1, 1, Cxr<'a', 'd'>},
    {L"CDAR", 1, 1, Cxr<'d', 'a'>},
    {L"CDDR", 1, 1, Cxr<'d', 'd'>},
    {L"CAAAR", 1, 1, Cxr<'a', 'a', 'a'>},
    {L"CAADR", 1, 1, Cxr<'a', 'a', 'd'>},
    {L"CADAR", 1, 1, Cxr<'a', 'd', 'a'>},
    {L"CADDR", 1, 1, Cxr<'a', 'd', 'd'>},
    {L"CDAAR", 1, 1, Cxr<'d', 'a', 'a'>},
    {L"CDADR", 1, 1, Cxr<'d', 'a', 'd'>},
    {L"CDDAR", 1, 1, Cxr<'d', 'd', 'a'>},
    {L"CDDDR", 1, 1, Cxr<'d', 'd', 'd'>},
    {L"CAAAAR", 1, 1, Cxr<'a', 'a', 'a', 'a'>},
    {L"CAAADR", 1, 1, Cxr<'a', 'a', 'a', 'd'>},
    {L"CAADAR", 1, 1, Cxr<'a', 'a', 'd', 'a'>},
    {L"CAADDR", 1, 1, Cxr<'a', 'a', 'd', 'd'>},
    {L"CADAAR", 1, 1, Cxr<'a', 'd', 'a', 'a'>},
    {L"CADADR", 1, 1, Cxr<'a', 'd', 'a', 'd'>},
    {L"CADDAR", 1, 1, Cxr<'a', 'd', 'd', 'a'>},
    {L"CADDDR", 1, 1, Cxr<'a', 'd', 'd', 'd'>},
    {L"CDAAAR", 1, 1, Cxr<'d', 'a', 'a', 'a'>},
    {L"CDAADR", 1, 1, Cxr<'d', 'a', 'a', 'd'>},
    {L"CDADAR", 1, 1, Cxr<'d', 'a', 'd', 'a'>},
    {L"CDADDR", 1, 1, Cxr<'d', 'a', 'd', 'd'>},
    {L"CDDAAR", 1, 1, Cxr<'d', 'd', 'a', 'a'>},
    {L"CDDADR", 1, 1, Cxr<'d', 'd', 'a', 'd'>},
    {L"CDDDAR", 1, 1, Cxr<'d', 'd', 'd', 'a'>},
    {L"CDDDDR", 1, 1, Cxr<'d', 'd', 'd', 'd'>},
    {L"NTH", 2, 2, Nth},
    {L"LENGTH", 1, 1, Length},
    {L"REVERSE", 1, 1, Reverse},
    {L"APPEND", 0, -1, Append},
    {L"MEMBER", 2, 2, Member},
    {L"ASSOC", 2, 2, Assoc},
    {L"LAST", 1, 1, Last},
    {L"MAPCAR", 2, -1, Mapcar},
    {L"APPLY", 2, 2, Apply},
    {L"TYPE", 1, 1, Type},
    {L"SUBST", 3, 3, Subst},
    {L"SET", 2, 2, Set},
    {L"EVAL", 1, 1, Eval},
};
