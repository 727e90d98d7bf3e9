#pragma once

#include <kit/TqExport.h>

#include <kernel/TqHistoryItemStack.h>

class OdDbDatabase;

// What the automatic save last did with a drawing.
// Its entries are the command's own records; the stack keeps copies of
// them, newest on top, for as long as the drawing is open.
class TQ_EXPORT CTqAutoSaveHistory : public CTqHistoryItemStack
{
public:
    explicit CTqAutoSaveHistory(OdDbDatabase* pDatabase);

    OdDbDatabase* GetDatabase() const { return m_pDatabase; }

private:
    OdDbDatabase* m_pDatabase;   // the drawing that owns the stack; not owned
};
