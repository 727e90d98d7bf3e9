#include "TqUI.h"

CTqUI::~CTqUI() = default;

namespace {

CTqUI* s_pUI = nullptr;

} // namespace

CTqUI* GetTqUI()
{
    return s_pUI;
}

void SetTqUI(CTqUI* pUI)
{
    s_pUI = pUI;
}
