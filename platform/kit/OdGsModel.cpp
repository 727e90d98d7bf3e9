#include "OdGsModel.h"

#include "OdResult.h"

int OdGsModel::highlight(const OdDbFullSubentPath& /*path*/, OdUInt32 /*setStyle*/,
                         OdUInt32 /*clearStyle*/)
{
    return eNotImplementedYet;
}

int OdGsModel::highlight(const OdRxObject* /*pObject*/, OdUInt32 /*setStyle*/,
                         OdUInt32 /*clearStyle*/)
{
    return eNotImplementedYet;
}
