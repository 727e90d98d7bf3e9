#include "TqInputContextReactorExtended.h"

void CTqInputContextReactorExtended::BeginModifier(CTqUserIO*) {}
void CTqInputContextReactorExtended::EndModifier(CTqUserIO*, const CTqString&) {}
