#pragma once

#include "TqExport.h"

#include "OdDbKeptGroups.h"
#include "OdDbObject.h"
#include "OdGeExtents3d.h"
#include "OdGeMatrix3d.h"
#include "OdResult.h"
#include "OdString.h"

#include <memory>
#include <optional>
#include <vector>

class OdDbFullSubentPath;
class OdGsNode;

// A drawable object of a block: its layer, linetype, colour (an index of
// the standard colours: 0 by block, 256 by layer, and a true colour over
// it), transparency, line weight, linetype scale, visibility, material,
// shadow mode and print style. Layer and linetype are held by id; the
// groups name them (8, 6), and reading a name looks it up in the filer's
// drawing: an unknown layer is made there, as building an entity from a
// list does; an unknown linetype is made when a file names it (so the
// entity stays whole) and refused from a list. Groups of its subclass the
// kit has no member for are kept and written back.
class TQ_EXPORT OdDbEntity : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbEntity);

public:
    static constexpr OdInt16 kColorByBlock = 0;
    static constexpr OdInt16 kColorByLayer = 256;

    OdDbObjectId layerId() const { return m_layerId; }
    // The layer's name; empty while the entity has no layer.
    OdString layer() const;
    // OdError(eKeyNotFound) for a name no layer of the entity's drawing
    // has, eNoDatabase for an entity outside a drawing.
    void setLayer(const OdString& name);
    void setLayer(const OdDbObjectId& layerId);

    OdDbObjectId linetypeId() const { return m_linetypeId; }
    OdString linetype() const;
    void setLinetype(const OdString& name);
    void setLinetype(const OdDbObjectId& linetypeId);

    OdInt16 colorIndex() const { return m_nColorIndex; }
    // 0 to 256; OdError(eInvalidInput) otherwise. Drops a true colour.
    void setColorIndex(OdInt16 colorIndex);
    // The true colour as group 420 holds it (0x00RRGGBB); 0 when the
    // entity has none (hasTrueColor tells black from none).
    OdUInt32 trueColor() const { return extraOrNone().trueColor.value_or(0); }
    bool hasTrueColor() const { return extraOrNone().trueColor.has_value(); }
    // Keeps the colour index, which stands for the colour where a true
    // colour cannot be shown; drops a colour-book name.
    void setTrueColor(OdUInt32 rgb);
    // The transparency as group 440 holds it; 0 (by layer) when it has none.
    OdUInt32 transparency() const { return extraOrNone().transparency.value_or(0); }
    bool hasTransparency() const { return extraOrNone().transparency.has_value(); }
    void setTransparency(OdUInt32 transparency);
    OdDb::LineWeight lineWeight() const { return static_cast<OdDb::LineWeight>(m_nLineWeight); }
    void setLineWeight(OdDb::LineWeight lineWeight);
    double linetypeScale() const { return m_dLinetypeScale; }
    // Above zero; OdError(eInvalidInput) otherwise.
    void setLinetypeScale(double scale);
    bool isVisible() const { return m_bVisible; }
    void setVisibility(bool bVisible);

    // How the entity names its print style where the drawing uses named
    // print styles (PSTYLEMODE 0): by layer (the default), by block, the
    // style dictionary's default, or by the id of the style's entry in the
    // named-objects dictionary "ACAD_PLOTSTYLENAME".
    enum PlotStyleNameType : OdInt16
    {
        kPlotStyleNameByLayer = 0,
        kPlotStyleNameByBlock = 1,
        kPlotStyleNameIsDictDefault = 2,
        kPlotStyleNameById = 3,
    };
    PlotStyleNameType getPlotStyleNameId(OdDbObjectId& id) const;
    // "ByLayer", "ByBlock", "Normal", or the name the style's id has in
    // the style dictionary; empty for an id that names no style there.
    OdString plotStyleName() const;
    // The id counts only with kPlotStyleNameById.
    void setPlotStyleName(PlotStyleNameType type, const OdDbObjectId& id = OdDbObjectId());

    // The drawing's current layer (CLAYER) and linetype (CELTYPE), colour
    // and line weight by layer, scale 1. A name the drawing lacks falls back
    // to layer "0" and linetype "ByLayer".
    void setDatabaseDefaults(OdDbDatabase* pDb);
    // Layer, linetype, colour, line weight, scale and visibility of pOther.
    void setPropertiesFrom(const OdDbEntity* pOther);

    // The box around the entity's geometry in the coordinates of its block
    // (world coordinates for model and paper space). The host answers when
    // it has installed its database hook (CTqDbExtension), which may keep
    // the boxes of curves between calls; otherwise, or when the host has no
    // answer (eNotApplicable), the kit measures (ownGeomExtents).
    OdResult getGeomExtents(OdGeExtents3d& extents) const;
    // The kit's own measure, never asking the host: from the exact shape
    // (a circle's centre and radius, an arc's ends and the quadrant points
    // it passes, a polyline's widths), never a tessellation.
    // eInvalidExtents, extents untouched, for an entity without a bounded
    // shape (a construction line, an empty polyline) and for kinds the kit
    // does not measure. The host's hook falls back on this one.
    OdResult ownGeomExtents(OdGeExtents3d& extents) const { return subGetGeomExtents(extents); }
    // The box around the entity's geometry mapped by toWorld (a block
    // reference's placement, say). A kind measured from its points and
    // curves maps those, so a circle in a turned block still gets its exact
    // box; any other gives the box around the mapped corners of its own,
    // which outgrows the shape where the mapping turns it.
    virtual OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const;

    // Moves, turns, scales or mirrors the entity's geometry by xform, as one
    // change. eOk when done; eNotApplicable for a mapping the kind cannot
    // follow (a circle stretched in one direction) and for kinds the kit
    // cannot map: the entity is then unchanged.
    virtual OdResult transformBy(const OdGeMatrix3d& xform);

    // The part of the entity a path names (its last id must be this
    // entity), as a new entity in no drawing; null when the path names no
    // part or one the kind cannot hand out. The base has no parts.
    virtual OdSmartPtr<OdDbEntity> subentPtr(const OdDbFullSubentPath& path) const;

    // Breaks the entity into simpler entities appended to entitySet. While
    // a transform overrule applies to the entity, the first one answers in
    // its place; otherwise eNotApplicable, nothing appended: the kit breaks
    // up no kind by itself yet.
    OdResult explode(std::vector<OdRxObjectPtr>& entitySet) const;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

    // Shows the entity highlighted in the views that draw it (doIt false:
    // shows it plain again), or only the part pSubId picks. The kit keeps no
    // graphics, so it asks the installed database hook (HighlightEntity);
    // without a hook nothing happens.
    void highlight(bool doIt = true, const OdDbFullSubentPath* pSubId = nullptr) const;
    void unhighlight(const OdDbFullSubentPath* pSubId = nullptr) const { highlight(false, pSubId); }

protected:
    // Each kind with a bounded shape measures itself here (ownGeomExtents).
    virtual OdResult subGetGeomExtents(OdGeExtents3d& extents) const;

    // Maps the vertices a 3D polyline or a mesh owns (its face records go
    // with them), as one change of the owner; eNotApplicable, nothing
    // changed, for a matrix that is not affine or parts a map cannot follow.
    OdResult transformVertices(const OdDbOwnedEntities& owned, const OdGeMatrix3d& xform);

    // The groups of the common properties (8 to 284), in the order files
    // have them after 67; not the groups kept as read.
    void writeCommonGroups(OdDbDxfFiler* pFiler) const;

private:
    OdDbDatabase* needDatabase() const;

    // The properties few entities set, out of line: made on first use, so
    // that the many entities of a large drawing that have none stay small.
    struct Extra
    {
        OdDbObjectId plotStyleNameId;
        std::optional<OdUInt32> trueColor;          // 420
        OdString colorName;                         // 430, "book$name"; empty: none
        std::optional<OdUInt32> transparency;       // 440
        OdDbObjectId materialId;                    // 347
        std::optional<OdInt16> shadowMode;          // 284
        OdDbKeptGroups kept;
    };
    Extra& extra();
    // The entity's extra properties, or the defaults when it has none.
    const Extra& extraOrNone() const;

    // First, so that they can fill the tail of the object's fields.
    OdInt16 m_nColorIndex = kColorByLayer;
    OdInt16 m_nLineWeight = OdDb::kLnWtByLayer;     // an OdDb::LineWeight: -3 to 211
    OdDbObjectId m_layerId;
    OdDbObjectId m_linetypeId;
    double m_dLinetypeScale = 1.0;
    std::unique_ptr<Extra> m_pExtra;
    bool m_bVisible = true;
    PlotStyleNameType m_plotStyleNameType = kPlotStyleNameByLayer;
};

using OdDbEntityPtr = OdSmartPtr<OdDbEntity>;
