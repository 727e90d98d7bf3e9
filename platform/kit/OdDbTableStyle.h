#pragma once

#include "TqExport.h"

#include "OdDbObject.h"
#include "OdDbObjectId.h"
#include "OdString.h"
#include "OdTypes.h"

class OdDbDatabase;

// How tables look: a description, the direction rows grow, the cell
// margins, whether the title and header rows are shown, and for each kind
// of row (data, header, title) its text style, text height, cell alignment
// and colours. Kept in the table-style dictionary ("ACAD_TABLESTYLE" in the
// named-objects dictionary) under its name; CTABLESTYLE names the current
// one. A drawing read from DXF keeps its table styles as raw groups, so only
// styles made here are of this class.
class TQ_EXPORT OdDbTableStyle : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbTableStyle);

public:
    // The kinds of rows a style describes.
    enum RowType
    {
        kDataRow = 0,
        kHeaderRow = 1,
        kTitleRow = 2,
        kRowTypeCount = 3
    };

    OdString description() const { return m_description; }
    void setDescription(const OdString& value);
    // 0 down, 1 up
    OdInt16 flowDirection() const { return m_flowDirection; }
    void setFlowDirection(OdInt16 value);
    double horizontalCellMargin() const { return m_horizontalCellMargin; }
    void setHorizontalCellMargin(double value);
    double verticalCellMargin() const { return m_verticalCellMargin; }
    void setVerticalCellMargin(double value);
    bool isTitleSuppressed() const { return m_bTitleSuppressed; }
    void suppressTitleRow(bool value);
    bool isHeaderSuppressed() const { return m_bHeaderSuppressed; }
    void suppressHeaderRow(bool value);

    // The row kind's values; OdError(eInvalidIndex) for a kind out of range.
    OdDbObjectId textStyle(RowType row) const;
    void setTextStyle(const OdDbObjectId& id, RowType row);
    // above zero
    double textHeight(RowType row) const;
    void setTextHeight(double value, RowType row);
    // 1 top left ... 9 bottom right, row by row
    OdInt16 alignment(RowType row) const;
    void setAlignment(OdInt16 value, RowType row);

    // The defaults of the drawing's unit system: the standard text style,
    // margins and heights in drawing units (imperial inches or metric
    // millimetres), the title and header rows centred, the data rows top
    // centre. Without a database the imperial values and no text style.
    void setDatabaseDefaults(OdDbDatabase* pDb);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    // The TABLESTYLE groups: 3 description, 70 flow, 71 flags, 40 and 41 the
    // margins, 280 and 281 the suppressed rows, then per row kind 7 text
    // style by name, 140 height, 170 alignment, 62 text colour, 63 fill
    // colour and 283 fill on.
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    struct Row
    {
        OdDbObjectId textStyle;
        double textHeight = 0.18;
        OdInt16 alignment = 2;
    };
    const Row& row(RowType type) const;
    Row& row(RowType type);

    OdString m_description;
    OdInt16 m_flowDirection = 0;
    double m_horizontalCellMargin = 0.06;
    double m_verticalCellMargin = 0.06;
    bool m_bTitleSuppressed = false;
    bool m_bHeaderSuppressed = false;
    Row m_rows[kRowTypeCount];
};

using OdDbTableStylePtr = OdSmartPtr<OdDbTableStyle>;
