#include "OdDbDwgFiler.h"

OdDbDwgFiler::~OdDbDwgFiler() = default;
