#include "OdDbMText.h"

#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbTextLayout.h"
#include "OdDbTransform.h"
#include "OdError.h"
#include "OdGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

ODDB_DEFINE_MEMBERS(OdDbMText, OdDbEntity, L"AcDbMText", L"MTEXT");

namespace {

// Readers of every version take text groups of up to 250 characters.
constexpr int kChunkLength = 250;

bool isAttachment(OdInt16 value)
{
    return value >= OdDbMText::kTopLeft && value <= OdDbMText::kBottomRight;
}

} // namespace

void OdDbMText::setLocation(const OdGePoint3d& value)
{
    setField(m_location, value);
}

void OdDbMText::setTextHeight(double value)
{
    if (!(value > 0.0))
        throw OdError(eInvalidInput, OdString(L"a text height is above zero"));
    setField(m_textHeight, value);
}

void OdDbMText::setWidth(double value)
{
    setField(m_width, value);
    m_bHasWidth = true;
}

void OdDbMText::setAttachment(AttachmentPoint value)
{
    if (!isAttachment(value))
        throw OdError(eInvalidInput, OdString(L"an attachment point is 1 to 9"));
    setField(m_attachment, value);
}

void OdDbMText::setFlowDirection(OdInt16 value)
{
    setField(m_flowDirection, value);
}

void OdDbMText::setContents(const OdString& value)
{
    if (value != m_contents)
        m_chunksRead.clear();
    setField(m_contents, value);
}

void OdDbMText::setTextStyle(const OdDbObjectId& value)
{
    setField(m_textStyle, value);
}

void OdDbMText::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

OdGeVector3d OdDbMText::direction() const
{
    if (m_bHasDirection || !m_bHasRotation)
        return m_direction;
    // The rotation turns the x axis of the text's plane.
    OdGeVector3d xAxis(std::cos(m_rotation), std::sin(m_rotation), 0.0);
    if (!m_normal.isZeroLength())
        xAxis.transformBy(OdGeMatrix3d::planeToWorld(m_normal));
    return xAxis;
}

void OdDbMText::setDirection(const OdGeVector3d& value)
{
    if (value.isZeroLength())
        throw OdError(eInvalidInput, OdString(L"a text direction has a length"));
    assertWriteEnabled();
    m_direction = value;
    m_bHasDirection = true;
    m_bHasRotation = false;
    notifyModified();
}

void OdDbMText::setLineSpacingStyle(OdInt16 value)
{
    setField(m_lineSpacingStyle, value);
}

void OdDbMText::setLineSpacingFactor(double value)
{
    setField(m_lineSpacingFactor, value);
}

void OdDbMText::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_location);
    pFiler->wrDouble(m_textHeight);
    pFiler->wrDouble(m_width);
    pFiler->wrBool(m_bHasWidth);
    pFiler->wrInt16(m_attachment);
    pFiler->wrInt16(m_flowDirection);
    pFiler->wrString(m_contents);
    pFiler->wrInt32(static_cast<OdInt32>(m_chunksRead.size()));
    for (const int length : m_chunksRead)
        pFiler->wrInt32(length);
    pFiler->wrSoftPointerId(m_textStyle);
    pFiler->wrVector3d(m_normal);
    pFiler->wrBool(m_bHasDirection);
    pFiler->wrVector3d(m_direction);
    pFiler->wrBool(m_bHasRotation);
    pFiler->wrDouble(m_rotation);
    pFiler->wrInt16(m_lineSpacingStyle);
    pFiler->wrDouble(m_lineSpacingFactor);
    m_kept.dwgOut(pFiler);
}

void OdDbMText::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_location = pFiler->rdPoint3d();
    m_textHeight = pFiler->rdDouble();
    m_width = pFiler->rdDouble();
    m_bHasWidth = pFiler->rdBool();
    m_attachment = static_cast<AttachmentPoint>(pFiler->rdInt16());
    m_flowDirection = pFiler->rdInt16();
    m_contents = pFiler->rdString();
    m_chunksRead.resize(static_cast<std::size_t>(pFiler->rdInt32()));
    for (int& length : m_chunksRead)
        length = pFiler->rdInt32();
    m_textStyle = pFiler->rdSoftPointerId();
    m_normal = pFiler->rdVector3d();
    m_bHasDirection = pFiler->rdBool();
    m_direction = pFiler->rdVector3d();
    m_bHasRotation = pFiler->rdBool();
    m_rotation = pFiler->rdDouble();
    m_lineSpacingStyle = pFiler->rdInt16();
    m_lineSpacingFactor = pFiler->rdDouble();
    m_kept.dwgIn(pFiler);
}

void OdDbMText::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbMText");
    pFiler->wrPoint3d(10, m_location);
    pFiler->wrDouble(40, m_textHeight);
    if (m_bHasWidth || m_width != 0.0)
        pFiler->wrDouble(41, m_width);
    pFiler->wrInt16(71, m_attachment);
    pFiler->wrInt16(72, m_flowDirection);
    const int length = m_contents.getLength();
    int at = 0;
    if (chunksReadHold()) {
        for (std::size_t k = 0; k + 1 < m_chunksRead.size(); at += m_chunksRead[k++])
            pFiler->wrString(3, m_contents.mid(at, m_chunksRead[k]));
    } else {
        for (; length - at > kChunkLength; at += kChunkLength)
            pFiler->wrString(3, m_contents.mid(at, kChunkLength));
    }
    pFiler->wrString(1, m_contents.mid(at));
    if (!m_textStyle.isNull()) {
        const OdDbSymbolTableRecordPtr pStyle =
            OdDbSymbolTableRecord::cast(m_textStyle.openObject().get());
        if (!pStyle.isNull())
            pFiler->wrString(7, pStyle->getName());
    }
    pFiler->wrVector3d(210, m_normal);
    if (m_bHasDirection)
        pFiler->wrVector3d(11, m_direction);
    if (m_bHasRotation)
        pFiler->wrAngle(50, m_rotation);
    pFiler->wrInt16(73, m_lineSpacingStyle);
    pFiler->wrDouble(44, m_lineSpacingFactor);
    m_kept.write(pFiler);
}

bool OdDbMText::chunksReadHold() const
{
    // The chunks still make up the contents (a file may hold a long text
    // in one group: it stays one).
    int total = 0;
    for (const int length : m_chunksRead)
        total += length;
    return !m_chunksRead.empty() && total == m_contents.getLength();
}

void OdDbMText::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbMText");
    m_kept.clear();
    m_contents = OdString();
    m_chunksRead.clear();
    m_width = 0.0;
    m_bHasWidth = false;
    m_bHasDirection = false;
    m_bHasRotation = false;
    odDxfReadGroups(pFiler, [&](int code) {
        // Columns come as an embedded object whose codes mean other things.
        if (m_kept.keepsEmbedded(pFiler, code))
            return;
        switch (code) {
        case 10:
            m_location = pFiler->rdPoint3d();
            break;
        case 40:
            m_textHeight = pFiler->rdDouble();
            break;
        case 41:
            m_width = pFiler->rdDouble();
            m_bHasWidth = true;
            break;
        case 71: {
            const OdInt16 attachment = pFiler->rdInt16();
            if (!isAttachment(attachment))
                throw OdError(eInvalidInput, OdString(L"multi-line text group 71: attachment point out of 1 to 9"));
            m_attachment = static_cast<AttachmentPoint>(attachment);
            break;
        }
        case 72:
            m_flowDirection = pFiler->rdInt16();
            break;
        case 3:
        case 1: {
            const OdString chunk = pFiler->rdString();
            m_contents += chunk;
            m_chunksRead.push_back(chunk.getLength());
            break;
        }
        case 7: {
            OdDbDatabase* pDb = pFiler->database();
            m_textStyle = OdDbSymbolTable::requiredRecordId(
                pDb ? pDb->getTextStyleTableId() : OdDbObjectId(), pFiler->rdString());
            break;
        }
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        case 11:
            m_direction = pFiler->rdVector3d();
            m_bHasDirection = true;
            break;
        case 50:
            m_rotation = pFiler->rdAngle();
            m_bHasRotation = true;
            break;
        case 73:
            m_lineSpacingStyle = pFiler->rdInt16();
            break;
        case 44:
            m_lineSpacingFactor = pFiler->rdDouble();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}

OdResult OdDbMText::subGetGeomExtents(OdGeExtents3d& extents) const
{
    // The box the lines are drawn in: as wide as the wrapping width (or the
    // longest line without one), as tall as its lines.
    OdGeExtents3d box;
    for (const OdGePoint3d& corner : OdDbTextLayout::placeMText(*this).box)
        box.addPoint(corner);
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbMText::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.keepsShapes)
        return eNotApplicable;
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    // The x axis the text runs along, in its plane, as it is drawn.
    const OdGeVector3d normal = OdDbGeomExtents::unitNormal(m_normal);
    OdGeVector3d xAxis = direction();
    xAxis -= normal * xAxis.dotProduct(normal);
    if (xAxis.isZeroLength())
        xAxis = OdGeMatrix3d::arbitraryAxis(normal);
    assertWriteEnabled();
    m_location.transformBy(xform);
    m_textHeight *= kind.scale;
    m_width *= kind.scale;
    // The letters' up goes where the matrix takes it: on the other side of
    // the mapped normal after a mirror.
    m_normal = kind.mirrors ? -map.normal : map.normal;
    if (!map.movesOnly || m_bHasDirection) {
        m_direction = xAxis.transformBy(xform).normal();
        m_bHasDirection = true;
        m_bHasRotation = false;
    }
    notifyModified();
    return eOk;
}
