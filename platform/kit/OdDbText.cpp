#include "OdDbText.h"

#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbText, OdDbEntity, L"AcDbText", L"TEXT");

namespace {

OdDbObjectId textStyleNamed(OdDbDatabase* pDb, const OdString& name)
{
    const OdDbSymbolTablePtr pTable =
        pDb ? OdDbSymbolTable::cast(pDb->getTextStyleTableId().openObject().get())
            : OdDbSymbolTablePtr();
    const OdDbObjectId id = pTable.isNull() ? OdDbObjectId() : pTable->getAt(name);
    if (id.isNull())
        throw OdError(eKeyNotFound, name);
    return id;
}

} // namespace

void OdDbText::setThickness(double value)
{
    setField(m_thickness, value);
}

void OdDbText::setPosition(const OdGePoint3d& value)
{
    setField(m_position, value);
}

void OdDbText::setHeight(double value)
{
    if (!(value > 0.0))
        throw OdError(eInvalidInput, OdString(L"a text height is above zero"));
    setField(m_height, value);
}

void OdDbText::setTextString(const OdString& value)
{
    setField(m_textString, value);
}

void OdDbText::setRotation(double value)
{
    setField(m_rotation, value);
}

void OdDbText::setWidthFactor(double value)
{
    if (!(value > 0.0))
        throw OdError(eInvalidInput, OdString(L"a width factor is above zero"));
    setField(m_widthFactor, value);
}

void OdDbText::setOblique(double value)
{
    setField(m_oblique, value);
}

void OdDbText::setTextStyle(const OdDbObjectId& value)
{
    setField(m_textStyle, value);
}

void OdDbText::setGenerationFlags(OdInt16 value)
{
    setField(m_generationFlags, value);
}

void OdDbText::setHorizontalMode(OdInt16 value)
{
    setField(m_horizontalMode, value);
}

void OdDbText::setAlignmentPoint(const OdGePoint3d& value)
{
    setField(m_alignmentPoint, value);
}

void OdDbText::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

void OdDbText::setVerticalMode(OdInt16 value)
{
    setField(m_verticalMode, value);
}

void OdDbText::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrDouble(m_thickness);
    pFiler->wrPoint3d(m_position);
    pFiler->wrDouble(m_height);
    pFiler->wrString(m_textString);
    pFiler->wrDouble(m_rotation);
    pFiler->wrDouble(m_widthFactor);
    pFiler->wrDouble(m_oblique);
    pFiler->wrSoftPointerId(m_textStyle);
    pFiler->wrInt16(m_generationFlags);
    pFiler->wrInt16(m_horizontalMode);
    pFiler->wrPoint3d(m_alignmentPoint);
    pFiler->wrVector3d(m_normal);
    pFiler->wrInt16(m_verticalMode);
}

void OdDbText::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_thickness = pFiler->rdDouble();
    m_position = pFiler->rdPoint3d();
    m_height = pFiler->rdDouble();
    m_textString = pFiler->rdString();
    m_rotation = pFiler->rdDouble();
    m_widthFactor = pFiler->rdDouble();
    m_oblique = pFiler->rdDouble();
    m_textStyle = pFiler->rdSoftPointerId();
    m_generationFlags = pFiler->rdInt16();
    m_horizontalMode = pFiler->rdInt16();
    m_alignmentPoint = pFiler->rdPoint3d();
    m_normal = pFiler->rdVector3d();
    m_verticalMode = pFiler->rdInt16();
}

void OdDbText::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbText");
    pFiler->wrDouble(39, m_thickness);
    pFiler->wrPoint3d(10, m_position);
    pFiler->wrDouble(40, m_height);
    pFiler->wrString(1, m_textString);
    pFiler->wrDouble(50, m_rotation);
    pFiler->wrDouble(41, m_widthFactor);
    pFiler->wrDouble(51, m_oblique);
    if (!m_textStyle.isNull()) {
        const OdDbSymbolTableRecordPtr pStyle =
            OdDbSymbolTableRecord::cast(m_textStyle.openObject().get());
        if (!pStyle.isNull())
            pFiler->wrString(7, pStyle->getName());
    }
    pFiler->wrInt16(71, m_generationFlags);
    pFiler->wrInt16(72, m_horizontalMode);
    pFiler->wrPoint3d(11, m_alignmentPoint);
    pFiler->wrVector3d(210, m_normal);
    pFiler->wrInt16(73, m_verticalMode);
}

void OdDbText::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbText");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 39:
            m_thickness = pFiler->rdDouble();
            break;
        case 10:
            m_position = pFiler->rdPoint3d();
            break;
        case 40:
            m_height = pFiler->rdDouble();
            break;
        case 1:
            m_textString = pFiler->rdString();
            break;
        case 50:
            m_rotation = pFiler->rdDouble();
            break;
        case 41:
            m_widthFactor = pFiler->rdDouble();
            break;
        case 51:
            m_oblique = pFiler->rdDouble();
            break;
        case 71:
            m_generationFlags = pFiler->rdInt16();
            break;
        case 72:
            m_horizontalMode = pFiler->rdInt16();
            break;
        case 11:
            m_alignmentPoint = pFiler->rdPoint3d();
            break;
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        case 73:
            m_verticalMode = pFiler->rdInt16();
            break;
        case 7:
            m_textStyle = textStyleNamed(pFiler->database(), pFiler->rdString());
            break;
        default:
            break;
        }
    });
}
