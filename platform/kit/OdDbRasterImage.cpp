#include "OdDbRasterImage.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbRasterImageDef.h"

#include <cmath>
#include <vector>

ODDB_DEFINE_MEMBERS(OdDbRasterImage, OdDbEntity, L"AcDbRasterImage", L"IMAGE");

namespace {

// IMAGE's clip boundary kinds (group 71) and the display option of a
// clipped picture (in group 70).
constexpr OdInt16 kRectangularBoundary = 1;
constexpr OdInt16 kPolygonalBoundary = 2;
constexpr OdInt16 kUseClipBoundary = 4;

// Maps between world points on the picture and its pixel coordinates as
// files give them: the centre of the top-left pixel is (0, 0), x grows
// along u and y against v, so the picture's edges lie at -0.5 and at its
// size less 0.5.
class PixelMap
{
public:
    PixelMap(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
             const OdGePoint2d& size)
        : m_origin(origin), m_u(u), m_v(v), m_size(size)
    {
        const double uu = u.dotProduct(u);
        const double uv = u.dotProduct(v);
        const double vv = v.dotProduct(v);
        m_det = uu * vv - uv * uv;
        m_bValid = size.x > 0.0 && size.y > 0.0 && std::isfinite(m_det)
                   && m_det > 1e-12 * uu * vv;
    }

    bool isValid() const { return m_bValid; }

    OdGePoint2d toPixels(const OdGePoint3d& point) const
    {
        // The point's share of u and of v, in the picture's plane.
        const OdGeVector3d d = point - m_origin;
        const double du = d.dotProduct(m_u);
        const double dv = d.dotProduct(m_v);
        const double uu = m_u.dotProduct(m_u);
        const double uv = m_u.dotProduct(m_v);
        const double vv = m_v.dotProduct(m_v);
        const double a = (du * vv - dv * uv) / m_det;
        const double b = (dv * uu - du * uv) / m_det;
        return OdGePoint2d(a * m_size.x - 0.5, m_size.y - 0.5 - b * m_size.y);
    }

    OdGePoint3d toWorld(const OdGePoint2d& pixel) const
    {
        const double a = (pixel.x + 0.5) / m_size.x;
        const double b = (m_size.y - 0.5 - pixel.y) / m_size.y;
        return m_origin + m_u * a + m_v * b;
    }

private:
    OdGePoint3d m_origin;
    OdGeVector3d m_u;
    OdGeVector3d m_v;
    OdGePoint2d m_size;
    double m_det = 0.0;
    bool m_bValid = false;
};

bool sameFrame(const OdGePoint3dArray& a, const OdGePoint3dArray& b)
{
    if (a.size() != b.size())
        return false;
    for (unsigned int i = 0; i < a.size(); ++i) {
        if (!a[i].isEqualTo(b[i]))
            return false;
    }
    return true;
}

OdGePoint3dArray closed(OdGePoint3dArray points)
{
    if (!points.isEmpty() && !points.first().isEqualTo(points.last()))
        points.append(points.first());
    return points;
}

} // namespace

bool OdDbRasterImage::setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u,
                                     const OdGeVector3d& v)
{
    if (u.isZeroLength() || v.isZeroLength() || u.isParallelTo(v))
        return false;
    assertWriteEnabled();
    m_origin = origin;
    m_u = u;
    m_v = v;
    m_vertices = fullFrame();
    notifyModified();
    return true;
}

void OdDbRasterImage::getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const
{
    origin = m_origin;
    u = m_u;
    v = m_v;
}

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

OdGePoint2d OdDbRasterImage::imageSize() const
{
    const OdDbRasterImageDefPtr pDefinition =
        OdDbRasterImageDef::cast(m_imageDefId.openObject().get());
    if (!pDefinition.isNull() && pDefinition->size().x > 0.0 && pDefinition->size().y > 0.0)
        return pDefinition->size();
    return m_size;
}

OdGePoint3dArray OdDbRasterImage::fullFrame() const
{
    OdGePoint3dArray frame;
    frame.append(m_origin);
    frame.append(m_origin + m_u);
    frame.append(m_origin + m_u + m_v);
    frame.append(m_origin + m_v);
    frame.append(m_origin);
    return frame;
}

void OdDbRasterImage::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_origin);
    pFiler->wrVector3d(m_u);
    pFiler->wrVector3d(m_v);
    pFiler->wrInt32(static_cast<OdInt32>(m_vertices.size()));
    for (const OdGePoint3d& vertex : m_vertices)
        pFiler->wrPoint3d(vertex);
    pFiler->wrHardPointerId(m_imageDefId);
    pFiler->wrPoint2d(m_size);
    pFiler->wrInt16(m_displayOptions);
    pFiler->wrInt16(m_brightness);
    pFiler->wrInt16(m_contrast);
    pFiler->wrInt16(m_fade);
    m_kept.dwgOut(pFiler);
}

void OdDbRasterImage::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_origin = pFiler->rdPoint3d();
    m_u = pFiler->rdVector3d();
    m_v = pFiler->rdVector3d();
    const OdInt32 count = pFiler->rdInt32();
    m_vertices.clear();
    for (OdInt32 i = 0; i < count; ++i)
        m_vertices.append(pFiler->rdPoint3d());
    m_imageDefId = pFiler->rdHardPointerId();
    m_size = pFiler->rdPoint2d();
    m_displayOptions = pFiler->rdInt16();
    m_brightness = pFiler->rdInt16();
    m_contrast = pFiler->rdInt16();
    m_fade = pFiler->rdInt16();
    m_kept.dwgIn(pFiler);
}

void OdDbRasterImage::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbRasterImage");
    const OdGePoint2d size = imageSize();
    const PixelMap pixels(m_origin, m_u, m_v, size);
    // Files place the picture by the vectors of one pixel.
    const double across = size.x > 0.0 ? size.x : 1.0;
    const double down = size.y > 0.0 ? size.y : 1.0;
    // A frame other than the full one is a clip boundary, in pixels.
    const bool bClipped = pixels.isValid() && m_vertices.size() >= 3
                          && !sameFrame(closed(m_vertices), fullFrame());
    pFiler->wrInt32(90, 0);
    pFiler->wrPoint3d(10, m_origin);
    pFiler->wrVector3d(11, m_u / across);
    pFiler->wrVector3d(12, m_v / down);
    pFiler->wrPoint2d(13, size);
    pFiler->wrObjectId(340, m_imageDefId);
    pFiler->wrInt16(70, static_cast<OdInt16>((m_displayOptions & ~kUseClipBoundary)
                                             | (bClipped ? kUseClipBoundary : 0)));
    pFiler->wrInt16(280, bClipped ? 1 : 0);
    pFiler->wrInt16(281, m_brightness);
    pFiler->wrInt16(282, m_contrast);
    pFiler->wrInt16(283, m_fade);
    if (bClipped) {
        const OdGePoint3dArray boundary = closed(m_vertices);
        pFiler->wrInt16(71, kPolygonalBoundary);
        pFiler->wrInt32(91, static_cast<OdInt32>(boundary.size()));
        for (const OdGePoint3d& vertex : boundary)
            pFiler->wrPoint2d(14, pixels.toPixels(vertex));
    } else {
        pFiler->wrInt16(71, kRectangularBoundary);
        pFiler->wrInt32(91, 2);
        pFiler->wrPoint2d(14, OdGePoint2d(-0.5, -0.5));
        pFiler->wrPoint2d(14, OdGePoint2d(size.x - 0.5, size.y - 0.5));
    }
    m_kept.write(pFiler);
}

void OdDbRasterImage::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbRasterImage");
    m_kept.clear();
    OdGeVector3d uPixel = OdGeVector3d::kXAxis;
    OdGeVector3d vPixel = OdGeVector3d::kYAxis;
    m_origin = OdGePoint3d();
    m_size = OdGePoint2d();
    m_imageDefId = OdDbObjectId();
    m_displayOptions = 3;
    m_brightness = 50;
    m_contrast = 50;
    m_fade = 0;
    bool bClipped = false;
    OdInt16 boundaryKind = kRectangularBoundary;
    std::vector<OdGePoint2d> boundary;
    odDxfReadGroups(pFiler, [&](int code) {
        switch (code) {
        case 90:
        case 91:
            break;      // the class version; the count of the 14s that follow
        case 10:
            m_origin = pFiler->rdPoint3d();
            break;
        case 11:
            uPixel = pFiler->rdVector3d();
            break;
        case 12:
            vPixel = pFiler->rdVector3d();
            break;
        case 13:
            m_size = pFiler->rdPoint2d();
            break;
        case 340:
            m_imageDefId = pFiler->rdObjectId();
            break;
        case 70:
            m_displayOptions = pFiler->rdInt16();
            break;
        case 280:
            bClipped = pFiler->rdInt16() != 0;
            break;
        case 281:
            m_brightness = pFiler->rdInt16();
            break;
        case 282:
            m_contrast = pFiler->rdInt16();
            break;
        case 283:
            m_fade = pFiler->rdInt16();
            break;
        case 71:
            boundaryKind = pFiler->rdInt16();
            break;
        case 14:
            boundary.push_back(pFiler->rdPoint2d());
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
    // The picture's sides from the pixel's; a list without a size keeps
    // the vectors it gave as the sides.
    const bool bSized = m_size.x > 0.0 && m_size.y > 0.0;
    m_u = bSized ? uPixel * m_size.x : uPixel;
    m_v = bSized ? vPixel * m_size.y : vPixel;
    m_vertices = fullFrame();
    const PixelMap pixels(m_origin, m_u, m_v, m_size);
    if (!bClipped || !pixels.isValid() || boundary.size() < 2)
        return;
    OdGePoint3dArray frame;
    if (boundaryKind == kRectangularBoundary && boundary.size() == 2) {
        const OdGePoint2d low = boundary[0];
        const OdGePoint2d high = boundary[1];
        for (const OdGePoint2d& corner :
             {low, OdGePoint2d(high.x, low.y), high, OdGePoint2d(low.x, high.y)})
            frame.append(pixels.toWorld(corner));
    } else {
        for (const OdGePoint2d& vertex : boundary)
            frame.append(pixels.toWorld(vertex));
    }
    m_vertices = closed(frame);
}
