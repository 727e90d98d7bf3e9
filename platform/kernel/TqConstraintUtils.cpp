#include "TqConstraintUtils.h"

namespace {

CTqConstraintUtils* s_pUtils = nullptr;

} // namespace

CTqConstraintBlockParameters::~CTqConstraintBlockParameters() = default;

CTqConstraintUtils::~CTqConstraintUtils() = default;

CTqConstraintUtils* GetConstraintUtils()
{
    return s_pUtils;
}

void SetConstraintUtils(CTqConstraintUtils* pUtils)
{
    s_pUtils = pUtils;
}
