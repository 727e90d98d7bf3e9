#pragma once

#include "TqDrawingCommand.h"

#include <kit/OdGeVector3d.h>

// DIST: the distance between two points, its angles in and from the XY
// plane and its deltas, in the drawing's units.
class CTqDistCommand : public CTqDrawingCommand
{
public:
    CTqDistCommand();

    // The direction of delta seen from above, counter-clockwise from the X
    // axis, 0 up to a full turn; 0 for a delta straight up or down.
    static double AngleInXYPlane(const OdGeVector3d& delta);
    // "Delta X = ..., Delta Y = ..., Delta Z = ...": LIST writes it of a
    // line too.
    static OdString DeltaLine(OdDbDatabase* pDb, const OdGeVector3d& delta);

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
