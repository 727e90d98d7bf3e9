#pragma once

#include <kit/OdGePoint3d.h>

// A point that object snap found: where it is and which snap found it.
class CTqOsnapPoint
{
public:
    // The snap modes; OSMODE has one bit per mode (CTqUtils::ConvertToOSMODE).
    enum OsnapMode
    {
        kOsModeNone = 0,
        kOsModeEnd = 1,
        kOsModeMid = 2,
        kOsModeCen = 3,
        kOsModeNode = 4,
        kOsModeQuad = 5,
        kOsModeIntersec = 6,
        kOsModeIns = 7,
        kOsModePerp = 8,
        kOsModeTan = 9,
        kOsModeNear = 10,
        kOsModeApint = 12,
        kOsModeExtension = 13,
        kOsModePar = 14,
    };

    virtual ~CTqOsnapPoint() = default;

    virtual const OdGePoint3d& GetPoint() const = 0;
    virtual OsnapMode GetMode() const = 0;
};
