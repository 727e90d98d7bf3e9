#include "TqDictionaryVariables.h"

#include <kernel/TqDatabase.h>

#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryVar.h>
#include <kit/OdError.h>

#include <cstring>
#include <cwchar>

namespace {

struct Placement
{
    const OdChar* variable;
    const OdChar* subDictionary;
};

constexpr Placement kPlacements[] = {
    {L"NUDGEOFFSET", L"ArrowKeyNudge"},
    {L"NUDGECONSTMULTIPLIER", L"ArrowKeyNudge"},
    {L"NUDGEFACTOR", L"ArrowKeyNudge"},
    {L"DIMRAILFIRSTOFFSET", L"DimOffsetDictionary"},
    {L"DIMRAILOFFSET", L"DimOffsetDictionary"},
    {L"DIMRAILANGLE", L"DimOffsetDictionary"},
    {L"DIMRAILSENABLED", L"DimOffsetDictionary"},
    {L"CLEXTENSION", L"CENTERLINE"},
};

constexpr const OdChar* kRailsEnabledName = L"DIMRAILSENABLED";

// The dictionary variable of name in the sub-dictionary, null when the
// drawing has none. A sub-dictionary entry that is no dictionary is an
// error of the drawing; an entry of name that is no dictionary variable
// counts as absent.
OdDbDictionaryVarPtr findEntry(const OdDbDatabase* pDb, const OdChar* subDictionary,
                               const OdChar* name)
{
    const OdDbDictionaryPtr pNamedObjects =
        pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForRead);
    if (!pNamedObjects)
        return OdDbDictionaryVarPtr();
    const OdDbDictionaryPtr pSub(pNamedObjects->getAt(subDictionary, OdDb::kForRead));
    if (!pSub || !pSub->has(name))
        return OdDbDictionaryVarPtr();
    return OdDbDictionaryVar::cast(pSub->getAt(name, OdDb::kForRead).get());
}

template <typename Stored>
Stored readEntry(const OdDbDatabase* pDb, const OdChar* subDictionary, const OdChar* name,
                 Stored defaultValue)
{
    if (const OdDbDictionaryVarPtr pEntry = findEntry(pDb, subDictionary, name))
        pEntry->valueAs(defaultValue);
    return defaultValue;
}

template <typename Stored>
void writeEntry(OdDbDatabase* pDb, const OdChar* subDictionary, const OdChar* name, Stored value)
{
    const OdDbDictionaryPtr pNamedObjects =
        pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite);
    if (!pNamedObjects)
        return;
    OdDbDictionaryPtr pSub(pNamedObjects->getAt(subDictionary, OdDb::kForWrite));
    if (!pSub) {
        pSub = OdDbDictionary::createObject();
        pNamedObjects->setAt(subDictionary, pSub.get());
    }
    const OdDbDictionaryVarPtr pEntry = OdDbDictionaryVar::createObject();
    pEntry->setValue(value);
    pSub->setAt(name, pEntry.get());
}

} // namespace

const OdChar* CTqDictionaryVariables::SubDictionaryOf(const OdChar* name)
{
    for (const Placement& placement : kPlacements) {
        if (std::wcscmp(placement.variable, name) == 0)
            return placement.subDictionary;
    }
    throw OdError(eInvalidInput, OdString(name) + L" is not kept in the drawing's dictionaries");
}

double CTqDictionaryVariables::Get(const CTqDatabase* pDb, const OdChar* name,
                                   double storedDefault)
{
    return readEntry(pDb, SubDictionaryOf(name), name, storedDefault);
}

short CTqDictionaryVariables::Get(const CTqDatabase* pDb, const OdChar* name,
                                  short storedDefault)
{
    int defaultValue = storedDefault;
    if (std::wcscmp(name, kRailsEnabledName) == 0 && !pDb->IsNewDrawing())
        defaultValue = 0;
    return static_cast<short>(readEntry(pDb, SubDictionaryOf(name), name, defaultValue));
}

bool CTqDictionaryVariables::Set(CTqDatabase* pDb, const OdChar* name, double value,
                                 bool bValid)
{
    if (!bValid)
        return false;
    writeEntry(pDb, SubDictionaryOf(name), name, value);
    return true;
}

bool CTqDictionaryVariables::Set(CTqDatabase* pDb, const OdChar* name, short value,
                                 bool bValid)
{
    if (!bValid)
        return false;
    writeEntry(pDb, SubDictionaryOf(name), name, static_cast<int>(value));
    return true;
}
