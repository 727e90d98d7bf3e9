#pragma once

#include <kit/TqExport.h>

#include <kernel/TqHistoryItemStack.h>

class OdDbDatabase;

// The vertex marker of polyline editing, from one edit of the drawing to the next.
// Its entries are the command's own records; the stack keeps copies of
// them, newest on top, for as long as the drawing is open.
class TQ_EXPORT CTqPLineVertexHistory : public CTqHistoryItemStack
{
public:
    explicit CTqPLineVertexHistory(OdDbDatabase* pDatabase);

    OdDbDatabase* GetDatabase() const { return m_pDatabase; }

private:
    OdDbDatabase* m_pDatabase;   // the drawing that owns the stack; not owned
};
