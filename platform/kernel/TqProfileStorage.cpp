#include "TqProfileStorage.h"

CTqProfileStorage::~CTqProfileStorage() = default;
