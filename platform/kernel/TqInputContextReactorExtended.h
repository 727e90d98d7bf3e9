#pragma once

#include <kit/TqExport.h>

#include "TqModule.h"

// An input-context reactor that also hears of point modifiers typed at a
// point prompt ("mid", "from" ...): BeginModifier when one starts,
// EndModifier with the modifier's text when it ends. Reactors of the plain
// kind are never told of modifiers.
class TQ_EXPORT CTqInputContextReactorExtended : public CTqInputContextReactor
{
public:
    virtual void BeginModifier(CTqUserIO* pUserIO);
    virtual void EndModifier(CTqUserIO* pUserIO, const CTqString& modifier);
};
