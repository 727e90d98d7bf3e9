#pragma once

#include "OdTypes.h"

// Enumerations shared by the run-time object core.
namespace OdRx
{
// Result of OdRxObject::comparedTo.
enum Ordering
{
    kLessThan = -1,
    kEqual = 0,
    kGreaterThan = 1,
    kNotOrderable = 2,
};

// Order in which OdRxDictionary::newIterator visits the entries.
enum DictIterType
{
    kDictCollated = 0,   // insertion order (the order of the entry ids)
    kDictReversed = 1,   // reverse insertion order
    kDictSorted = 2,     // by key
};

// How an OdRxDictionary compares its keys.
enum DictKeys
{
    kDictKeysExact = 0,        // by code point
    kDictKeysIgnoreCase = 1,   // case folded; the first spelling of a key is kept
};

// Keys of the kit's own entries in odrxSysRegistry().
constexpr const OdChar* kClassDictionaryKey = L"ClassDictionary";
constexpr const OdChar* kDynamicLinkerKey = L"DynamicLinker";
} // namespace OdRx
