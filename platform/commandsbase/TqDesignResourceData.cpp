#include "TqDesignResourceData.h"

bool HasDesignResourceData(const QMimeData*)
{
    return false;
}
