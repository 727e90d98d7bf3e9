#include "TqSetVarValidator.h"

namespace {

CTqSetVarValidator* s_pValidator = nullptr;

} // namespace

CTqSetVarValidator* CTqSetVarValidator::CreateValidator()
{
    if (!s_pValidator)
        s_pValidator = new CTqSetVarValidator;
    return s_pValidator;
}

void CTqSetVarValidator::DestroyValidator()
{
    delete s_pValidator;
    s_pValidator = nullptr;
}

CTqSetVarValidator* CTqSetVarValidator::GetValidator()
{
    return s_pValidator;
}
