#pragma once

#include <kit/OdResBuf.h>

// Takes the oldest expression an add-on posted for when no command runs;
// null when none waits.
// TODO(extension interface): posting expressions; nothing posts any yet.
OdResBufPtr TqTakePostedExpression();
