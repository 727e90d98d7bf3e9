#include "OdGeContext.h"

OdGeTol OdGeContext::gTol;
