#include "TqUIMenuItem.h"

CTqUIMenuItem::~CTqUIMenuItem() = default;
