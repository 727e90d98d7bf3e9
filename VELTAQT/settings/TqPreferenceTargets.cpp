#include "TqPreferenceTargets.h"

CTqPreferenceTargets* CTqPreferenceTargets::s_pTargets = nullptr;

// Targets that go while registered leave none behind rather than a dangling
// pointer.
CTqPreferenceTargets::~CTqPreferenceTargets()
{
    if (s_pTargets == this)
        s_pTargets = nullptr;
}

CTqPreferenceTargets* CTqPreferenceTargets::Get()
{
    return s_pTargets;
}

void CTqPreferenceTargets::Set(CTqPreferenceTargets* pTargets)
{
    s_pTargets = pTargets;
}
