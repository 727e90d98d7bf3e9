#include "TqApplications.h"

CTqApplications::~CTqApplications() = default;
