#include "TqDbExtensionImpl.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqFileData.h>

OdString CTqDbExtensionImpl::getFilename(const OdDbDatabase* pDb) const
{
    const auto* pProgramDb = dynamic_cast<const CTqDatabase*>(pDb);
    if (!pProgramDb || !pProgramDb->GetFileData())
        return OdString();
    return pProgramDb->GetFileData()->GetFileName();
}
