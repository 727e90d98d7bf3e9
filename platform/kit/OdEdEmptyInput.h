#pragma once

#include "TqExport.h"

// The user answered a request with nothing (Enter or Space alone) where
// the request was made with OdEd::kInpThrowEmpty: the command decides what
// an empty answer means (LINE ends, for one).
class TQ_EXPORT OdEdEmptyInput
{
public:
    virtual ~OdEdEmptyInput() = default;
};
