#include "OdRxOverrule.h"

#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxClassMacros.h"

#include <algorithm>
#include <map>
#include <mutex>

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxOverrule, OdRxObject)

namespace {

struct OverruleTable
{
    std::mutex mutex;
    // The class is held so that a key is never the address of a new class.
    std::map<const OdRxClass*, std::pair<OdRxClassPtr, std::vector<OdRxOverrulePtr>>> byClass;
    bool bIsOverruling = false;
};

OverruleTable& table()
{
    static OverruleTable s_table;
    return s_table;
}

// By the C++ class chain, so that an overrule of a class nobody registered
// (a host's overrule held as a static object) still counts as its kind.
bool isOfKind(const OdRxOverrulePtr& pOverrule, const OdRxClass* pOverruleClass)
{
    if (!pOverruleClass)
        return true;
    const OdRxObjectPtr pAsKind(pOverrule->queryX(pOverruleClass), kOdRxObjAttach);
    return pAsKind.get() == pOverrule.get();
}

} // namespace

bool OdRxOverrule::isApplicable(const OdRxObject* /*pSubject*/) const
{
    return true;
}

void OdRxOverrule::addOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule, bool bAddAtLast)
{
    if (!pClass || !pOverrule)
        throw OdError(eInvalidInput, OdString(L"an overrule needs a class and an overrule"));
    OverruleTable& overrules = table();
    std::lock_guard<std::mutex> lock(overrules.mutex);
    auto& entry = overrules.byClass[pClass];
    entry.first = pClass;
    auto& list = entry.second;
    if (std::find(list.begin(), list.end(), pOverrule) != list.end())
        throw OdError(eAlreadyRegistered, L"overrule on " + pClass->name());
    list.insert(bAddAtLast ? list.end() : list.begin(), OdRxOverrulePtr(pOverrule));
}

bool OdRxOverrule::removeOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule)
{
    OdRxOverrulePtr pRemoved;   // released after the lock
    OverruleTable& overrules = table();
    std::lock_guard<std::mutex> lock(overrules.mutex);
    const auto found = overrules.byClass.find(pClass);
    if (found == overrules.byClass.end())
        return false;
    auto& list = found->second.second;
    const auto it = std::find(list.begin(), list.end(), pOverrule);
    if (it == list.end())
        return false;
    pRemoved = *it;
    list.erase(it);
    if (list.empty())
        overrules.byClass.erase(found);
    return true;
}

void OdRxOverrule::setIsOverruling(bool bIsOverruling)
{
    OverruleTable& overrules = table();
    std::lock_guard<std::mutex> lock(overrules.mutex);
    overrules.bIsOverruling = bIsOverruling;
}

bool OdRxOverrule::isOverruling()
{
    OverruleTable& overrules = table();
    std::lock_guard<std::mutex> lock(overrules.mutex);
    return overrules.bIsOverruling;
}

std::vector<OdRxOverrulePtr> OdRxOverrule::overrulesOf(const OdRxClass* pClass)
{
    OverruleTable& overrules = table();
    std::lock_guard<std::mutex> lock(overrules.mutex);
    const auto found = overrules.byClass.find(pClass);
    return found == overrules.byClass.end() ? std::vector<OdRxOverrulePtr>()
                                            : found->second.second;
}

std::vector<OdRxOverrulePtr> OdRxOverrule::overrulesFor(const OdRxObject* pSubject,
                                                        const OdRxClass* pOverruleClass)
{
    std::vector<OdRxOverrulePtr> candidates;
    {
        OverruleTable& overrules = table();
        std::lock_guard<std::mutex> lock(overrules.mutex);
        if (!overrules.bIsOverruling || !pSubject)
            return candidates;
        for (const OdRxClass* pClass = pSubject->isA(); pClass; pClass = pClass->myParent()) {
            const auto found = overrules.byClass.find(pClass);
            if (found == overrules.byClass.end())
                continue;
            for (const OdRxOverrulePtr& pOverrule : found->second.second) {
                if (isOfKind(pOverrule, pOverruleClass))
                    candidates.push_back(pOverrule);
            }
        }
    }
    // Asked outside the lock: an overrule may look at other overrules.
    std::vector<OdRxOverrulePtr> applicable;
    for (const OdRxOverrulePtr& pOverrule : candidates) {
        if (pOverrule->isApplicable(pSubject))
            applicable.push_back(pOverrule);
    }
    return applicable;
}

void OdRxOverrule::removeAll()
{
    decltype(OverruleTable::byClass) removed;   // released after the lock
    OverruleTable& overrules = table();
    std::lock_guard<std::mutex> lock(overrules.mutex);
    removed.swap(overrules.byClass);
    overrules.bIsOverruling = false;
}
