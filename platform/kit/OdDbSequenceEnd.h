#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"

// Closes the entities a complex entity owns (vertices, attributes); it holds
// nothing of its own.
class TQ_EXPORT OdDbSequenceEnd : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbSequenceEnd);
};

using OdDbSequenceEndPtr = OdSmartPtr<OdDbSequenceEnd>;
