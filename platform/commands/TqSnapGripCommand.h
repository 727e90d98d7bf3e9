#pragma once

#include "TqDrawingCommand.h"

#include <vector>

class OdDbEntity;

// "._SNAPGRIP ": the idle cursor's click on a grip of the pickfirst set.
// It takes the grip's point, asks for the new one and moves the grip: a
// line's ends or (its midpoint) the whole line, a circle's or arc's centre
// (the whole curve) or a quadrant or arc midpoint (the radius), an arc's
// ends (its angles), a point. A grip of any other entity is refused with a
// line of text, and the drawing is left as it was.
class CTqSnapGripCommand : public CTqDrawingCommand
{
public:
    CTqSnapGripCommand();

    // The grips of an entity the command can move, in the order of their
    // numbers; none for any other entity.
    static std::vector<OdGePoint3d> GripsOf(const OdDbEntity* pEntity);
    // Moves grip number index of pEntity (open for write) to point; false
    // when it has no such grip.
    static bool MoveGrip(OdDbEntity* pEntity, int index, const OdGePoint3d& point);

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
