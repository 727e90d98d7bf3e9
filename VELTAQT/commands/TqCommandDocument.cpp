#include "TqCommandDocument.h"

#include <kernel/TqDocument.h>

CTqCommandDocument* CTqCommandDocument::Of(CTqDocument* pDocument)
{
    return dynamic_cast<CTqCommandDocument*>(pDocument);
}

const CTqCommandDocument* CTqCommandDocument::Of(const CTqDocument* pDocument)
{
    return dynamic_cast<const CTqCommandDocument*>(pDocument);
}
