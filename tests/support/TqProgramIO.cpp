#include "support/TqProgramIO.h"

#include <documents/TqIOImpl.h>

bool TqIsProgramIO(const CTqIO* pIO)
{
    return dynamic_cast<const CTqIOImpl*>(pIO) != nullptr;
}

bool TqIsDWFLoaded(const CTqIO* pIO)
{
    const auto* pProgramIO = dynamic_cast<const CTqIOImpl*>(pIO);
    return pProgramIO && pProgramIO->IsDWFLoaded();
}

bool TqLoadDWF(CTqIO* pIO)
{
    auto* pProgramIO = dynamic_cast<CTqIOImpl*>(pIO);
    return pProgramIO && pProgramIO->LoadDWF();
}
