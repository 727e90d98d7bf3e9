#include "TqCommandWindowBase.h"

CTqCommandWindowBase::~CTqCommandWindowBase() = default;

namespace {

CTqCommandWindowBase* s_pCommandWindow = nullptr;

} // namespace

CTqCommandWindowBase* GetTqCommandWindow()
{
    return s_pCommandWindow;
}

void SetTqCommandWindow(CTqCommandWindowBase* pCommandWindow)
{
    s_pCommandWindow = pCommandWindow;
}
