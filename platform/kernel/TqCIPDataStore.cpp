#include "TqCIPDataStore.h"

CTqCIPDataStore::~CTqCIPDataStore() = default;
