#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbObjectId.h"
#include "OdGePoint3dArray.h"

// A raster image entity: the kit keeps the frame of the picture as a list
// of world points (its clip boundary when clipped, else the full frame),
// closed by repeating the first point at the end. Kit start registers the
// class so that overrules (explode into its frame) can be registered on it.
// TODO(kit): its placement vectors and its file groups.
class TQ_EXPORT OdDbRasterImage : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbRasterImage);

public:
    // The frame in world coordinates, as set.
    void getVertices(OdGePoint3dArray& vertices) const;
    void setVertices(const OdGePoint3dArray& vertices);

    // The image definition (OdDbRasterImageDef) it shows; null when none.
    OdDbObjectId imageDefId() const { return m_imageDefId; }
    void setImageDefId(const OdDbObjectId& imageDefId);

private:
    OdGePoint3dArray m_vertices;
    OdDbObjectId m_imageDefId;
};

using OdDbRasterImagePtr = OdSmartPtr<OdDbRasterImage>;
