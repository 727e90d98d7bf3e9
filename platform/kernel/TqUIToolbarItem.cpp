#include "TqUIToolbarItem.h"

CTqUIToolbarItem::~CTqUIToolbarItem() = default;
