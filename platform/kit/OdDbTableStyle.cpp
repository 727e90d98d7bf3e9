#include "OdDbTableStyle.h"

#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbTableStyle, OdDbObject, L"AcDbTableStyle", L"TABLESTYLE");

namespace {

// Text colour by block, fill the background colour, fill off: what a new
// style has and the kit does not model further.
constexpr OdInt16 kTextColorByBlock = 0;
constexpr OdInt16 kFillColorBackground = 7;

// Cell alignments: top centre for data, middle centre for header and title.
constexpr OdInt16 kTopCenter = 2;
constexpr OdInt16 kMiddleCenter = 5;

OdDbObjectId textStyleNamed(OdDbDatabase* pDb, const OdString& name)
{
    return OdDbSymbolTable::requiredRecordId(pDb ? pDb->getTextStyleTableId() : OdDbObjectId(), name);
}

} // namespace

const OdDbTableStyle::Row& OdDbTableStyle::row(RowType type) const
{
    if (type < kDataRow || type >= kRowTypeCount)
        throw OdError(eInvalidIndex, OdString(L"a table style has data, header and title rows"));
    return m_rows[type];
}

OdDbTableStyle::Row& OdDbTableStyle::row(RowType type)
{
    return const_cast<Row&>(static_cast<const OdDbTableStyle*>(this)->row(type));
}

void OdDbTableStyle::setDescription(const OdString& value)
{
    setField(m_description, value);
}

void OdDbTableStyle::setFlowDirection(OdInt16 value)
{
    setField(m_flowDirection, value);
}

void OdDbTableStyle::setHorizontalCellMargin(double value)
{
    setField(m_horizontalCellMargin, value);
}

void OdDbTableStyle::setVerticalCellMargin(double value)
{
    setField(m_verticalCellMargin, value);
}

void OdDbTableStyle::suppressTitleRow(bool value)
{
    setField(m_bTitleSuppressed, value);
}

void OdDbTableStyle::suppressHeaderRow(bool value)
{
    setField(m_bHeaderSuppressed, value);
}

OdDbObjectId OdDbTableStyle::textStyle(RowType type) const
{
    return row(type).textStyle;
}

void OdDbTableStyle::setTextStyle(const OdDbObjectId& id, RowType type)
{
    setField(row(type).textStyle, id);
}

double OdDbTableStyle::textHeight(RowType type) const
{
    return row(type).textHeight;
}

void OdDbTableStyle::setTextHeight(double value, RowType type)
{
    if (!(value > 0.0))
        throw OdError(eInvalidInput, OdString(L"a text height is above zero"));
    setField(row(type).textHeight, value);
}

OdInt16 OdDbTableStyle::alignment(RowType type) const
{
    return row(type).alignment;
}

void OdDbTableStyle::setAlignment(OdInt16 value, RowType type)
{
    if (value < 1 || value > 9)
        throw OdError(eInvalidInput, OdString(L"a cell alignment is 1 to 9"));
    setField(row(type).alignment, value);
}

void OdDbTableStyle::setDatabaseDefaults(OdDbDatabase* pDb)
{
    const bool bMetric = pDb && pDb->getMEASUREMENT() == OdDb::kMetric;
    const double margin = bMetric ? 1.5 : 0.06;
    const double height = bMetric ? 4.5 : 0.18;
    const double titleHeight = bMetric ? 6.0 : 0.25;
    const OdDbObjectId standard = pDb ? pDb->getTextStyleStandardId() : OdDbObjectId();
    setFlowDirection(0);
    setHorizontalCellMargin(margin);
    setVerticalCellMargin(margin);
    suppressTitleRow(false);
    suppressHeaderRow(false);
    for (const RowType type : {kDataRow, kHeaderRow, kTitleRow}) {
        setTextStyle(standard, type);
        setTextHeight(type == kTitleRow ? titleHeight : height, type);
        setAlignment(type == kDataRow ? kTopCenter : kMiddleCenter, type);
    }
}

void OdDbTableStyle::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrString(m_description);
    pFiler->wrInt16(m_flowDirection);
    pFiler->wrDouble(m_horizontalCellMargin);
    pFiler->wrDouble(m_verticalCellMargin);
    pFiler->wrBool(m_bTitleSuppressed);
    pFiler->wrBool(m_bHeaderSuppressed);
    for (const Row& each : m_rows) {
        pFiler->wrSoftPointerId(each.textStyle);
        pFiler->wrDouble(each.textHeight);
        pFiler->wrInt16(each.alignment);
    }
}

void OdDbTableStyle::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    m_description = pFiler->rdString();
    m_flowDirection = pFiler->rdInt16();
    m_horizontalCellMargin = pFiler->rdDouble();
    m_verticalCellMargin = pFiler->rdDouble();
    m_bTitleSuppressed = pFiler->rdBool();
    m_bHeaderSuppressed = pFiler->rdBool();
    for (Row& each : m_rows) {
        each.textStyle = pFiler->rdSoftPointerId();
        each.textHeight = pFiler->rdDouble();
        each.alignment = pFiler->rdInt16();
    }
}

void OdDbTableStyle::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbObject::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbTableStyle");
    pFiler->wrString(3, m_description);
    pFiler->wrInt16(70, m_flowDirection);
    pFiler->wrInt16(71, 0);
    pFiler->wrDouble(40, m_horizontalCellMargin);
    pFiler->wrDouble(41, m_verticalCellMargin);
    pFiler->wrInt16(280, m_bTitleSuppressed ? 1 : 0);
    pFiler->wrInt16(281, m_bHeaderSuppressed ? 1 : 0);
    for (const Row& each : m_rows) {
        OdString styleName;
        if (const OdDbSymbolTableRecordPtr pStyle =
                OdDbSymbolTableRecord::cast(each.textStyle.openObject().get());
            !pStyle.isNull())
            styleName = pStyle->getName();
        pFiler->wrString(7, styleName);
        pFiler->wrDouble(140, each.textHeight);
        pFiler->wrInt16(170, each.alignment);
        pFiler->wrInt16(62, kTextColorByBlock);
        pFiler->wrInt16(63, kFillColorBackground);
        pFiler->wrInt16(283, 0);
    }
}

void OdDbTableStyle::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbObject::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbTableStyle");
    // The row groups come in the order data, header, title; each row starts
    // with its text style (7).
    int rowIndex = -1;
    odDxfReadGroups(pFiler, [this, pFiler, &rowIndex](int code) {
        Row* pRow = rowIndex >= 0 && rowIndex < kRowTypeCount ? &m_rows[rowIndex] : nullptr;
        switch (code) {
        case 3:
            m_description = pFiler->rdString();
            break;
        case 70:
            m_flowDirection = pFiler->rdInt16();
            break;
        case 40:
            m_horizontalCellMargin = pFiler->rdDouble();
            break;
        case 41:
            m_verticalCellMargin = pFiler->rdDouble();
            break;
        case 280:
            m_bTitleSuppressed = pFiler->rdInt16() != 0;
            break;
        case 281:
            m_bHeaderSuppressed = pFiler->rdInt16() != 0;
            break;
        case 7: {
            ++rowIndex;
            const OdString name = pFiler->rdString();
            if (rowIndex < kRowTypeCount)
                m_rows[rowIndex].textStyle =
                    name.isEmpty() ? OdDbObjectId() : textStyleNamed(pFiler->database(), name);
            break;
        }
        case 140:
            if (pRow)
                pRow->textHeight = pFiler->rdDouble();
            break;
        case 170:
            if (pRow)
                pRow->alignment = pFiler->rdInt16();
            break;
        default:
            break;
        }
    });
}
