#include "TqFindFileDatabaseCache.h"

CTqFindFileDatabaseCache::CTqFindFileDatabaseCache() = default;

CTqFindFileDatabaseCache::~CTqFindFileDatabaseCache() = default;
