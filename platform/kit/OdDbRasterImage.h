#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"
#include "OdDbObjectId.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGePoint3dArray.h"
#include "OdGeVector3d.h"

// A raster image entity: the picture of its image definition, placed by its
// lower-left corner and the vectors along its bottom (u) and left (v)
// edges, each as long as the picture's side. The kit keeps the frame of the
// picture as a list of world points (its clip boundary when clipped, else
// the full frame), closed by repeating the first point at the end. In a
// file it is an IMAGE: its placement, its size in pixels, the link to its
// definition and its clip boundary in the picture's pixels, the frame
// mapped there. Kit start registers the class so that overrules (explode
// into its frame) can be registered on it.
class TQ_EXPORT OdDbRasterImage : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbRasterImage);

public:
    // Places the picture and makes its frame the full one. False, with
    // nothing changed, when u and v span no plane.
    bool setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v);
    void getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const;

    // The frame in world coordinates, as set; empty until the picture is
    // placed or a frame is set.
    void getVertices(OdGePoint3dArray& vertices) const;
    void setVertices(const OdGePoint3dArray& vertices);

    // The image definition (OdDbRasterImageDef) it shows; null when none.
    OdDbObjectId imageDefId() const { return m_imageDefId; }
    void setImageDefId(const OdDbObjectId& imageDefId);

    // Pixels across and down: those of its definition, else those its
    // groups gave (0 by 0 when neither has any).
    OdGePoint2d imageSize() const;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdGePoint3dArray fullFrame() const;

    OdGePoint3d m_origin;
    OdGeVector3d m_u = OdGeVector3d::kXAxis;
    OdGeVector3d m_v = OdGeVector3d::kYAxis;
    OdGePoint3dArray m_vertices;
    OdDbObjectId m_imageDefId;
    OdGePoint2d m_size;                 // as its groups gave it
    OdInt16 m_displayOptions = 3;       // shown, also when not aligned with the screen
    OdInt16 m_brightness = 50;
    OdInt16 m_contrast = 50;
    OdInt16 m_fade = 0;
    OdDbKeptGroups m_kept;              // groups of its subclass it has no member for
};

using OdDbRasterImagePtr = OdSmartPtr<OdDbRasterImage>;
