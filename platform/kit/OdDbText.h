#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"
#include "OdDbObjectId.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdString.h"
#include "OdTypes.h"

#include <initializer_list>

class OdDbDatabase;

// A line of text: where it sits (position, or the alignment point when
// aligned other than left on the base line), height, rotation, width
// factor, oblique angle, its text style (by id; the groups name it, 7) and
// its alignment modes. Its groups carry the alignment point (11) where the
// alignment needs it, where it is not the position, or where the text was
// read with one; read without one, the alignment point is the position.
class TQ_EXPORT OdDbText : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbText);

public:
    double thickness() const { return m_thickness; }
    void setThickness(double value);
    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& value);
    // above zero
    double height() const { return m_height; }
    void setHeight(double value);
    OdString textString() const { return m_textString; }
    void setTextString(const OdString& value);
    double rotation() const { return m_rotation; }
    void setRotation(double value);
    double widthFactor() const { return m_widthFactor; }
    void setWidthFactor(double value);
    double oblique() const { return m_oblique; }
    void setOblique(double value);
    OdDbObjectId textStyle() const { return m_textStyle; }
    void setTextStyle(const OdDbObjectId& value);
    // 2 backward, 4 upside down
    OdInt16 generationFlags() const { return m_generationFlags; }
    void setGenerationFlags(OdInt16 value);
    // 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit
    OdInt16 horizontalMode() const { return m_horizontalMode; }
    void setHorizontalMode(OdInt16 value);
    OdGePoint3d alignmentPoint() const { return m_alignmentPoint; }
    void setAlignmentPoint(const OdGePoint3d& value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);
    // 0 base line, 1 bottom, 2 middle, 3 top
    OdInt16 verticalMode() const { return m_verticalMode; }
    void setVerticalMode(OdInt16 value);

    // Makes the two points agree with the alignment modes. Left on the base
    // line: the alignment point becomes the position. Aligned and fit: both
    // points are given by whoever placed the text, so nothing changes.
    // Every other mode: the position is computed from the alignment point
    // and an estimate of the text's extent (see the .cpp). A point that
    // already holds its value is not written, so a text that agrees stays
    // unmodified. pDb is accepted for the glyph metrics of the text style,
    // which the estimate does not use.
    void adjustAlignment(OdDbDatabase* pDb = nullptr);
    // Whether adjustAlignment would change the text: a text that agrees
    // need not be opened for write.
    bool needsAlignmentAdjustment(OdDbDatabase* pDb = nullptr) const;
    // The length of the base line and the depth below it, estimated the way
    // adjustAlignment does, for drawing and picking the text's box.
    double estimatedWidth() const;
    double estimatedDescent() const;
    // The two points as the alignment modes give them (adjustAlignment),
    // in the plane of the normal: what a drawing of the text starts from.
    void alignedPoints(OdGePoint3d& position, OdGePoint3d& alignmentPoint) const;
    // The same for a line of the given estimated width shown in place of
    // the text's own (a tag where the value would stand).
    void alignedPoints(double width, OdGePoint3d& position, OdGePoint3d& alignmentPoint) const;
    // The same estimate for any line of plain text.
    static double estimatedWidth(const OdString& text, double height, double widthFactor);
    static double estimatedDescent(double height);

    // Maps that keep shapes only. A mirror turns the letters over
    // (upside down), or writes them backward where that leaves the base
    // line pointing right in its plane (never for aligned and fit texts,
    // which run from point to point).
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

protected:
    // The entity's groups and the first text section (a DXF text puts its
    // vertical mode, 73, in a second one; older files of the kit put it in
    // the first, which is still read); an attribute follows them with its
    // own section, where 73 is its field length: an attribute reads its
    // text section without 73 (withVerticalMode false), as a file without
    // subclass markers puts everything in one.
    void dxfOutTextFields(OdDbDxfFiler* pFiler) const;
    void dxfInTextFields(OdDbDxfFiler* pFiler, bool withVerticalMode = true);
    OdInt16& verticalModeField() { return m_verticalMode; }

    // The box of the letters of each string as the text would show it at
    // its alignment, all together, lifted by the thickness.
    OdResult measureShowing(std::initializer_list<OdString> shown, OdGeExtents3d& extents) const;

private:
    double m_thickness = 0.0;
    OdGePoint3d m_position;
    double m_height = 0.2;
    OdString m_textString;
    double m_rotation = 0.0;
    double m_widthFactor = 1.0;
    double m_oblique = 0.0;
    OdDbObjectId m_textStyle;
    OdInt16 m_generationFlags = 0;
    OdInt16 m_horizontalMode = 0;
    OdGePoint3d m_alignmentPoint;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdInt16 m_verticalMode = 0;
    // The file gave the alignment point: it goes back even where the
    // alignment does not need it (left on the base line).
    bool m_bAlignmentPointRead = false;
    OdDbKeptGroups m_kept;          // of the first text section
    OdDbKeptGroups m_keptTail;      // of a text's second section

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbTextPtr = OdSmartPtr<OdDbText>;
