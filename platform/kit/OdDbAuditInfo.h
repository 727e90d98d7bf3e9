#pragma once

#include "OdAuditInfo.h"

// The audit report of a drawing's recovery (OdDbHostAppServices::
// recoverFile): what was damaged in the file and left out.
class OdDbAuditInfo : public OdAuditInfo
{
public:
    ~OdDbAuditInfo() override;
};
