#include "TqEntityOutline.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbAttribute.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbEllipse.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbMText.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbText.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// A full turn never takes more chords than this, however fine the caller
// asks: a huge circle seen from far off must not cost millions of points.
constexpr int kMaxChordsPerTurn = 4096;
// ... nor fewer than this, so a tiny circle still looks round.
constexpr int kMinChordsPerTurn = 16;
// Block references inside block references: deeper than this is a drawing
// fault (a cycle the kit did not refuse), not a design.
constexpr int kMaxNesting = 32;
// Line spacing of multi-line text: the distance between base lines as a
// multiple of the letter height, before the text's own spacing factor.
constexpr double kMTextLineSpacing = 5.0 / 3.0;

// The largest factor by which the matrix stretches a length in the plan.
double PlanScale(const OdGeMatrix3d& matrix)
{
    const double xScale = std::hypot(matrix(0, 0), matrix(1, 0));
    const double yScale = std::hypot(matrix(0, 1), matrix(1, 1));
    return std::max({xScale, yScale, 1e-12});
}

// How many chords a sweep of a curve of this radius (drawing units) takes.
int ChordCount(double sweep, double radius, double chordError)
{
    double step = kTwoPi / kMinChordsPerTurn;
    if (chordError > 0.0 && chordError < radius)
        step = std::min(step, 2.0 * std::acos(1.0 - chordError / radius));
    step = std::max(step, kTwoPi / kMaxChordsPerTurn);
    // A sweep of a whole number of steps must not gain a chord by rounding.
    constexpr double kRounding = 1e-9;
    return std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / step - kRounding)));
}

// angle in [0, 2pi)
double NormalizedAngle(double angle)
{
    double result = std::fmod(angle, kTwoPi);
    if (result < 0.0)
        result += kTwoPi;
    return result;
}

// The sweep from start to end, counter-clockwise; equal angles: a whole turn.
double Sweep(double start, double end)
{
    const double sweep = NormalizedAngle(end - start);
    return sweep <= 0.0 ? kTwoPi : sweep;
}

OdGeVector3d UnitNormal(const OdGeVector3d& normal)
{
    if (normal.isZeroLength())
        return OdGeVector3d::kZAxis;
    OdGeVector3d unit = normal;
    return unit.normalize();
}

// Text without the formatting codes of multi-line text, one entry a line.
std::vector<std::wstring> MTextLines(const OdString& contents)
{
    std::vector<std::wstring> lines(1);
    const std::wstring text(contents.c_str());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'{' || c == L'}')
            continue;
        if (c == L'\n') {
            lines.emplace_back();
            continue;
        }
        if (c != L'\\' || i + 1 >= text.size()) {
            lines.back().push_back(c);
            continue;
        }
        const wchar_t code = text[++i];
        switch (code) {
        case L'P':
            lines.emplace_back();
            break;
        case L'~':
            lines.back().push_back(L' ');
            break;
        case L'\\':
        case L'{':
        case L'}':
            lines.back().push_back(code);
            break;
        case L'L': case L'l': case L'O': case L'o': case L'K': case L'k': case L'N':
            break;   // switches that draw nothing
        default: {
            // A code with a value up to its semicolon (font, height, colour ...).
            const std::size_t end = text.find(L';', i);
            i = end == std::wstring::npos ? text.size() : end;
            break;
        }
        }
    }
    return lines;
}

class COutlineBuilder
{
public:
    COutlineBuilder(double chordError, std::vector<CTqEntityOutline::Leaf>& leaves)
        : m_chordError(chordError)
        , m_leaves(leaves)
    {
    }

    void AddEntity(const OdDbEntity* pEntity, const OdGeMatrix3d& transform,
                   std::vector<OdDbObjectId> path, std::vector<OdDbObjectId> openBlocks)
    {
        path.push_back(pEntity->objectId());
        if (const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(pEntity)) {
            AddReference(*pReference, transform, path, std::move(openBlocks));
            return;
        }
        CTqEntityOutline::Leaf leaf;
        leaf.path = std::move(path);
        leaf.transform = transform;
        m_pLeaf = &leaf;
        AddShape(pEntity);
        m_pLeaf = nullptr;
        m_leaves.push_back(std::move(leaf));
    }

private:
    void AddReference(const OdDbBlockReference& reference, const OdGeMatrix3d& transform,
                      const std::vector<OdDbObjectId>& path, std::vector<OdDbObjectId> openBlocks)
    {
        const OdDbObjectId blockId = reference.blockTableRecord();
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(blockId.openObject().get());
        const bool bLoop = std::find(openBlocks.begin(), openBlocks.end(), blockId)
                           != openBlocks.end();
        if (pBlock && !bLoop && static_cast<int>(openBlocks.size()) < kMaxNesting) {
            openBlocks.push_back(blockId);
            const OdGeVector3d normal = UnitNormal(reference.normal());
            const OdGeVector3d xAxis = OdGeMatrix3d::arbitraryAxis(normal);
            const OdGeVector3d yAxis = normal.crossProduct(xAxis);
            const double rotation = reference.rotation();
            const OdGeVector3d along = xAxis * std::cos(rotation) + yAxis * std::sin(rotation);
            const OdGeVector3d across = normal.crossProduct(along);
            // A multiple insert repeats the block along the rotated axes of
            // the space holding it.
            for (int row = 0; row < reference.rowCount(); ++row) {
                for (int column = 0; column < reference.columnCount(); ++column) {
                    const OdGeVector3d offset = along * (column * reference.columnSpacing())
                                                + across * (row * reference.rowSpacing());
                    const OdGeMatrix3d copy =
                        transform * OdGeMatrix3d::translation(offset) * reference.blockTransform();
                    for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done();
                         pIt->step()) {
                        const OdSmartPtr<OdDbEntity> pEntity = pIt->entity();
                        if (pEntity)
                            AddEntity(pEntity.get(), copy, path, openBlocks);
                    }
                }
            }
        }
        // Attributes lie in the space of the reference, not of its block.
        for (OdDbObjectIteratorPtr pIt = reference.attributeIterator(); !pIt->done(); pIt->step()) {
            const OdDbAttributePtr pAttribute = OdDbAttribute::cast(pIt->entity().get());
            if (!pAttribute || pAttribute->isInvisible())
                continue;
            CTqEntityOutline::Leaf leaf;
            leaf.path = path;
            leaf.path.push_back(pAttribute->objectId());
            leaf.transform = transform;
            m_pLeaf = &leaf;
            AddShape(pAttribute.get());
            m_pLeaf = nullptr;
            m_leaves.push_back(std::move(leaf));
        }
    }

    void AddShape(const OdDbEntity* pEntity)
    {
        if (const OdDbLinePtr pLine = OdDbLine::cast(pEntity)) {
            Stroke({pLine->startPoint(), pLine->endPoint()}, false, false);
        } else if (const OdDbPointPtr pPoint = OdDbPoint::cast(pEntity)) {
            Stroke({pPoint->position()}, false, false);
        } else if (const OdDbCirclePtr pCircle = OdDbCircle::cast(pEntity)) {
            const OdDbArcPtr pArc = OdDbArc::cast(pEntity);
            const double start = pArc ? pArc->startAngle() : 0.0;
            const double sweep = pArc ? Sweep(pArc->startAngle(), pArc->endAngle()) : kTwoPi;
            const OdGeVector3d normal = UnitNormal(pCircle->normal());
            const OdGeVector3d xAxis = OdGeMatrix3d::arbitraryAxis(normal);
            AddArc(pCircle->center(), xAxis * pCircle->radius(),
                   normal.crossProduct(xAxis) * pCircle->radius(), start, sweep, !pArc);
        } else if (const OdDbEllipsePtr pEllipse = OdDbEllipse::cast(pEntity)) {
            const double sweep = Sweep(pEllipse->startParam(), pEllipse->endParam());
            AddArc(pEllipse->center(), pEllipse->majorAxis(), pEllipse->minorAxis(),
                   pEllipse->startParam(), sweep, sweep >= kTwoPi);
        } else if (const OdDbPolylinePtr pPolyline = OdDbPolyline::cast(pEntity)) {
            AddPolyline(*pPolyline);
        } else if (const OdDbTextPtr pText = OdDbText::cast(pEntity)) {
            AddText(*pText);
        } else if (const OdDbMTextPtr pMText = OdDbMText::cast(pEntity)) {
            AddMText(*pMText);
        }
        // TODO(rendering): outlines of the other kinds of entity (2D and 3D
        // polylines, hatches, dimensions, splines ...); until then they are
        // selected only by All, Last, Previous and groups.
    }

    // points in the entity's own coordinates.
    void Stroke(const std::vector<OdGePoint3d>& points, bool bClosed, bool bFilled)
    {
        CTqEntityOutline::Polyline polyline;
        polyline.bClosed = bClosed || bFilled;
        polyline.bFilled = bFilled;
        polyline.points.reserve(points.size());
        for (OdGePoint3d point : points) {
            point.transformBy(m_pLeaf->transform);
            polyline.points.emplace_back(point.x, point.y);
        }
        m_pLeaf->polylines.push_back(std::move(polyline));
    }

    // center + cos(t) u + sin(t) v for t from start over sweep.
    void AppendArc(std::vector<OdGePoint3d>& points, const OdGePoint3d& center,
                   const OdGeVector3d& u, const OdGeVector3d& v, double start, double sweep,
                   bool bSkipFirst)
    {
        const double radius = std::max(u.length(), v.length()) * PlanScale(m_pLeaf->transform);
        const int chords = ChordCount(sweep, radius, m_chordError);
        for (int i = bSkipFirst ? 1 : 0; i <= chords; ++i) {
            const double t = start + sweep * i / chords;
            points.push_back(center + u * std::cos(t) + v * std::sin(t));
        }
    }

    void AddArc(const OdGePoint3d& center, const OdGeVector3d& u, const OdGeVector3d& v,
                double start, double sweep, bool bClosed)
    {
        std::vector<OdGePoint3d> points;
        AppendArc(points, center, u, v, start, sweep, false);
        if (bClosed)
            points.pop_back();   // the closing chord joins the first point again
        Stroke(points, bClosed, false);
    }

    void AddPolyline(const OdDbPolyline& polyline)
    {
        const unsigned int count = polyline.numVerts();
        if (count == 0)
            return;
        // The vertices lie in the plane of the normal at the elevation.
        const OdGeVector3d normal = UnitNormal(polyline.normal());
        const OdGeVector3d xAxis = OdGeMatrix3d::arbitraryAxis(normal);
        const OdGeVector3d yAxis = normal.crossProduct(xAxis);
        const OdGePoint3d origin = OdGePoint3d::kOrigin + normal * polyline.elevation();
        const auto toSpace = [&](const OdGePoint2d& point) {
            return origin + xAxis * point.x + yAxis * point.y;
        };
        std::vector<OdGePoint3d> points;
        const unsigned int segments = polyline.isClosed() ? count : count - 1;
        OdGePoint2d first;
        polyline.getPointAt(0, first);
        points.push_back(toSpace(first));
        for (unsigned int i = 0; i < segments; ++i) {
            OdGePoint2d from;
            OdGePoint2d to;
            polyline.getPointAt(i, from);
            polyline.getPointAt((i + 1) % count, to);
            const double bulge = polyline.getBulgeAt(i);
            if (std::fabs(bulge) < 1e-12 || from.isEqualTo(to)) {
                points.push_back(toSpace(to));
                continue;
            }
            // The arc of included angle 4 atan(bulge), counter-clockwise
            // for a positive bulge; its centre lies off the chord's middle.
            const OdGeVector2d chord = to - from;
            const OdGeVector2d left(-chord.y, chord.x);
            const OdGePoint2d center =
                from + chord * 0.5 + left * ((1.0 - bulge * bulge) / (4.0 * bulge));
            const double radius = center.distanceTo(from);
            const double start = std::atan2(from.y - center.y, from.x - center.x);
            const double sweep = 4.0 * std::atan(bulge);
            AppendArc(points, toSpace(center), xAxis * radius, yAxis * radius, start, sweep,
                      true);
        }
        if (polyline.isClosed() && points.size() > 1)
            points.pop_back();   // back at the first vertex
        Stroke(points, polyline.isClosed(), false);
    }

    // A box of the text's own axes: x from left to right, y from bottom to
    // top, around the point at.
    void AddBox(const OdGePoint3d& at, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                double left, double right, double bottom, double top)
    {
        Stroke({at + xAxis * left + yAxis * bottom, at + xAxis * right + yAxis * bottom,
                at + xAxis * right + yAxis * top, at + xAxis * left + yAxis * top},
               true, true);
    }

    void AddText(const OdDbText& text)
    {
        const OdGeVector3d normal = UnitNormal(text.normal());
        const OdGeVector3d planeX = OdGeMatrix3d::arbitraryAxis(normal);
        const OdGeVector3d planeY = normal.crossProduct(planeX);
        double rotation = text.rotation();
        double width = text.estimatedWidth();
        // Aligned and fit texts run from the position to the alignment point.
        const OdInt16 mode = text.horizontalMode();
        if (mode == 3 || mode == 5) {
            const OdGeVector3d run = text.alignmentPoint() - text.position();
            const double u = run.dotProduct(planeX);
            const double v = run.dotProduct(planeY);
            if (u * u + v * v > 0.0) {
                rotation = std::atan2(v, u);
                width = std::hypot(u, v);
            }
        }
        const OdGeVector3d xAxis = planeX * std::cos(rotation) + planeY * std::sin(rotation);
        const OdGeVector3d yAxis = normal.crossProduct(xAxis);
        double left = 0.0;
        double right = width;
        double bottom = -text.estimatedDescent();
        double top = text.height();
        if (text.generationFlags() & 2) {   // backward
            left = -width;
            right = 0.0;
        }
        if (text.generationFlags() & 4) {   // upside down
            std::swap(bottom, top);
            bottom = -bottom;
            top = -top;
        }
        AddBox(text.position(), xAxis, yAxis, left, right, bottom, top);
    }

    void AddMText(const OdDbMText& text)
    {
        const std::vector<std::wstring> lines = MTextLines(text.contents());
        const double height = text.textHeight();
        double width = text.width();
        if (width <= 0.0) {
            for (const std::wstring& line : lines)
                width = std::max(width, OdDbText::estimatedWidth(OdString(line.c_str()), height,
                                                                 1.0));
        }
        const double total = height
                             + (static_cast<double>(lines.size()) - 1.0) * height
                                   * kMTextLineSpacing * text.lineSpacingFactor();
        const OdGeVector3d normal = UnitNormal(text.normal());
        OdGeVector3d xAxis = text.direction();
        xAxis -= normal * xAxis.dotProduct(normal);
        if (xAxis.isZeroLength())
            xAxis = OdGeMatrix3d::arbitraryAxis(normal);
        xAxis.normalize();
        const OdGeVector3d yAxis = normal.crossProduct(xAxis);
        // The attachment point: 1 to 3 top, 4 to 6 middle, 7 to 9 bottom;
        // left, centre, right within each.
        const int attachment = static_cast<int>(text.attachment()) - 1;
        const double left = -(attachment % 3) * width / 2.0;
        const double top = (attachment / 3) * total / 2.0;
        AddBox(text.location(), xAxis, yAxis, left, left + width, top - total, top);
    }

    double m_chordError;
    std::vector<CTqEntityOutline::Leaf>& m_leaves;
    CTqEntityOutline::Leaf* m_pLeaf = nullptr;   // the leaf whose strokes are being made
};

} // namespace

CTqEntityOutline::CTqEntityOutline(const OdDbEntity* pEntity, double chordError)
{
    if (!pEntity)
        return;
    m_entityId = pEntity->objectId();
    COutlineBuilder(chordError, m_leaves).AddEntity(pEntity, OdGeMatrix3d(), {}, {});
}

CTqEntityOutline CTqEntityOutline::FromId(const OdDbObjectId& id, double chordError)
{
    if (id.isNull())
        return CTqEntityOutline();
    const OdSmartPtr<OdDbEntity> pEntity = OdDbEntity::cast(id.openObject().get());
    return CTqEntityOutline(pEntity.get(), chordError);
}

bool CTqEntityOutline::IsEmpty() const
{
    return std::all_of(m_leaves.begin(), m_leaves.end(),
                       [](const Leaf& leaf) { return leaf.polylines.empty(); });
}

OdGeExtents2d CTqEntityOutline::Extents() const
{
    OdGeExtents2d extents;
    for (const Leaf& leaf : m_leaves) {
        for (const Polyline& polyline : leaf.polylines) {
            for (const OdGePoint2d& point : polyline.points)
                extents.addPoint(point);
        }
    }
    return extents;
}
