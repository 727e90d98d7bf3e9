#pragma once

#include "TqExport.h"

// The kind of value a group code carries. Entity data lists, DXF files and
// the kit's own result codes (5000 and up) share one numbering, so one table
// decides the kind of every node of a result-buffer chain. The numbers of
// the kinds are fixed: callers compare them.
class TQ_EXPORT OdDxfCode
{
public:
    enum Type
    {
        Unknown = 0,            // no value (5000, list brackets, unused codes)
        Name = 1,               // a symbol name
        String = 2,
        Bool = 3,
        Integer8 = 4,
        Integer16 = 5,
        Integer32 = 6,
        Double = 7,
        Angle = 8,              // a real, in radians
        Point = 9,
        BinaryChunk = 10,
        LayerName = 11,
        Handle = 12,
        ObjectId = 13,          // an entity name
        SoftPointerId = 14,
        HardPointerId = 15,
        SoftOwnershipId = 16,
        HardOwnershipId = 17,
        Integer64 = 18,
    };

    static Type _getType(int code);
    // Whether values of the type name an object: a handle or one of the
    // pointer and ownership ids.
    static bool isIdKind(Type type);
};
