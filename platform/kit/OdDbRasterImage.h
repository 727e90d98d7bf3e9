#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdGePoint3dArray.h"

// A raster image entity: the kit keeps the frame of the picture as a list
// of world points (its clip boundary when clipped, else the full frame),
// closed by repeating the first point at the end. Kit start registers the
// class so that overrules (explode into its frame) can be registered on it.
// TODO(kit): the image definition it shows, its placement vectors and its
// file groups.
class TQ_EXPORT OdDbRasterImage : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbRasterImage);

public:
    // The frame in world coordinates, as set.
    void getVertices(OdGePoint3dArray& vertices) const;
    void setVertices(const OdGePoint3dArray& vertices);

private:
    OdGePoint3dArray m_vertices;
};

using OdDbRasterImagePtr = OdSmartPtr<OdDbRasterImage>;
