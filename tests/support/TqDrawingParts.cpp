#include "support/TqDrawingParts.h"

#include <documents/TqDatabaseImpl.h>

#include <stdexcept>

namespace {

const CTqDatabaseImpl& DrawingOf(const OdDbDatabase* pDb)
{
    const auto* pDrawing = dynamic_cast<const CTqDatabaseImpl*>(pDb);
    if (!pDrawing)
        throw std::logic_error("not a drawing of the program");
    return *pDrawing;
}

} // namespace

void TqStartUndoRecord(OdDbDatabase* pDb, const CTqString& commandName)
{
    const_cast<CTqDatabaseImpl&>(DrawingOf(pDb)).StartUndoRecord(commandName);
}

CTqString TqLastUndoCommandName(const OdDbDatabase* pDb)
{
    return DrawingOf(pDb).LastUndoCommandName();
}

CTqGsModelImpl* TqGsModelOf(const OdDbDatabase* pDb)
{
    return DrawingOf(pDb).GetTqGsModel();
}
