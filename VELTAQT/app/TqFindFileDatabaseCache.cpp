#include "TqFindFileDatabaseCache.h"

CTqFindFileDatabaseCache::CTqFindFileDatabaseCache() : CTqHistoryItemStack(1) {}
