#include "TqOsnapPoint.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>

int CTqOsnapPoint::GetOsnapSize(const OdDbDatabase* pDatabase)
{
    constexpr int kDefaultSize = 10;
    const OdDbHostAppServices* pHost = pDatabase ? pDatabase->appServices() : nullptr;
    return pHost ? pHost->getAPERTURE() : kDefaultSize;
}
