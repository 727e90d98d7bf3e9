#include "OdEdLispEngineReactor.h"

void OdEdLispEngineReactor::lispWillStart(OdEdCommandContext*, const OdString&) {}
void OdEdLispEngineReactor::lispEnded(OdEdCommandContext*) {}
void OdEdLispEngineReactor::lispCancelled(OdEdCommandContext*) {}
