#include "TqUIToolbarItemCollection.h"

CTqUIToolbarItemCollection::~CTqUIToolbarItemCollection() = default;
