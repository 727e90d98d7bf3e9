#include "OdDbBlockReference.h"

#include "OdDbAttribute.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbSymbolTable.h"
#include "OdDbTransform.h"
#include "OdError.h"

#include <cmath>
#include <utility>

ODDB_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity, L"AcDbBlockReference", L"INSERT");

namespace {

OdDbObjectId blockNamed(OdDbDatabase* pDb, const OdString& name)
{
    return OdDbSymbolTable::requiredRecordId(pDb ? pDb->getBlockTableId() : OdDbObjectId(), name);
}

} // namespace

void OdDbBlockReference::setBlockTableRecord(const OdDbObjectId& value)
{
    setField(m_blockTableRecord, value);
}

void OdDbBlockReference::setPosition(const OdGePoint3d& value)
{
    setField(m_position, value);
}

void OdDbBlockReference::setScaleFactors(const OdGeVector3d& value)
{
    if (value.x == 0.0 || value.y == 0.0 || value.z == 0.0)
        throw OdError(eInvalidInput, OdString(L"a scale factor of 0"));
    setField(m_scaleFactors, value);
}

void OdDbBlockReference::setRotation(double value)
{
    setField(m_rotation, value);
}

void OdDbBlockReference::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

void OdDbBlockReference::setColumnCount(OdUInt16 value)
{
    if (value < 1)
        throw OdError(eInvalidInput, OdString(L"an insert has at least one column"));
    setField(m_columnCount, value);
}

void OdDbBlockReference::setRowCount(OdUInt16 value)
{
    if (value < 1)
        throw OdError(eInvalidInput, OdString(L"an insert has at least one row"));
    setField(m_rowCount, value);
}

void OdDbBlockReference::setColumnSpacing(double value)
{
    setField(m_columnSpacing, value);
}

void OdDbBlockReference::setRowSpacing(double value)
{
    setField(m_rowSpacing, value);
}

OdDbObjectId OdDbBlockReference::appendAttribute(OdDbAttribute* pAttribute)
{
    assertWriteEnabled();
    const OdDbObjectId id = m_owned.append(this, pAttribute);
    notifyModified();
    return id;
}

OdDbObjectIteratorPtr OdDbBlockReference::attributeIterator(bool skipErased) const
{
    return m_owned.newIterator(skipErased);
}

void OdDbBlockReference::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrSoftPointerId(m_blockTableRecord);
    pFiler->wrPoint3d(m_position);
    pFiler->wrVector3d(m_scaleFactors);
    pFiler->wrDouble(m_rotation);
    pFiler->wrVector3d(m_normal);
    m_owned.dwgOut(pFiler);
    pFiler->wrInt16(static_cast<OdInt16>(m_columnCount));
    pFiler->wrInt16(static_cast<OdInt16>(m_rowCount));
    pFiler->wrDouble(m_columnSpacing);
    pFiler->wrDouble(m_rowSpacing);
    m_kept.dwgOut(pFiler);
}

void OdDbBlockReference::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_blockTableRecord = pFiler->rdSoftPointerId();
    m_position = pFiler->rdPoint3d();
    m_scaleFactors = pFiler->rdVector3d();
    m_rotation = pFiler->rdDouble();
    m_normal = pFiler->rdVector3d();
    m_owned.dwgIn(pFiler);
    m_columnCount = static_cast<OdUInt16>(pFiler->rdInt16());
    m_rowCount = static_cast<OdUInt16>(pFiler->rdInt16());
    m_columnSpacing = pFiler->rdDouble();
    m_rowSpacing = pFiler->rdDouble();
    m_kept.dwgIn(pFiler);
}

void OdDbBlockReference::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    const bool array = m_columnCount > 1 || m_rowCount > 1;
    pFiler->wrSubclassMarker(array ? L"AcDbMInsertBlock" : L"AcDbBlockReference");
    if (m_owned.liveCount() > 0 || !m_owned.held().empty())
        pFiler->wrInt16(66, 1);
    if (!m_blockTableRecord.isNull()) {
        const OdDbSymbolTableRecordPtr pBlock =
            OdDbSymbolTableRecord::cast(m_blockTableRecord.openObject().get());
        if (!pBlock.isNull())
            pFiler->wrString(2, pBlock->getName());
    }
    pFiler->wrPoint3d(10, m_position);
    pFiler->wrDouble(41, m_scaleFactors.x);
    pFiler->wrDouble(42, m_scaleFactors.y);
    pFiler->wrDouble(43, m_scaleFactors.z);
    pFiler->wrAngle(50, m_rotation);
    if (array || m_columnSpacing != 0.0 || m_rowSpacing != 0.0) {
        pFiler->wrInt16(70, static_cast<OdInt16>(m_columnCount));
        pFiler->wrInt16(71, static_cast<OdInt16>(m_rowCount));
        pFiler->wrDouble(44, m_columnSpacing);
        pFiler->wrDouble(45, m_rowSpacing);
    }
    pFiler->wrVector3d(210, m_normal);
    m_kept.write(pFiler);
}

void OdDbBlockReference::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    // A multiple insert names its subclass after itself.
    if (!pFiler->atSubclassData(L"AcDbMInsertBlock"))
        odDxfExpectSubclass(pFiler, L"AcDbBlockReference");
    m_columnCount = 1;
    m_rowCount = 1;
    m_columnSpacing = 0.0;
    m_rowSpacing = 0.0;
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_position = pFiler->rdPoint3d();
            break;
        case 50:
            m_rotation = pFiler->rdAngle();
            break;
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        case 2:
            m_blockTableRecord = blockNamed(pFiler->database(), pFiler->rdString());
            break;
        case 41:
            m_scaleFactors.x = pFiler->rdDouble();
            break;
        case 42:
            m_scaleFactors.y = pFiler->rdDouble();
            break;
        case 43:
            m_scaleFactors.z = pFiler->rdDouble();
            break;
        case 70:
        case 71: {
            const OdInt16 count = pFiler->rdInt16();
            if (count < 1)
                throw OdError(eInvalidInput, OdString(L"INSERT group ") + (code == 70 ? L"70" : L"71")
                                                 + L": a column or row count below 1");
            (code == 70 ? m_columnCount : m_rowCount) = static_cast<OdUInt16>(count);
            break;
        }
        case 44:
            m_columnSpacing = pFiler->rdDouble();
            break;
        case 45:
            m_rowSpacing = pFiler->rdDouble();
            break;
        case 66:        // the attributes follow; they are owned whatever it says
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}

OdGeMatrix3d OdDbBlockReference::blockTransform() const
{
    return blockTransform(0, 0);
}

OdGeMatrix3d OdDbBlockReference::blockTransform(int row, int column) const
{
    OdGePoint3d basePoint;
    const OdDbObjectPtr pObject = m_blockTableRecord.openObject();
    const OdSmartPtr<OdDbBlockTableRecord> pBlock = OdDbBlockTableRecord::cast(pObject.get());
    if (!pBlock.isNull())
        basePoint = pBlock->origin();
    OdGeMatrix3d scaling;
    scaling(0, 0) = m_scaleFactors.x;
    scaling(1, 1) = m_scaleFactors.y;
    scaling(2, 2) = m_scaleFactors.z;
    // The insertion point, like the rotation, lies in the plane of the
    // normal, as files keep it; a zero normal, which files may give, means
    // the plane of z. The copies of an array go along the rotated axes.
    const OdGeVector3d along(std::cos(m_rotation), std::sin(m_rotation), 0.0);
    const OdGeVector3d across(-std::sin(m_rotation), std::cos(m_rotation), 0.0);
    const OdGePoint3d placed = m_position + along * (column * m_columnSpacing) + across * (row * m_rowSpacing);
    return OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(m_normal))
        * OdGeMatrix3d::translation(placed.asVector())
        * OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis)
        * scaling
        * OdGeMatrix3d::translation(-basePoint.asVector());
}

OdResult OdDbBlockReference::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbBlockReference::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    OdGeExtents3d box;
    const OdDbBlockTableRecordPtr pBlock =
        OdDbBlockTableRecord::cast(m_blockTableRecord.openObject().get());
    const OdGeMatrix3d first = toWorld * blockTransform();
    if (!pBlock.isNull() && pBlock->geomExtentsBestFit(box, first, true) == eOk
        && (m_columnCount > 1 || m_rowCount > 1)) {
        // Every copy of an array is the first one moved, by steps along two
        // axes, so the outermost ones are its corners.
        const OdGePoint3d firstOrigin = OdGePoint3d().transformBy(first);
        const OdGeExtents3d one = box;
        const int lastRow = m_rowCount - 1;
        const int lastColumn = m_columnCount - 1;
        for (const auto& [row, column] : {std::pair{0, lastColumn}, {lastRow, 0}, {lastRow, lastColumn}}) {
            const OdGeVector3d offset =
                OdGePoint3d().transformBy(toWorld * blockTransform(row, column)) - firstOrigin;
            box.addPoint(one.minPoint() + offset);
            box.addPoint(one.maxPoint() + offset);
        }
    }
    // The attributes stand in the space holding the reference; hidden ones
    // show nothing.
    for (const OdDbEntityPtr& pEntity : m_owned.entities()) {
        const OdDbAttributePtr pAttribute = OdDbAttribute::cast(pEntity.get());
        if (pAttribute.isNull() || pAttribute->isInvisible())
            continue;
        // As an entity: a text declares only the unmapped measure, which
        // hides the mapped one from a text's own type.
        const OdDbEntity& attribute = *pAttribute;
        OdGeExtents3d attributeBox;
        if (attribute.getGeomExtents(attributeBox, toWorld) == eOk)
            box.addExt(attributeBox);
    }
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbBlockReference::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.keepsShapes)
        return eNotApplicable;
    const std::vector<OdDbEntityPtr> attributes = m_owned.entities();
    for (const OdDbEntityPtr& pAttribute : attributes) {
        if (OdDbAttribute::cast(pAttribute.get()).isNull())
            return eNotApplicable;
    }
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    // Where the block's x axis goes; mirrored, one of its axes must turn
    // round for the block's frame to be a turn of the plane's again.
    double rotation = map.angle(m_rotation);
    OdGeVector3d scale = m_scaleFactors * kind.scale;
    double columnSpacing = m_columnSpacing * kind.scale;
    double rowSpacing = m_rowSpacing * kind.scale;
    if (map.reversed) {
        if (std::cos(rotation) < -1e-9) {
            rotation = OdDbTransform::normalizedAngle(rotation + 3.141592653589793);
            scale.x = -scale.x;
            columnSpacing = -columnSpacing;
        } else {
            scale.y = -scale.y;
            rowSpacing = -rowSpacing;
        }
    }
    assertWriteEnabled();
    m_position = map.point(m_position);
    m_rotation = rotation;
    m_scaleFactors = scale;
    m_columnSpacing = columnSpacing;
    m_rowSpacing = rowSpacing;
    m_normal = map.normal;
    for (const OdDbEntityPtr& pAttribute : attributes)
        pAttribute->transformBy(xform);
    notifyModified();
    return eOk;
}
