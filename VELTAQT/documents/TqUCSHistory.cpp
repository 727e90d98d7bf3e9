#include "TqUCSHistory.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdError.h>

// Through the kit's own list: the per-variable events of the program's
// list are for add-ons, and a history has no use for them.
CTqUCSHistory::CTqUCSHistory(OdDbDatabase* pDatabase) : m_pDatabase(pDatabase)
{
    if (m_pDatabase)
        m_pDatabase->OdDbDatabase::addReactor(this);
}

CTqUCSHistory::~CTqUCSHistory()
{
    if (m_pDatabase)
        m_pDatabase->OdDbDatabase::removeReactor(this);
}

bool CTqUCSHistory::IsModelModeActive(const OdDbDatabase* pDatabase)
{
    if (!pDatabase)
        return true;
    // On a sheet, viewport 1 is the sheet itself; a higher number is a
    // model-space viewport on it.
    return pDatabase->headerValue(L"TILEMODE")->getInt16() != 0 || pDatabase->getCVPORT() != 1;
}

std::vector<CTqCCSInfo>& CTqUCSHistory::Current()
{
    std::vector<CTqCCSInfo>& stack = IsModelModeActive(m_pDatabase) ? m_model : m_paper;
    // Validating drops the name, so the loop ends after one repair.
    while (!stack.empty() && !stack.back().GetNamedCCS().isNull()
           && stack.back().GetNamedCCS().isErased())
        stack.back().Validate();
    return stack;
}

bool CTqUCSHistory::IsEmpty()
{
    return Current().empty();
}

CTqHistoryItem& CTqUCSHistory::Top()
{
    std::vector<CTqCCSInfo>& stack = Current();
    if (stack.empty())
        throw OdError(eInvalidIndex, OdString(L"the coordinate-system history is empty"));
    return stack.back();
}

void CTqUCSHistory::Pop()
{
    std::vector<CTqCCSInfo>& stack = Current();
    if (stack.empty())
        throw OdError(eInvalidIndex, OdString(L"the coordinate-system history is empty"));
    stack.pop_back();
}

void CTqUCSHistory::Push(CTqHistoryItem& item)
{
    auto* pInfo = dynamic_cast<CTqCCSInfo*>(&item);
    if (!pInfo)
        throw OdError(eNotThatKindOfClass,
                      OdString(L"a coordinate-system history keeps coordinate systems only"));
    std::vector<CTqCCSInfo>& stack = Current();
    if (!stack.empty() && stack.back() == *pInfo)
        return;
    stack.push_back(*pInfo);
}

OdUInt32 CTqUCSHistory::GetStackDepth()
{
    return static_cast<OdUInt32>(Current().size());
}

void CTqUCSHistory::headerSysVarWillChange(const OdDbDatabase* /*pDb*/, const OdString& /*name*/)
{
    // Switching spaces needs no bookkeeping: each operation picks the stack
    // of the space current at its time.
}
