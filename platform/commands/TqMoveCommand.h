#pragma once

#include "TqDrawingCommand.h"

#include <kit/OdGeVector3d.h>

#include <optional>

// MOVE: moves the selected entities by a base point and a second point, or
// by a displacement. Entities on locked layers, and kinds the kit cannot
// move, stay where they are.
class CTqMoveCommand : public CTqDrawingCommand
{
public:
    CTqMoveCommand();

    // The displacement asked as MOVE and COPY ask it: "Specify base point
    // or [Displacement]:" with "Displacement" (or Enter) asking for the
    // displacement itself. Gives the displacement when it is given there;
    // otherwise the base point, which is then the last point, and the
    // caller asks for the second point.
    static std::optional<OdGeVector3d> AskBaseOrDisplacement(OdDbUserIO* pIO,
                                                             const OdString& prompt,
                                                             const OdString& keywords,
                                                             OdGePoint3d& base);

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
