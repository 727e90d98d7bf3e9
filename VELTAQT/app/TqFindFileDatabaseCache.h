#pragma once

#include <kernel/TqHistoryItemStack.h>

// The file search's memory of one drawing: where it last found a file the
// drawing refers to. Only the latest search counts, so it keeps one entry.
class CTqFindFileDatabaseCache : public CTqHistoryItemStack
{
public:
    CTqFindFileDatabaseCache();
};
