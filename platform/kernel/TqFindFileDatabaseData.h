#pragma once

#include <kit/TqExport.h>

#include "TqHistoryItem.h"
#include "TqString.h"

#include <map>

// Where the file search last found each file one drawing refers to (images,
// external references): bare file name in upper case -> found path.
class TQ_EXPORT CTqFindFileDatabaseData : public CTqHistoryItem
{
public:
    using Map = std::map<CTqString, CTqString>;

    std::unique_ptr<CTqHistoryItem> Clone() const override;

    Map& GetData() { return m_data; }
    const Map& GetData() const { return m_data; }

private:
    Map m_data;
};
