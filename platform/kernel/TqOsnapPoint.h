#pragma once

#include <kit/TqExport.h>

#include <kit/OdGePoint3d.h>

class OdDbDatabase;

// A point that object snap found: where it is and which snap found it.
class TQ_EXPORT CTqOsnapPoint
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

    // The size in pixels of a snap marker and of the box a snap looks in:
    // the drawing's APERTURE, 10 without a drawing or its host services.
    static int GetOsnapSize(const OdDbDatabase* pDatabase);
};
