#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"
#include "OdDbRecordByName.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdString.h"

#include <utility>
#include <vector>

// A dimension of any kind (linear, aligned, angular, radial, diameter,
// ordinate: dimensionType() & 7), drawn by the block it names, in its
// dimension style. Its common part (AcDbDimension) is modelled; the part
// of its kind comes after, under its kind's subclass marker
// (AcDbAlignedDimension, then AcDbRotatedDimension for a linear one ...):
// the definition points (13 to 16) and reals (40, 50, 52) there are held
// by code, in the order read, with the rest of the groups kept. A file
// without markers (R12) gives them among the common groups: they are the
// kind's all the same, written under the markers of the dimension's type.
// Angles (50, 52, the text's rotation) are in radians.
class TQ_EXPORT OdDbDimension : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbDimension);

public:
    // The block that draws it; null when the file named no block the
    // drawing has (the name read is then written back).
    OdDbObjectId dimBlockId() const { return m_block.id(); }
    void setDimBlockId(const OdDbObjectId& value);
    OdDbObjectId dimensionStyle() const { return m_dimStyle.id(); }
    void setDimensionStyle(const OdDbObjectId& value);
    OdString dimensionText() const { return m_text; }
    void setDimensionText(const OdString& value);
    OdGePoint3d definitionPoint() const { return m_definitionPoint; }
    void setDefinitionPoint(const OdGePoint3d& value);
    OdGePoint3d textPosition() const { return m_textPosition; }
    void setTextPosition(const OdGePoint3d& value);
    // The kind in bits 0 to 2, flags above.
    OdInt16 dimensionType() const { return m_type; }
    double measurement() const { return m_measurement; }
    double textRotation() const { return m_textRotation; }
    void setTextRotation(double value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);
    // The part of its kind: the subclass markers read, a point or real by
    // its code (13 to 16; 40, 50 the rotation, 52), and whether it has one.
    const std::vector<OdString>& kindMarkers() const { return m_kindMarkers; }
    bool hasKindValue(int code) const;
    OdGePoint3d kindPoint(int code) const;
    double kindReal(int code) const;
    // Sets a point (13 to 16) or real (40, 50, 52) of its kind;
    // OdError(eInvalidInput) for another code.
    void setKindPoint(int code, const OdGePoint3d& value);
    void setKindReal(int code, double value);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    struct KindValue
    {
        int code = 0;
        OdGePoint3d value;      // a real in x
    };
    KindValue* kindValue(int code);
    // Reads the group code as the value of the dimension's kind when it is
    // one, the first of its code; false when the group is not taken.
    bool readKindValue(OdDbDxfFiler* pFiler, int code);

    OdDbRecordByName m_block;
    OdDbRecordByName m_dimStyle;
    OdGePoint3d m_definitionPoint;
    OdGePoint3d m_textPosition;
    OdInt16 m_type = 0;
    OdString m_text;
    double m_measurement = 0.0;
    bool m_hasMeasurement = false;
    double m_textRotation = 0.0;
    bool m_hasTextRotation = false;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdDbKeptGroups m_kept;          // of AcDbDimension
    std::vector<OdString> m_kindMarkers;
    std::vector<KindValue> m_kindValues;
    OdDbKeptGroups m_kindKept;      // of the kind's part

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbDimensionPtr = OdSmartPtr<OdDbDimension>;
