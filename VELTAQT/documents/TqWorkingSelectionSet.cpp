#include "TqWorkingSelectionSet.h"

#include "TqDocumentImpl.h"

#include <renderbase/TqTemporarySet.h>

namespace {

// What the working set tells its selection hooks: a plain, non-removing
// selection with no method, points, view or non-graphical method.
constexpr int kNoSelectionMethod = 0;
constexpr int kNoNonGraphicalMethod = 0;
// Entity-data flags of an object appended whole.
constexpr int kAppendedEntityFlags = 1;

} // namespace

CTqWorkingSelectionSet::CTqWorkingSelectionSet(CTqDocumentImpl* pDocument)
    : CTqSelectionSetImplPrivate(pDocument, kTellObjects), m_pDocument(pDocument)
{
}

bool CTqWorkingSelectionSet::Append(const OdDbObjectId& id, bool /*bHighlight*/)
{
    const bool bAnnounce = IsEmpty();
    if (bAnnounce)
        OnSelectionStarted(false, kNoSelectionMethod, nullptr, nullptr, kNoNonGraphicalMethod);
    CTqTemporarySet step(*this);
    step.AddEntity(id, nullptr, kAppendedEntityFlags);
    MergeImpl(step);
    if (bAnnounce)
        OnSelectionEnded(false);
    return true;
}
