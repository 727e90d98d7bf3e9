#include "TqRecentlyErased.h"

CTqRecentlyErased::~CTqRecentlyErased() = default;
