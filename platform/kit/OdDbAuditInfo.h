#pragma once

#include "TqExport.h"

#include "OdAuditInfo.h"

// The audit report of a drawing's recovery (OdDbHostAppServices::
// recoverFile): what was damaged in the file and left out.
class TQ_EXPORT OdDbAuditInfo : public OdAuditInfo
{
public:
    ~OdDbAuditInfo() override;
};
