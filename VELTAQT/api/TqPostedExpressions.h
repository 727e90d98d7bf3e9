#pragma once

#include <kit/OdResBuf.h>

// Takes the oldest expression an add-on posted for when no command runs;
// null when none waits. Nothing posts expressions before the extension
// interface does.
OdResBufPtr TqTakePostedExpression();
