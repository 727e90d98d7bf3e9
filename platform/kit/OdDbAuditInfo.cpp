#include "OdDbAuditInfo.h"

OdDbAuditInfo::~OdDbAuditInfo() = default;
