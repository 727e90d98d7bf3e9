#include "TqUIItemDefinition.h"

CTqUIItemDefinition::~CTqUIItemDefinition() = default;
