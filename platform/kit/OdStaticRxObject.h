#pragma once

#include "TqExport.h"

#include "OdRxObject.h"

// A run-time object whose lifetime is its storage: a global, a member or a
// local. Counting references does nothing, so handing it to the kit (a
// reactor, a services object) never frees it.
template <class T>
class TQ_EXPORT OdStaticRxObject : public T
{
public:
    using T::T;

    void addRef() override {}
    void release() override {}
    OdUInt32 numRefs() const override { return 1; }
};
