#pragma once

#include "OdRxIterator.h"
#include "OdString.h"

class OdRxDictionaryIterator;
using OdRxDictionaryIteratorPtr = OdSmartPtr<OdRxDictionaryIterator>;

// An iterator over dictionary entries that also gives each entry's key and id.
class OdRxDictionaryIterator : public OdRxIterator
{
    ODRX_DECLARE_MEMBERS(OdRxDictionaryIterator);

public:
    virtual OdString getKey() const = 0;     // empty when done
    virtual OdUInt32 id() const = 0;         // 0xFFFFFFFF when done
};
