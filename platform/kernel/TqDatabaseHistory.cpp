#include "TqDatabaseHistory.h"

CTqDatabaseHistory::~CTqDatabaseHistory() = default;
