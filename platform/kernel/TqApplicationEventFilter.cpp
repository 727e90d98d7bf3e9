#include "TqApplicationEventFilter.h"

CTqApplicationEventFilter::~CTqApplicationEventFilter() = default;

namespace {

CTqApplicationEventFilter* s_pFilter = nullptr;

} // namespace

CTqApplicationEventFilter* GetTqApplicationEventFilter()
{
    return s_pFilter;
}

void SetTqApplicationEventFilter(CTqApplicationEventFilter* pFilter)
{
    s_pFilter = pFilter;
}
