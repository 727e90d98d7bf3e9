#include "TqRefEditHistoryForUndo.h"

// The drawing is not passed on: this stack's settings are copies kept for
// undo, and changes of the drawing must not reach them.
CTqRefEditHistoryForUndo::CTqRefEditHistoryForUndo(OdDbDatabase* /*pDatabase*/)
    : CTqRefEditHistory(nullptr)
{
}

void CTqRefEditHistoryForUndo::Pop()
{
    CTqRefEditHistory::Pop();
}

void CTqRefEditHistoryForUndo::Push(CTqHistoryItem& item)
{
    CTqRefEditHistory::Push(item);
}
