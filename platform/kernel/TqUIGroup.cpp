#include "TqUIGroup.h"

CTqUIGroup::~CTqUIGroup() = default;
