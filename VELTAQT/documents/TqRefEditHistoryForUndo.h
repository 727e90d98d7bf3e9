#pragma once

#include <kit/TqExport.h>

#include "TqRefEditHistory.h"

// The reference-edit settings kept for undoing an edit: a plain stack of
// them that never watches the drawing, whatever drawing it is given.
class TQ_EXPORT CTqRefEditHistoryForUndo : public CTqRefEditHistory
{
public:
    explicit CTqRefEditHistoryForUndo(OdDbDatabase* pDatabase);

    void Pop() override;
    void Push(CTqHistoryItem& item) override;
};
