#include "TqCommandDocument.h"

#include <kernel/TqDocument.h>

CTqCommandDocument* CTqCommandDocument::Of(const CTqDocument* pDocument)
{
    return const_cast<CTqCommandDocument*>(dynamic_cast<const CTqCommandDocument*>(pDocument));
}
