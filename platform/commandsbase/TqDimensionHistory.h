#pragma once

#include <kit/TqExport.h>

#include <kernel/TqHistoryItemStack.h>

class OdDbDatabase;

// The last dimension settings of a drawing, for the next dimension command.
// Its entries are the command's own records; the stack keeps copies of
// them, newest on top, for as long as the drawing is open.
class TQ_EXPORT CTqDimensionHistory : public CTqHistoryItemStack
{
public:
    explicit CTqDimensionHistory(OdDbDatabase* pDatabase);

    OdDbDatabase* GetDatabase() const { return m_pDatabase; }

private:
    OdDbDatabase* m_pDatabase;   // the drawing that owns the stack; not owned
};
