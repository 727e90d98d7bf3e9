#include "OdDbRasterImage.h"

#include "OdDbClassMacros.h"

// No DXF name yet: the kit does not read the image's groups, so files keep
// their images as they were read.
ODDB_DEFINE_MEMBERS(OdDbRasterImage, OdDbEntity, L"AcDbRasterImage", OdString::kEmpty);

void OdDbRasterImage::getVertices(OdGePoint3dArray& vertices) const
{
    vertices = m_vertices;
}

void OdDbRasterImage::setVertices(const OdGePoint3dArray& vertices)
{
    setField(m_vertices, vertices);
}

void OdDbRasterImage::setImageDefId(const OdDbObjectId& imageDefId)
{
    setField(m_imageDefId, imageDefId);
}
