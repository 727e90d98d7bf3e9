#include "TqFindFileDatabaseData.h"

std::unique_ptr<CTqHistoryItem> CTqFindFileDatabaseData::Clone() const
{
    return std::make_unique<CTqFindFileDatabaseData>(*this);
}
