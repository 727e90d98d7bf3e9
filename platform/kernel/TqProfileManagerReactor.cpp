#include "TqProfileManagerReactor.h"

CTqProfileManagerReactor::~CTqProfileManagerReactor() = default;

void CTqProfileManagerReactor::currentProfileWillChange(const CTqString&) {}
void CTqProfileManagerReactor::currentProfileChanged(const CTqString&) {}
void CTqProfileManagerReactor::currentProfileWillBeReset(const CTqString&) {}
void CTqProfileManagerReactor::currentProfileReset(const CTqString&) {}
void CTqProfileManagerReactor::currentProfileWillBeSaved(const CTqString&, CTqSettings*) {}
void CTqProfileManagerReactor::currentProfileWillBeLoaded(const CTqString&, CTqSettings*) {}
void CTqProfileManagerReactor::currentProfileSaved(const CTqString&) {}
void CTqProfileManagerReactor::currentProfileLoaded(const CTqString&) {}
void CTqProfileManagerReactor::profileWillReset(const CTqString&) {}
void CTqProfileManagerReactor::profileReset(const CTqString&) {}
void CTqProfileManagerReactor::profileWillBeSaved(const CTqString&, CTqSettings*) {}
void CTqProfileManagerReactor::profileWillBeLoaded(const CTqString&, CTqSettings*) {}
void CTqProfileManagerReactor::profileSaved(const CTqString&) {}
void CTqProfileManagerReactor::profileLoaded(const CTqString&) {}
