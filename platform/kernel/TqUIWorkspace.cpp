#include "TqUIWorkspace.h"

CTqUIWorkspace::~CTqUIWorkspace() = default;
