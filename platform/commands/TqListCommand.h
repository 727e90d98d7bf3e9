#pragma once

#include "TqDrawingCommand.h"

class OdDbEntity;

// LIST: writes what each selected entity is on the command line: its
// kind, layer, space and handle, and the geometry of the kinds the kit
// models (line, circle, arc, polyline, text, point) in the drawing's units.
// Entities on locked layers are listed too: listing changes nothing.
class CTqListCommand : public CTqDrawingCommand
{
public:
    CTqListCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;

private:
    static void ListEntity(OdDbUserIO* pIO, OdDbDatabase* pDb, const OdDbEntity* pEntity);
};
