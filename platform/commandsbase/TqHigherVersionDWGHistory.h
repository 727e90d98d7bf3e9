#pragma once

#include <kit/TqExport.h>

#include <kernel/TqHistoryItemStack.h>

class OdDbDatabase;

// The notes about a drawing written by a newer version than this one reads.
// Its entries are the command's own records; the stack keeps copies of
// them, newest on top, for as long as the drawing is open.
class TQ_EXPORT CTqHigherVersionDWGHistory : public CTqHistoryItemStack
{
public:
    explicit CTqHigherVersionDWGHistory(OdDbDatabase* pDatabase);

    OdDbDatabase* GetDatabase() const { return m_pDatabase; }

private:
    OdDbDatabase* m_pDatabase;   // the drawing that owns the stack; not owned
};
