#pragma once

#include "TqExport.h"

#include "OdDbKeptGroups.h"
#include "OdDbSymbolTableRecord.h"
#include "OdGePoint2d.h"
#include "OdTypes.h"

// A model-space viewport: where it sits on the screen (corners from 0 to 1),
// what it shows (centre, height and width to height ratio) and how (render
// mode). The records named "*Active" make up the current configuration. The
// view protocols (OdAbstractViewPE) are attached to this class at kit start.
class TQ_EXPORT OdDbViewportTableRecord : public OdDbSymbolTableRecord
{
    ODRX_DECLARE_MEMBERS(OdDbViewportTableRecord);

public:
    OdGePoint2d lowerLeftCorner() const { return m_lowerLeftCorner; }
    void setLowerLeftCorner(const OdGePoint2d& value);
    OdGePoint2d upperRightCorner() const { return m_upperRightCorner; }
    void setUpperRightCorner(const OdGePoint2d& value);
    OdGePoint2d centerPoint() const { return m_centerPoint; }
    void setCenterPoint(const OdGePoint2d& value);
    double height() const { return m_height; }
    void setHeight(double value);
    // width to height
    double aspectRatio() const { return m_aspectRatio; }
    void setAspectRatio(double value);
    // 0 two-dimensional wireframe
    OdInt16 renderMode() const { return m_renderMode; }
    void setRenderMode(OdInt16 value);
    // The width shown: height times aspect ratio.
    double width() const { return m_height * m_aspectRatio; }

    // What the graphics view showing the record shows now (its owner
    // fitted, resized, zoomed or panned it), as the record's centre, height
    // and aspect ratio. The view is what the user sees, not an edit: no undo
    // is recorded, reactors hear only that the record is opened for modify
    // (never that it was modified) and the drawing does not count as
    // modified; the record itself does, so a file written next holds the
    // view shown rather than the one it was read with. Values it holds
    // already change nothing. A height or ratio not above zero, or not
    // finite, is refused with OdError(eInvalidInput).
    void setShownView(const OdGePoint2d& center, double height, double aspectRatio);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdGePoint2d m_lowerLeftCorner;
    OdGePoint2d m_upperRightCorner = OdGePoint2d(1.0, 1.0);
    OdGePoint2d m_centerPoint;
    double m_height = 9.0;
    double m_aspectRatio = 1.0;
    OdInt16 m_renderMode = 0;
    // Groups of its subclass the kit has no member for (view direction,
    // snap and grid settings ...), written back after the modelled ones: the
    // view writes this record on every drawing it shows.
    OdDbKeptGroups m_kept;
};

using OdDbViewportTableRecordPtr = OdSmartPtr<OdDbViewportTableRecord>;
