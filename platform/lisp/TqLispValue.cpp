#include "TqLispValue.h"

CTqLispValue::~CTqLispValue()
{
    std::vector<CTqLispValuePtr> pending;
    auto take = [&pending](CTqLispValuePtr& pLink) {
        if (pLink && pLink.use_count() == 1)
            pending.push_back(std::move(pLink));
        else
            pLink.reset();
    };
    take(m_pCar);
    take(m_pCdr);
    take(m_pValue);
    while (!pending.empty()) {
        CTqLispValuePtr pLast = std::move(pending.back());
        pending.pop_back();
        take(pLast->m_pCar);
        take(pLast->m_pCdr);
        take(pLast->m_pValue);
        // pLast goes here with nothing left to release below it.
    }
}

namespace {

CTqLispValuePtr MakeInteger(std::int32_t value)
{
    auto pValue = std::make_shared<CTqLispValue>(CTqLispValue::Kind::Integer);
    pValue->m_nInteger = value;
    return pValue;
}

// Numbers are never changed once made, so the small integers that counters
// and indexes run through are made once and shared by every engine. The
// table only holds references: a value an engine still holds when it goes
// lives on by its own.
constexpr std::int32_t kFirstShared = -256;
constexpr std::int32_t kLastShared = 1023;

const std::vector<CTqLispValuePtr>& SharedIntegers()
{
    static const std::vector<CTqLispValuePtr> s_integers = [] {
        std::vector<CTqLispValuePtr> integers;
        integers.reserve(kLastShared - kFirstShared + 1);
        for (std::int32_t value = kFirstShared; value <= kLastShared; ++value)
            integers.push_back(MakeInteger(value));
        return integers;
    }();
    return s_integers;
}

} // namespace

CTqLispValuePtr CTqLispValue::Integer(std::int32_t value)
{
    if (value >= kFirstShared && value <= kLastShared)
        return SharedIntegers()[static_cast<std::size_t>(value - kFirstShared)];
    return MakeInteger(value);
}

CTqLispValuePtr CTqLispValue::Real(double value)
{
    auto pValue = std::make_shared<CTqLispValue>(Kind::Real);
    pValue->m_dReal = value;
    return pValue;
}

CTqLispValuePtr CTqLispValue::String(std::wstring text)
{
    auto pValue = std::make_shared<CTqLispValue>(Kind::String);
    pValue->m_text = std::move(text);
    return pValue;
}

CTqLispValuePtr CTqLispValue::Cons(CTqLispValuePtr pCar, CTqLispValuePtr pCdr)
{
    auto pValue = std::make_shared<CTqLispValue>(Kind::Cons);
    pValue->m_pCar = std::move(pCar);
    pValue->m_pCdr = std::move(pCdr);
    return pValue;
}

CTqLispValuePtr CTqLispValue::Function(CTqLispValuePtr pParameters, CTqLispValuePtr pBody)
{
    auto pValue = std::make_shared<CTqLispValue>(Kind::Function);
    pValue->m_pCar = std::move(pParameters);
    pValue->m_pCdr = std::move(pBody);
    return pValue;
}

CTqLispValuePtr CTqLispValue::File(std::shared_ptr<CTqLispFile> pFile)
{
    auto pValue = std::make_shared<CTqLispValue>(Kind::File);
    pValue->m_pFile = std::move(pFile);
    return pValue;
}

CTqLispValuePtr CTqLispValue::List(const CTqLispArgs& items)
{
    CTqLispValuePtr pList;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        pList = Cons(*it, std::move(pList));
    return pList;
}
