#pragma once

#include <kit/TqExport.h>

#include <kernel/TqFindFileDatabaseData.h>
#include <kernel/TqHistoryStack.h>

// The file search's memory of one drawing: where it found the images and
// external references the drawing refers to. The drawing's named history
// "FINDFILEDATA" holds it; it is a stack only in form: it always holds its
// one data object, which pushes and pops never replace.
class TQ_EXPORT CTqFindFileDatabaseCache : public CTqHistoryStack
{
public:
    CTqFindFileDatabaseCache();
    ~CTqFindFileDatabaseCache() override;

    bool IsEmpty() override { return false; }
    CTqHistoryItem& Top() override { return m_data; }
    void Pop() override {}
    void Push(CTqHistoryItem& /*item*/) override {}
    OdUInt32 GetStackDepth() override { return 1; }

    CTqFindFileDatabaseData& Data() { return m_data; }

private:
    CTqFindFileDatabaseData m_data;
};
