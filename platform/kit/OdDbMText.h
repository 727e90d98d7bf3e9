#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"
#include "OdDbObjectId.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdString.h"

#include <vector>

// Multi-line text: its contents with their formatting codes, where it sits
// (the insertion point, at its attachment corner), the height of its
// letters, the width it wraps at (0: no wrapping), which way it runs (the
// direction of its x axis, or a rotation when a file gives one instead),
// the flow direction, its text style (by id; the groups name it, 7) and its
// line spacing. Background fill, column and other groups are kept as read.
class TQ_EXPORT OdDbMText : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbMText);

public:
    enum AttachmentPoint : OdInt16
    {
        kTopLeft = 1, kTopCenter, kTopRight,
        kMiddleLeft, kMiddleCenter, kMiddleRight,
        kBottomLeft, kBottomCenter, kBottomRight,
    };

    OdGePoint3d location() const { return m_location; }
    void setLocation(const OdGePoint3d& value);
    double textHeight() const { return m_textHeight; }
    // Above zero; OdError(eInvalidInput) otherwise.
    void setTextHeight(double value);
    double width() const { return m_width; }
    void setWidth(double value);
    AttachmentPoint attachment() const { return m_attachment; }
    // 1 to 9; OdError(eInvalidInput) otherwise.
    void setAttachment(AttachmentPoint value);
    // 1 left to right, 3 top to bottom, 5 by style.
    OdInt16 flowDirection() const { return m_flowDirection; }
    void setFlowDirection(OdInt16 value);
    OdString contents() const { return m_contents; }
    void setContents(const OdString& value);
    OdDbObjectId textStyle() const { return m_textStyle; }
    void setTextStyle(const OdDbObjectId& value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);
    // The x axis of the text in world coordinates; from the rotation when
    // the file gave that instead.
    OdGeVector3d direction() const;
    void setDirection(const OdGeVector3d& value);
    // 1 at least (more when taller characters need it), 2 exactly.
    OdInt16 lineSpacingStyle() const { return m_lineSpacingStyle; }
    void setLineSpacingStyle(OdInt16 value);
    double lineSpacingFactor() const { return m_lineSpacingFactor; }
    void setLineSpacingFactor(double value);

    // Maps that keep shapes. Mirrored, it is seen from the other side of
    // its plane (the normal turns round), as it has no flag that writes it
    // backward.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    // The contents go in chunks of 250 characters: 3 groups, the last a 1;
    // contents unchanged since they were read go in the chunks read.
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    // An attachment out of 1 to 9 is refused with OdError(eInvalidInput)
    // naming the group.
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    // Whether the chunks read still cut the contents.
    bool chunksReadHold() const;

    OdGePoint3d m_location;
    double m_textHeight = 0.2;
    double m_width = 0.0;
    // A file may give no width (41): the text then has none to wrap at, and
    // is written back without one while its width stays 0.
    bool m_bHasWidth = true;
    AttachmentPoint m_attachment = kTopLeft;
    OdInt16 m_flowDirection = 1;
    OdString m_contents;
    // The length of each text group read (the 3 groups, then the 1), while
    // the contents are the ones read: other programs cut long texts
    // elsewhere, and readers that compare the groups see the same ones.
    std::vector<int> m_chunksRead;
    OdDbObjectId m_textStyle;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    bool m_bHasDirection = false;       // 11 read or set: written back
    OdGeVector3d m_direction = OdGeVector3d::kXAxis;
    bool m_bHasRotation = false;        // 50 read without 11
    double m_rotation = 0.0;
    OdInt16 m_lineSpacingStyle = 1;
    double m_lineSpacingFactor = 1.0;
    OdDbKeptGroups m_kept;

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbMTextPtr = OdSmartPtr<OdDbMText>;
