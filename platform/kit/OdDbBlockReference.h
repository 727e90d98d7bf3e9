#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbAttribute.h"
#include "OdDbObjectId.h"
#include "OdDbObjectIterator.h"
#include "OdDbKeptGroups.h"
#include "OdDbOwnedEntities.h"
#include "OdGeMatrix3d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

// An insertion of a block: the block (by id; the groups name it, 2), where
// (position), how large (scale factors along x, y, z) and turned how far
// (rotation about the normal); with the attributes it owns. More than one
// column or row makes it an array of the block (a multiple insert), the
// copies spaced along the rotated x and y.
class TQ_EXPORT OdDbBlockReference : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbBlockReference);

public:
    OdDbObjectId blockTableRecord() const { return m_blockTableRecord; }
    void setBlockTableRecord(const OdDbObjectId& value);
    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& value);
    // x, y and z scale; none of them 0
    OdGeVector3d scaleFactors() const { return m_scaleFactors; }
    void setScaleFactors(const OdGeVector3d& value);
    double rotation() const { return m_rotation; }
    void setRotation(double value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);
    // Maps the block's own coordinates to those of the space holding the
    // reference: the block's base point moves to the origin, then the
    // scale, the rotation about the normal, the plane of the normal and
    // the move to the position. A block the reference cannot open counts
    // with a base point at the origin.
    OdGeMatrix3d blockTransform() const;
    // The same for the copy of an array in row and column (from 0): moved
    // column * columnSpacing along the rotated x axis of the plane and
    // row * rowSpacing along its rotated y axis.
    OdGeMatrix3d blockTransform(int row, int column) const;
    // 1 or more each; OdError(eInvalidInput) otherwise.
    OdUInt16 columnCount() const { return m_columnCount; }
    void setColumnCount(OdUInt16 value);
    OdUInt16 rowCount() const { return m_rowCount; }
    void setRowCount(OdUInt16 value);
    double columnSpacing() const { return m_columnSpacing; }
    void setColumnSpacing(double value);
    double rowSpacing() const { return m_rowSpacing; }
    void setRowSpacing(double value);
    // Appends an attribute (to the reference's drawing, owned by it) and
    // returns its id; OdError(eNoDatabase) while the reference is in no
    // drawing.
    OdDbObjectId appendAttribute(OdDbAttribute* pAttribute);
    OdDbObjectIteratorPtr attributeIterator(bool skipErased = true) const;
    OdDbObjectId sequenceEndId() const { return m_owned.sequenceEndId(); }

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Maps that keep shapes, with its attributes: the position, the
    // rotation and the scale factors follow (a mirror makes one factor
    // negative: x where that leaves the rotation nearer none, else y), and
    // so do the spacings of an array. A stretch is refused, as the block's
    // own texts and arcs could not follow it; so is any map while it owns an
    // entity kept as read.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    friend class OdDbDxfReader;
    friend class OdDbDxfWriter;
    OdDbOwnedEntities* owned() override { return &m_owned; }
    OdDbOwnedEntities m_owned;
    OdDbObjectId m_blockTableRecord;
    OdGePoint3d m_position;
    OdGeVector3d m_scaleFactors = OdGeVector3d(1.0, 1.0, 1.0);
    double m_rotation = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdUInt16 m_columnCount = 1;
    OdUInt16 m_rowCount = 1;
    double m_columnSpacing = 0.0;
    double m_rowSpacing = 0.0;
    OdDbKeptGroups m_kept;     // groups of its subclass the kit has no member for

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbBlockReferencePtr = OdSmartPtr<OdDbBlockReference>;
