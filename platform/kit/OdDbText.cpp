#include "OdDbText.h"

#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbSymbolTable.h"
#include "OdDbTextLayout.h"
#include "OdDbTransform.h"
#include "OdError.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <string>

ODDB_DEFINE_MEMBERS(OdDbText, OdDbEntity, L"AcDbText", L"TEXT");

namespace {

OdDbObjectId textStyleNamed(OdDbDatabase* pDb, const OdString& name)
{
    return OdDbSymbolTable::requiredRecordId(pDb ? pDb->getTextStyleTableId() : OdDbObjectId(), name);
}

// The extent of a line of text is estimated without the font: every glyph
// advances 0.8 times the height (a stroke font's capital plus its spacing;
// lower case and proportional faces are narrower, so long texts come out a
// little wide), times the width factor; the descent below the base line is
// a third of the height. That places centred, right and middle texts near
// where a drawing made elsewhere shows them.
// TODO(rendering): the extent from real glyph metrics.
constexpr double kAdvancePerHeight = 0.8;
constexpr double kDescentPerHeight = 1.0 / 3.0;

// Glyphs the string draws: a "%%" code counts as the one symbol it stands
// for (diameter, degree, plus-minus, percent, a character by number), the
// on/off switches of over- and underline as none.
int glyphCount(const OdString& text)
{
    const std::wstring chars(text.c_str());
    int count = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars.compare(i, 2, L"%%") != 0 || i + 2 >= chars.size()) {
            ++count;
            continue;
        }
        const wchar_t code = static_cast<wchar_t>(std::towlower(chars[i + 2]));
        if (code >= L'0' && code <= L'9') {
            std::size_t end = i + 2;
            while (end < chars.size() && end < i + 5 && chars[end] >= L'0' && chars[end] <= L'9')
                ++end;
            ++count;
            i = end - 1;
            continue;
        }
        if (code == L'c' || code == L'd' || code == L'p' || code == L'%')
            ++count;
        i += 2;
    }
    return count;
}

} // namespace

void OdDbText::adjustAlignment(OdDbDatabase* /*pDb*/)
{
    OdGePoint3d position;
    OdGePoint3d alignmentPoint;
    alignedPoints(position, alignmentPoint);
    if (!alignmentPoint.isEqualTo(m_alignmentPoint))
        setAlignmentPoint(alignmentPoint);
    if (!position.isEqualTo(m_position))
        setPosition(position);
}

bool OdDbText::needsAlignmentAdjustment(OdDbDatabase* /*pDb*/) const
{
    OdGePoint3d position;
    OdGePoint3d alignmentPoint;
    alignedPoints(position, alignmentPoint);
    return !alignmentPoint.isEqualTo(m_alignmentPoint) || !position.isEqualTo(m_position);
}

void OdDbText::alignedPoints(OdGePoint3d& position, OdGePoint3d& alignmentPoint) const
{
    alignedPoints(estimatedWidth(), position, alignmentPoint);
}

void OdDbText::alignedPoints(double width, OdGePoint3d& position, OdGePoint3d& alignmentPoint) const
{
    enum { kLeft = 0, kCenter = 1, kRight = 2, kAligned = 3, kMiddle = 4, kFit = 5 };
    enum { kBaseline = 0, kBottom = 1, kVMiddle = 2, kTop = 3 };
    position = m_position;
    alignmentPoint = m_alignmentPoint;
    if (m_horizontalMode == kAligned || m_horizontalMode == kFit)
        return;
    if (m_horizontalMode == kLeft && m_verticalMode == kBaseline) {
        alignmentPoint = m_position;
        return;
    }
    // From the alignment point back to the start of the base line, in the
    // text's own directions.
    double along = 0.0;
    if (m_horizontalMode == kCenter || m_horizontalMode == kMiddle)
        along = -width / 2.0;
    else if (m_horizontalMode == kRight)
        along = -width;
    double across = 0.0;
    if (m_horizontalMode == kMiddle && m_verticalMode == kBaseline)
        across = -m_height / 2.0;   // "middle" centres both ways
    else if (m_verticalMode == kBottom)
        across = m_height * kDescentPerHeight;
    else if (m_verticalMode == kVMiddle)
        across = -m_height / 2.0;
    else if (m_verticalMode == kTop)
        across = -m_height;
    if (m_generationFlags & 2)
        along = -along;   // written backward: the text runs the other way
    if (m_generationFlags & 4)
        across = -across;  // upside down
    const double cosine = std::cos(m_rotation);
    const double sine = std::sin(m_rotation);
    position = OdGePoint3d(m_alignmentPoint.x + along * cosine - across * sine,
                           m_alignmentPoint.y + along * sine + across * cosine, m_alignmentPoint.z);
}

double OdDbText::estimatedWidth() const
{
    return estimatedWidth(m_textString, m_height, m_widthFactor);
}

double OdDbText::estimatedWidth(const OdString& text, double height, double widthFactor)
{
    return glyphCount(text) * height * widthFactor * kAdvancePerHeight;
}

double OdDbText::estimatedDescent() const
{
    return estimatedDescent(m_height);
}

double OdDbText::estimatedDescent(double height)
{
    return height * kDescentPerHeight;
}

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
    pFiler->wrBool(m_bAlignmentPointRead);
    m_kept.dwgOut(pFiler);
    m_keptTail.dwgOut(pFiler);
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
    m_bAlignmentPointRead = pFiler->rdBool();
    m_kept.dwgIn(pFiler);
    m_keptTail.dwgIn(pFiler);
}

void OdDbText::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    dxfOutTextFields(pFiler);
    // The vertical mode has a subclass section of its own in a text.
    pFiler->wrSubclassMarker(L"AcDbText");
    pFiler->wrInt16(73, m_verticalMode);
    m_keptTail.write(pFiler);
}

void OdDbText::dxfOutTextFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbText");
    pFiler->wrDouble(39, m_thickness);
    pFiler->wrPoint3d(10, m_position);
    pFiler->wrDouble(40, m_height);
    pFiler->wrString(1, m_textString);
    pFiler->wrAngle(50, m_rotation);
    pFiler->wrDouble(41, m_widthFactor);
    pFiler->wrAngle(51, m_oblique);
    if (!m_textStyle.isNull()) {
        const OdDbSymbolTableRecordPtr pStyle =
            OdDbSymbolTableRecord::cast(m_textStyle.openObject().get());
        if (!pStyle.isNull())
            pFiler->wrString(7, pStyle->getName());
    }
    pFiler->wrInt16(71, m_generationFlags);
    pFiler->wrInt16(72, m_horizontalMode);
    // Left on the base line the position alone places the text: an
    // alignment point there that is the position says nothing.
    if (m_bAlignmentPointRead || m_horizontalMode != 0 || m_verticalMode != 0
        || !m_alignmentPoint.isEqualTo(m_position))
        pFiler->wrPoint3d(11, m_alignmentPoint);
    pFiler->wrVector3d(210, m_normal);
    m_kept.write(pFiler);
}

void OdDbText::dxfInFields(OdDbDxfFiler* pFiler)
{
    dxfInTextFields(pFiler);
    m_keptTail.clear();
    if (pFiler->atSubclassData(L"AcDbText")) {
        odDxfReadGroups(pFiler, [this, pFiler](int code) {
            if (code == 73)
                m_verticalMode = pFiler->rdInt16();
            else
                m_keptTail.read(pFiler, code);
        });
    }
}

void OdDbText::dxfInTextFields(OdDbDxfFiler* pFiler, bool withVerticalMode)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbText");
    m_kept.clear();
    m_bAlignmentPointRead = false;
    odDxfReadGroups(pFiler, [this, pFiler, withVerticalMode](int code) {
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
            m_rotation = pFiler->rdAngle();
            break;
        case 41:
            m_widthFactor = pFiler->rdDouble();
            break;
        case 51:
            m_oblique = pFiler->rdAngle();
            break;
        case 71:
            m_generationFlags = pFiler->rdInt16();
            break;
        case 72:
            m_horizontalMode = pFiler->rdInt16();
            break;
        case 11:
            m_alignmentPoint = pFiler->rdPoint3d();
            m_bAlignmentPointRead = true;
            break;
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        case 73:
            if (withVerticalMode)
                m_verticalMode = pFiler->rdInt16();
            else
                m_kept.read(pFiler, code);
            break;
        case 7:
            m_textStyle = textStyleNamed(pFiler->database(), pFiler->rdString());
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
    // Without one the text sits at its position.
    if (!m_bAlignmentPointRead)
        m_alignmentPoint = m_position;
}

OdResult OdDbText::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return measureShowing({m_textString}, extents);
}

OdResult OdDbText::measureShowing(std::initializer_list<OdString> shown, OdGeExtents3d& extents) const
{
    // The box the letters are drawn in, lifted by the thickness.
    OdGeExtents3d box;
    for (const OdString& string : shown) {
        double descent = 0.0;
        const OdDbTextLayout::Run run = OdDbTextLayout::placeText(*this, string, descent);
        for (const OdGePoint3d& corner : run.box(descent))
            box.addPoint(corner);
    }
    OdDbGeomExtents::extrude(box, OdDbGeomExtents::unitNormal(m_normal), m_thickness);
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbText::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.keepsShapes)
        return eNotApplicable;
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    assertWriteEnabled();
    m_position = map.point(m_position);
    m_alignmentPoint = map.point(m_alignmentPoint);
    m_height *= kind.scale;
    m_thickness *= kind.scale;
    m_normal = map.normal;
    // Where the base line's direction goes.
    double rotation = map.angle(m_rotation);
    if (map.reversed) {
        // Mirrored letters: either flag shows them, turned over along the
        // same base line or written backward along the opposite one.
        enum { kAligned = 3, kFit = 5 };
        const bool bRunsPointToPoint = m_horizontalMode == kAligned || m_horizontalMode == kFit;
        if (!bRunsPointToPoint && std::cos(rotation) < -1e-9) {
            m_generationFlags ^= 2;
            rotation = OdDbTransform::normalizedAngle(rotation + 3.141592653589793);
        } else {
            m_generationFlags ^= 4;
        }
    }
    m_rotation = rotation;
    notifyModified();
    return eOk;
}
