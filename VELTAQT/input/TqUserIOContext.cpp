#include "TqUserIOContext.h"

CTqUserIOContext::CTqUserIOContext(CTqDocument* pDocument)
    : CTqInputContext(pDocument)
{
}
