#include "TqMainTracker.h"

#include <kernel/TqModule.h>

CTqMainTracker::CTqMainTracker(CTqDocument* pDocument)
    : CTqTracker(QStringLiteral("CTqMainTracker"))
    , m_pDocument(pDocument)
{
}

CTqMainTracker::~CTqMainTracker() = default;
