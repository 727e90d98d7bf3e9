#include "TqUIObject.h"

CTqUIObject::~CTqUIObject() = default;
