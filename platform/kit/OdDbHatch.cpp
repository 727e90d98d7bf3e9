#include "OdDbHatch.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbHatch, OdDbEntity, L"AcDbHatch", L"HATCH");

namespace {

constexpr int kEnd = OdDbDxfFiler::kEndOfData;

OdString number(OdInt64 value)
{
    return OdString::fromUtf8(std::to_string(value));
}

// Reads a hatch's groups in their order, where counts say how many of
// the groups that follow belong to a loop, an edge or a list.
class HatchGroups
{
public:
    explicit HatchGroups(OdDbDxfFiler* pFiler) : m_pFiler(pFiler) {}

    // The next group of the subclass, or kEnd (the group left to the next
    // reader) at its end.
    int next()
    {
        const int code = m_pFiler->nextItem();
        if (code == kEnd)
            return kEnd;
        if (code == 0 || code == 100 || code == -3) {
            m_pFiler->pushBackItem();
            return kEnd;
        }
        return code;
    }
    void back(int code)
    {
        if (code != kEnd)
            m_pFiler->pushBackItem();
    }
    void expect(int code, const char* what)
    {
        const int found = next();
        if (found != code) {
            throw OdError(eInvalidInput, OdString(L"HATCH group ") + number(code) + L" (" + OdString::fromUtf8(what)
                                             + L") expected, " + (found == kEnd ? OdString(L"the groups end")
                                                                                : L"group " + number(found) + L" found"));
        }
    }
    int count(int code, const char* what)
    {
        expect(code, what);
        return countHere(code);
    }
    // The value of the group read as a count.
    int countHere(int code) const
    {
        const OdInt32 value = m_pFiler->rdInt32();
        if (value < 0)
            throw OdError(eInvalidInput, OdString(L"HATCH group ") + number(code) + L": a negative count "
                                             + number(value));
        return value;
    }
    OdGePoint2d point(int code, const char* what)
    {
        expect(code, what);
        return m_pFiler->rdPoint2d();
    }
    double real(int code, const char* what)
    {
        expect(code, what);
        return m_pFiler->rdDouble();
    }
    double angle(int code, const char* what)
    {
        expect(code, what);
        return m_pFiler->rdAngle();
    }
    OdDbDxfFiler* filer() const { return m_pFiler; }

private:
    OdDbDxfFiler* m_pFiler;
};

// A spline edge, after its type. Files of some versions count fit points
// (97) even when there are none, with the same code as the loop's count of
// source objects after its last edge: what follows the 97 tells which it
// is. The loop's count, when that is what was read, comes back in
// *pSourceCount.
void readSpline(HatchGroups& groups, OdDbHatch::Edge& edge, int* pSourceCount)
{
    OdDbDxfFiler* pFiler = groups.filer();
    groups.expect(94, "spline degree");
    edge.degree = pFiler->rdInt32();
    groups.expect(73, "rational");
    edge.rational = pFiler->rdInt16() != 0;
    groups.expect(74, "periodic");
    edge.periodic = pFiler->rdInt16() != 0;
    const int knots = groups.count(95, "knot count");
    const int controlPoints = groups.count(96, "control point count");
    for (int k = 0; k < knots; ++k)
        edge.knots.push_back(groups.real(40, "knot"));
    for (int k = 0; k < controlPoints; ++k) {
        edge.controlPoints.push_back(groups.point(10, "control point"));
        const int code = groups.next();
        if (code == 42)
            edge.weights.push_back(pFiler->rdDouble());
        else
            groups.back(code);
    }
    if (!edge.weights.empty() && edge.weights.size() != edge.controlPoints.size())
        throw OdError(eInvalidInput, OdString(L"HATCH group 42: weights for some control points only"));
    int code = groups.next();
    if (code == 97) {
        const int value = groups.countHere(97);
        const int after = groups.next();
        groups.back(after);
        const bool fitCount = value > 0 ? after == 11
                                        : after == 12 || after == 13 || after == 72 || after == 97;
        if (!fitCount) {
            *pSourceCount = value;
            return;
        }
        edge.hasFitData = true;
        for (int k = 0; k < value; ++k)
            edge.fitPoints.push_back(groups.point(11, "fit point"));
        code = groups.next();
    }
    if (code == 12) {
        edge.hasStartTangent = true;
        edge.startTangent = pFiler->rdPoint2d();
        code = groups.next();
    }
    if (code == 13) {
        edge.hasEndTangent = true;
        edge.endTangent = pFiler->rdPoint2d();
        code = groups.next();
    }
    groups.back(code);
}

OdDbHatch::Loop readLoop(HatchGroups& groups)
{
    OdDbDxfFiler* pFiler = groups.filer();
    OdDbHatch::Loop loop;
    groups.expect(92, "loop type");
    loop.type = pFiler->rdInt32();
    int sourceCount = -1;
    if (loop.type & OdDbHatch::kLoopPolyline) {
        groups.expect(72, "has bulges");
        groups.expect(73, "closed");
        loop.closed = pFiler->rdInt16() != 0;
        const int vertices = groups.count(93, "vertex count");
        for (int k = 0; k < vertices; ++k) {
            loop.vertices.push_back(groups.point(10, "vertex"));
            const int code = groups.next();
            if (code == 42) {
                loop.bulges.push_back(pFiler->rdDouble());
            } else {
                loop.bulges.push_back(0.0);
                groups.back(code);
            }
        }
    } else {
        const int edges = groups.count(93, "edge count");
        for (int k = 0; k < edges && sourceCount < 0; ++k) {
            OdDbHatch::Edge edge;
            groups.expect(72, "edge type");
            const OdInt16 type = pFiler->rdInt16();
            switch (type) {
            case OdDbHatch::kLine:
                edge.point = groups.point(10, "line start");
                edge.endPoint = groups.point(11, "line end");
                break;
            case OdDbHatch::kCirArc:
            case OdDbHatch::kEllArc:
                edge.point = groups.point(10, "centre");
                if (type == OdDbHatch::kEllArc)
                    edge.endPoint = groups.point(11, "major axis end");
                edge.radius = groups.real(40, type == OdDbHatch::kEllArc ? "axis ratio" : "radius");
                edge.startAngle = groups.angle(50, "start angle");
                edge.endAngle = groups.angle(51, "end angle");
                groups.expect(73, "counter-clockwise");
                edge.counterClockwise = pFiler->rdInt16() != 0;
                break;
            case OdDbHatch::kSpline:
                readSpline(groups, edge, &sourceCount);
                if (sourceCount >= 0 && k + 1 < edges)
                    throw OdError(eInvalidInput, OdString(L"HATCH group 93: ") + number(edges)
                                                     + L" edges counted, " + number(k + 1) + L" given");
                break;
            default:
                throw OdError(eInvalidInput, OdString(L"HATCH group 72: an edge of unknown type ") + number(type));
            }
            edge.type = static_cast<OdDbHatch::EdgeType>(type);
            loop.edges.push_back(std::move(edge));
        }
    }
    if (sourceCount < 0) {
        const int code = groups.next();
        if (code == 97)
            sourceCount = groups.countHere(97);
        else
            groups.back(code);
    }
    for (int k = 0; k < sourceCount; ++k) {
        groups.expect(330, "source object");
        loop.sourceIds.push_back(pFiler->rdObjectId());
    }
    return loop;
}

void writeLoop(OdDbDxfFiler* pFiler, const OdDbHatch::Loop& loop)
{
    pFiler->wrInt32(92, loop.type);
    if (loop.type & OdDbHatch::kLoopPolyline) {
        bool bulged = false;
        for (const double bulge : loop.bulges)
            bulged = bulged || bulge != 0.0;
        pFiler->wrInt16(72, bulged ? 1 : 0);
        pFiler->wrInt16(73, loop.closed ? 1 : 0);
        pFiler->wrInt32(93, static_cast<OdInt32>(loop.vertices.size()));
        for (std::size_t k = 0; k < loop.vertices.size(); ++k) {
            pFiler->wrPoint2d(10, loop.vertices[k]);
            if (bulged)
                pFiler->wrDouble(42, loop.bulges[k]);
        }
    } else {
        pFiler->wrInt32(93, static_cast<OdInt32>(loop.edges.size()));
        for (const OdDbHatch::Edge& edge : loop.edges) {
            pFiler->wrInt16(72, edge.type);
            switch (edge.type) {
            case OdDbHatch::kLine:
                pFiler->wrPoint2d(10, edge.point);
                pFiler->wrPoint2d(11, edge.endPoint);
                break;
            case OdDbHatch::kCirArc:
            case OdDbHatch::kEllArc:
                pFiler->wrPoint2d(10, edge.point);
                if (edge.type == OdDbHatch::kEllArc)
                    pFiler->wrPoint2d(11, edge.endPoint);
                pFiler->wrDouble(40, edge.radius);
                pFiler->wrAngle(50, edge.startAngle);
                pFiler->wrAngle(51, edge.endAngle);
                pFiler->wrInt16(73, edge.counterClockwise ? 1 : 0);
                break;
            case OdDbHatch::kSpline:
                pFiler->wrInt32(94, edge.degree);
                pFiler->wrInt16(73, edge.rational ? 1 : 0);
                pFiler->wrInt16(74, edge.periodic ? 1 : 0);
                pFiler->wrInt32(95, static_cast<OdInt32>(edge.knots.size()));
                pFiler->wrInt32(96, static_cast<OdInt32>(edge.controlPoints.size()));
                for (const double knot : edge.knots)
                    pFiler->wrDouble(40, knot);
                for (std::size_t k = 0; k < edge.controlPoints.size(); ++k) {
                    pFiler->wrPoint2d(10, edge.controlPoints[k]);
                    if (k < edge.weights.size())
                        pFiler->wrDouble(42, edge.weights[k]);
                }
                if (edge.hasFitData) {
                    pFiler->wrInt32(97, static_cast<OdInt32>(edge.fitPoints.size()));
                    for (const OdGePoint2d& point : edge.fitPoints)
                        pFiler->wrPoint2d(11, point);
                }
                if (edge.hasStartTangent)
                    pFiler->wrPoint2d(12, edge.startTangent);
                if (edge.hasEndTangent)
                    pFiler->wrPoint2d(13, edge.endTangent);
                break;
            }
        }
    }
    pFiler->wrInt32(97, static_cast<OdInt32>(loop.sourceIds.size()));
    for (const OdDbObjectId& id : loop.sourceIds)
        pFiler->wrObjectId(330, id);
}

template <typename T, typename Write>
void dwgOutList(OdDbDwgFiler* pFiler, const std::vector<T>& items, Write write)
{
    pFiler->wrInt32(static_cast<OdInt32>(items.size()));
    for (const T& item : items)
        write(item);
}

template <typename T, typename Read>
std::vector<T> dwgInList(OdDbDwgFiler* pFiler, Read read)
{
    std::vector<T> items(static_cast<std::size_t>(pFiler->rdInt32()));
    for (T& item : items)
        item = read();
    return items;
}

void dwgOutPoints(OdDbDwgFiler* pFiler, const std::vector<OdGePoint2d>& points)
{
    dwgOutList(pFiler, points, [pFiler](const OdGePoint2d& p) { pFiler->wrPoint2d(p); });
}

std::vector<OdGePoint2d> dwgInPoints(OdDbDwgFiler* pFiler)
{
    return dwgInList<OdGePoint2d>(pFiler, [pFiler] { return pFiler->rdPoint2d(); });
}

void dwgOutReals(OdDbDwgFiler* pFiler, const std::vector<double>& values)
{
    dwgOutList(pFiler, values, [pFiler](double v) { pFiler->wrDouble(v); });
}

std::vector<double> dwgInReals(OdDbDwgFiler* pFiler)
{
    return dwgInList<double>(pFiler, [pFiler] { return pFiler->rdDouble(); });
}

void checkLoop(const OdDbHatch::Loop& loop)
{
    if ((loop.type & OdDbHatch::kLoopPolyline) && loop.bulges.size() != loop.vertices.size())
        throw OdError(eInvalidInput, OdString(L"a polyline loop has a bulge for each vertex"));
    for (const OdDbHatch::Edge& edge : loop.edges) {
        if (edge.type < OdDbHatch::kLine || edge.type > OdDbHatch::kSpline)
            throw OdError(eInvalidInput, OdString(L"an edge of unknown type ") + number(edge.type));
    }
}

} // namespace

void OdDbHatch::setElevation(double value)
{
    setField(m_elevation, value);
}

void OdDbHatch::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

void OdDbHatch::setPattern(PatternType type, const OdString& name, const std::vector<PatternLine>& lines)
{
    if (type < kUserDefined || type > kCustomDefined)
        throw OdError(eInvalidInput, OdString(L"a pattern is user-defined, predefined or custom (0 to 2)"));
    assertWriteEnabled();
    m_patternType = type;
    m_patternName = name;
    m_patternLines = lines;
    m_solidFill = name.iCompare(L"SOLID") == 0;
    notifyModified();
}

void OdDbHatch::setSolidFill(bool value)
{
    setField(m_solidFill, value);
}

void OdDbHatch::setAssociative(bool value)
{
    setField(m_associative, value);
}

void OdDbHatch::setHatchStyle(HatchStyle value)
{
    if (value < kNormal || value > kIgnore)
        throw OdError(eInvalidInput, OdString(L"a hatch style is 0 to 2"));
    setField(m_hatchStyle, value);
}

void OdDbHatch::setPatternAngle(double value)
{
    setField(m_patternAngle, value);
}

void OdDbHatch::setPatternScale(double value)
{
    if (!(value > 0.0))
        throw OdError(eInvalidInput, OdString(L"a pattern scale is above zero"));
    setField(m_patternScale, value);
}

void OdDbHatch::setPatternDouble(bool value)
{
    setField(m_patternDouble, value);
}

void OdDbHatch::setSeedPoints(const std::vector<OdGePoint2d>& value)
{
    setField(m_seedPoints, value);
}

const OdDbHatch::Loop& OdDbHatch::loopAt(int index) const
{
    if (index < 0 || index >= numLoops())
        throw OdError(eInvalidIndex, OdString(L"no hatch loop ") + number(index));
    return m_loops[static_cast<std::size_t>(index)];
}

void OdDbHatch::getLoopAt(int index, std::vector<OdGePoint2d>& vertices, std::vector<double>& bulges) const
{
    const Loop& loop = loopAt(index);
    if (!(loop.type & kLoopPolyline))
        throw OdError(eNotApplicable, OdString(L"hatch loop ") + number(index) + L" is made of edges");
    vertices = loop.vertices;
    bulges = loop.bulges;
}

void OdDbHatch::appendLoop(const Loop& loop)
{
    checkLoop(loop);
    assertWriteEnabled();
    m_loops.push_back(loop);
    notifyModified();
}

void OdDbHatch::removeLoopAt(int index)
{
    loopAt(index);
    assertWriteEnabled();
    m_loops.erase(m_loops.begin() + index);
    notifyModified();
}

void OdDbHatch::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrDouble(m_elevation);
    pFiler->wrVector3d(m_normal);
    pFiler->wrString(m_patternName);
    pFiler->wrBool(m_solidFill);
    pFiler->wrBool(m_associative);
    dwgOutList(pFiler, m_loops, [pFiler](const Loop& loop) {
        pFiler->wrInt32(loop.type);
        pFiler->wrBool(loop.closed);
        dwgOutPoints(pFiler, loop.vertices);
        dwgOutReals(pFiler, loop.bulges);
        dwgOutList(pFiler, loop.edges, [pFiler](const Edge& edge) {
            pFiler->wrInt16(edge.type);
            pFiler->wrPoint2d(edge.point);
            pFiler->wrPoint2d(edge.endPoint);
            pFiler->wrDouble(edge.radius);
            pFiler->wrDouble(edge.startAngle);
            pFiler->wrDouble(edge.endAngle);
            pFiler->wrBool(edge.counterClockwise);
            pFiler->wrInt32(edge.degree);
            pFiler->wrBool(edge.rational);
            pFiler->wrBool(edge.periodic);
            dwgOutReals(pFiler, edge.knots);
            dwgOutPoints(pFiler, edge.controlPoints);
            dwgOutReals(pFiler, edge.weights);
            pFiler->wrBool(edge.hasFitData);
            dwgOutPoints(pFiler, edge.fitPoints);
            pFiler->wrBool(edge.hasStartTangent);
            pFiler->wrPoint2d(edge.startTangent);
            pFiler->wrBool(edge.hasEndTangent);
            pFiler->wrPoint2d(edge.endTangent);
        });
        dwgOutList(pFiler, loop.sourceIds, [pFiler](const OdDbObjectId& id) { pFiler->wrSoftPointerId(id); });
    });
    pFiler->wrInt16(m_hatchStyle);
    pFiler->wrInt16(m_patternType);
    pFiler->wrDouble(m_patternAngle);
    pFiler->wrDouble(m_patternScale);
    pFiler->wrBool(m_patternDouble);
    dwgOutList(pFiler, m_patternLines, [pFiler](const PatternLine& line) {
        pFiler->wrDouble(line.angle);
        pFiler->wrPoint2d(line.basePoint);
        pFiler->wrPoint2d(line.offset);
        dwgOutReals(pFiler, line.dashes);
    });
    pFiler->wrBool(m_hasPixelSize);
    pFiler->wrDouble(m_pixelSize);
    dwgOutPoints(pFiler, m_seedPoints);
    m_kept.dwgOut(pFiler);
    m_gradient.dwgOut(pFiler);
}

void OdDbHatch::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_elevation = pFiler->rdDouble();
    m_normal = pFiler->rdVector3d();
    m_patternName = pFiler->rdString();
    m_solidFill = pFiler->rdBool();
    m_associative = pFiler->rdBool();
    m_loops = dwgInList<Loop>(pFiler, [pFiler] {
        Loop loop;
        loop.type = pFiler->rdInt32();
        loop.closed = pFiler->rdBool();
        loop.vertices = dwgInPoints(pFiler);
        loop.bulges = dwgInReals(pFiler);
        loop.edges = dwgInList<Edge>(pFiler, [pFiler] {
            Edge edge;
            edge.type = static_cast<EdgeType>(pFiler->rdInt16());
            edge.point = pFiler->rdPoint2d();
            edge.endPoint = pFiler->rdPoint2d();
            edge.radius = pFiler->rdDouble();
            edge.startAngle = pFiler->rdDouble();
            edge.endAngle = pFiler->rdDouble();
            edge.counterClockwise = pFiler->rdBool();
            edge.degree = pFiler->rdInt32();
            edge.rational = pFiler->rdBool();
            edge.periodic = pFiler->rdBool();
            edge.knots = dwgInReals(pFiler);
            edge.controlPoints = dwgInPoints(pFiler);
            edge.weights = dwgInReals(pFiler);
            edge.hasFitData = pFiler->rdBool();
            edge.fitPoints = dwgInPoints(pFiler);
            edge.hasStartTangent = pFiler->rdBool();
            edge.startTangent = pFiler->rdPoint2d();
            edge.hasEndTangent = pFiler->rdBool();
            edge.endTangent = pFiler->rdPoint2d();
            return edge;
        });
        loop.sourceIds = dwgInList<OdDbObjectId>(pFiler, [pFiler] { return pFiler->rdSoftPointerId(); });
        return loop;
    });
    m_hatchStyle = static_cast<HatchStyle>(pFiler->rdInt16());
    m_patternType = static_cast<PatternType>(pFiler->rdInt16());
    m_patternAngle = pFiler->rdDouble();
    m_patternScale = pFiler->rdDouble();
    m_patternDouble = pFiler->rdBool();
    m_patternLines = dwgInList<PatternLine>(pFiler, [pFiler] {
        PatternLine line;
        line.angle = pFiler->rdDouble();
        line.basePoint = pFiler->rdPoint2d();
        line.offset = pFiler->rdPoint2d();
        line.dashes = dwgInReals(pFiler);
        return line;
    });
    m_hasPixelSize = pFiler->rdBool();
    m_pixelSize = pFiler->rdDouble();
    m_seedPoints = dwgInPoints(pFiler);
    m_kept.dwgIn(pFiler);
    m_gradient.dwgIn(pFiler);
}

void OdDbHatch::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbHatch");
    pFiler->wrPoint3d(10, OdGePoint3d(0.0, 0.0, m_elevation));
    pFiler->wrVector3d(210, m_normal);
    pFiler->wrString(2, m_patternName);
    pFiler->wrInt16(70, m_solidFill ? 1 : 0);
    pFiler->wrInt16(71, m_associative ? 1 : 0);
    pFiler->wrInt32(91, static_cast<OdInt32>(m_loops.size()));
    for (const Loop& loop : m_loops)
        writeLoop(pFiler, loop);
    pFiler->wrInt16(75, m_hatchStyle);
    pFiler->wrInt16(76, m_patternType);
    if (!m_solidFill) {
        pFiler->wrAngle(52, m_patternAngle);
        pFiler->wrDouble(41, m_patternScale);
        pFiler->wrInt16(77, m_patternDouble ? 1 : 0);
        pFiler->wrInt16(78, static_cast<OdInt16>(m_patternLines.size()));
        for (const PatternLine& line : m_patternLines) {
            pFiler->wrAngle(53, line.angle);
            pFiler->wrDouble(43, line.basePoint.x);
            pFiler->wrDouble(44, line.basePoint.y);
            pFiler->wrDouble(45, line.offset.x);
            pFiler->wrDouble(46, line.offset.y);
            pFiler->wrInt16(79, static_cast<OdInt16>(line.dashes.size()));
            for (const double dash : line.dashes)
                pFiler->wrDouble(49, dash);
        }
    }
    if (m_hasPixelSize)
        pFiler->wrDouble(47, m_pixelSize);
    pFiler->wrInt32(98, static_cast<OdInt32>(m_seedPoints.size()));
    for (const OdGePoint2d& point : m_seedPoints)
        pFiler->wrPoint2d(10, point);
    m_kept.write(pFiler);
    m_gradient.write(pFiler);
}

void OdDbHatch::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbHatch");
    m_loops.clear();
    m_patternLines.clear();
    m_seedPoints.clear();
    m_hasPixelSize = false;
    m_kept.clear();
    m_gradient.clear();
    HatchGroups groups(pFiler);
    int code = groups.next();
    // Up to the loops.
    for (; code != kEnd && code != 91; code = groups.next()) {
        switch (code) {
        case 10:
            m_elevation = pFiler->rdPoint3d().z;
            break;
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        case 2:
            m_patternName = pFiler->rdString();
            break;
        case 70:
            m_solidFill = pFiler->rdInt16() != 0;
            break;
        case 71:
            m_associative = pFiler->rdInt16() != 0;
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    }
    if (code == kEnd)
        return;
    const int loops = groups.countHere(91);
    for (int k = 0; k < loops; ++k)
        m_loops.push_back(readLoop(groups));
    // The fill; a gradient, once it starts, holds every group after it.
    for (code = groups.next(); code != kEnd; code = groups.next()) {
        if (code >= 450 && code <= 470)
            m_gradient.read(pFiler, code);
        else if (!m_gradient.isEmpty())
            m_gradient.read(pFiler, code);
        else if (code == 75)
            m_hatchStyle = static_cast<HatchStyle>(pFiler->rdInt16());
        else if (code == 76)
            m_patternType = static_cast<PatternType>(pFiler->rdInt16());
        else if (code == 52)
            m_patternAngle = pFiler->rdAngle();
        else if (code == 41)
            m_patternScale = pFiler->rdDouble();
        else if (code == 77)
            m_patternDouble = pFiler->rdInt16() != 0;
        else if (code == 47) {
            m_hasPixelSize = true;
            m_pixelSize = pFiler->rdDouble();
        } else if (code == 78) {
            const int lines = groups.countHere(78);
            for (int k = 0; k < lines; ++k) {
                PatternLine line;
                line.angle = groups.angle(53, "pattern line angle");
                line.basePoint.x = groups.real(43, "pattern line base x");
                line.basePoint.y = groups.real(44, "pattern line base y");
                line.offset.x = groups.real(45, "pattern line offset x");
                line.offset.y = groups.real(46, "pattern line offset y");
                const int dashes = groups.count(79, "dash count");
                for (int d = 0; d < dashes; ++d)
                    line.dashes.push_back(groups.real(49, "dash length"));
                m_patternLines.push_back(std::move(line));
            }
        } else if (code == 98) {
            const int seeds = groups.countHere(98);
            for (int k = 0; k < seeds; ++k)
                m_seedPoints.push_back(groups.point(10, "seed point"));
        } else {
            m_kept.read(pFiler, code);
        }
    }
    if (m_hatchStyle < kNormal || m_hatchStyle > kIgnore)
        throw OdError(eInvalidInput, OdString(L"HATCH group 75: a hatch style out of 0 to 2"));
    if (m_patternType < kUserDefined || m_patternType > kCustomDefined)
        throw OdError(eInvalidInput, OdString(L"HATCH group 76: a pattern type out of 0 to 2"));
}

OdResult OdDbHatch::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbHatch::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    // The boundary loops, in the plane of the normal at the elevation; the
    // fill stays within them.
    const OdGeMatrix3d plane = toWorld * OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(m_normal))
                               * OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, m_elevation));
    const auto addPoint = [&](OdGeExtents3d& box, const OdGePoint2d& point) {
        box.addPoint(OdGePoint3d(point.x, point.y, 0.0).transformBy(plane));
    };
    OdGeExtents3d box;
    std::vector<OdDbGeomExtents::WideVertex> vertices;
    for (const Loop& loop : m_loops) {
        if (loop.type & kLoopPolyline) {
            vertices.clear();
            for (std::size_t i = 0; i < loop.vertices.size(); ++i)
                vertices.push_back({loop.vertices[i], i < loop.bulges.size() ? loop.bulges[i] : 0.0});
            OdDbGeomExtents::addPolyline(box, vertices, loop.closed, plane);
            continue;
        }
        for (const Edge& edge : loop.edges) {
            switch (edge.type) {
            case kLine:
                addPoint(box, edge.point);
                addPoint(box, edge.endPoint);
                break;
            case kCirArc:
            case kEllArc: {
                OdGeVector3d u(edge.radius, 0.0, 0.0);
                OdGeVector3d v(0.0, edge.radius, 0.0);
                if (edge.type == kEllArc) {
                    // The major axis from the centre; the minor one a quarter
                    // turn on, shortened by the ratio.
                    u = OdGeVector3d(edge.endPoint.x, edge.endPoint.y, 0.0);
                    v = OdGeVector3d(-edge.endPoint.y, edge.endPoint.x, 0.0) * edge.radius;
                }
                // A clockwise edge gives its angles mirrored: the same curve
                // runs counter-clockwise from the mirrored end to the
                // mirrored start.
                const double start = edge.counterClockwise ? edge.startAngle : -edge.endAngle;
                const double end = edge.counterClockwise ? edge.endAngle : -edge.startAngle;
                OdGePoint3d center(edge.point.x, edge.point.y, 0.0);
                OdDbGeomExtents::addArc(box, center.transformBy(plane), u.transformBy(plane),
                                        v.transformBy(plane), start,
                                        OdDbGeomExtents::sweepOf(start, end));
                break;
            }
            case kSpline:
                // Within the hull of its control points; through its fit
                // points when it has nothing else.
                for (const OdGePoint2d& point :
                     edge.controlPoints.empty() ? edge.fitPoints : edge.controlPoints)
                    addPoint(box, point);
                break;
            }
        }
    }
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbHatch::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.keepsShapes)
        return eNotApplicable;
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    const bool bTurns = !map.movesOnly && (map.turn != 0.0 || map.reversed);
    if (isGradient() && bTurns)
        return eNotApplicable;
    const double scale = kind.scale;
    const double elevation = m_elevation;
    const auto point = [&map, elevation](const OdGePoint2d& p) {
        const OdGePoint3d moved = map.point(OdGePoint3d(p.x, p.y, elevation));
        return OdGePoint2d(moved.x, moved.y);
    };
    const auto vector = [&map](const OdGePoint2d& v) {
        const OdGeVector3d moved = OdGeVector3d(v.x, v.y, 0.0).transformBy(map.toNewPlane);
        return OdGePoint2d(moved.x, moved.y);
    };
    // Edge angles stay unwrapped, so that an edge of 0 to 2 pi stays a
    // whole circle.
    const auto angle = [&map](double inOldPlane) {
        if (map.movesOnly)
            return inOldPlane;
        return map.reversed ? map.turn - inOldPlane : map.turn + inOldPlane;
    };
    assertWriteEnabled();
    for (Loop& loop : m_loops) {
        for (OdGePoint2d& vertex : loop.vertices)
            vertex = point(vertex);
        for (double& bulge : loop.bulges) {
            if (map.reversed && bulge != 0.0)
                bulge = -bulge;
        }
        for (Edge& edge : loop.edges) {
            switch (edge.type) {
            case kLine:
                edge.point = point(edge.point);
                edge.endPoint = point(edge.endPoint);
                break;
            case kCirArc:
            case kEllArc: {
                // Where the arc really starts and ends: a clockwise edge
                // gives its angles mirrored (getGeomExtents). An elliptic
                // arc's angles are taken from its major axis, which turns
                // with the plane; a mirror runs them the other way.
                double from = edge.counterClockwise ? edge.startAngle : -edge.startAngle;
                double to = edge.counterClockwise ? edge.endAngle : -edge.endAngle;
                if (edge.type == kCirArc) {
                    from = angle(from);
                    to = angle(to);
                    edge.radius *= scale;
                } else {
                    if (map.reversed) {
                        from = -from;
                        to = -to;
                    }
                    edge.endPoint = vector(edge.endPoint);
                }
                edge.counterClockwise = edge.counterClockwise != map.reversed;
                edge.startAngle = edge.counterClockwise ? from : -from;
                edge.endAngle = edge.counterClockwise ? to : -to;
                edge.point = point(edge.point);
                break;
            }
            case kSpline:
                for (OdGePoint2d& controlPoint : edge.controlPoints)
                    controlPoint = point(controlPoint);
                for (OdGePoint2d& fitPoint : edge.fitPoints)
                    fitPoint = point(fitPoint);
                edge.startTangent = vector(edge.startTangent);
                edge.endTangent = vector(edge.endTangent);
                break;
            }
        }
    }
    for (OdGePoint2d& seed : m_seedPoints)
        seed = point(seed);
    // The definition lines are held as the pattern lies in the plane:
    // turned, scaled and placed already.
    m_patternAngle = map.angle(m_patternAngle);
    m_patternScale *= scale;
    for (PatternLine& line : m_patternLines) {
        line.angle = map.angle(line.angle);
        line.basePoint = point(line.basePoint);
        line.offset = vector(line.offset);
        for (double& dash : line.dashes)
            dash *= scale;
    }
    m_pixelSize *= scale;
    m_elevation = map.point(OdGePoint3d(0.0, 0.0, elevation)).z;
    m_normal = map.normal;
    notifyModified();
    return eOk;
}

void OdDbHatch::getGradientColors(std::vector<OdUInt32>& colors) const
{
    colors.clear();
    for (const OdInt64 rgb : m_gradient.integers(421))
        colors.push_back(static_cast<OdUInt32>(rgb) & 0xFFFFFFu);
}

void OdDbHatch::setGradientColors(const std::vector<OdUInt32>& colors)
{
    assertWriteEnabled();
    m_gradient.clear();
    m_gradient.appendInteger(450, 1);
    m_gradient.appendInteger(451, 0);
    m_gradient.appendInteger(452, colors.size() == 2 ? 0 : 1);
    m_gradient.appendInteger(453, static_cast<OdInt64>(colors.size()));
    m_gradient.appendDouble(460, 0.0);
    m_gradient.appendDouble(461, 0.0);
    m_gradient.appendDouble(462, 0.0);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const double position = colors.size() > 1 ? double(i) / double(colors.size() - 1) : 0.0;
        m_gradient.appendDouble(463, position);
        m_gradient.appendInteger(421, colors[i] & 0xFFFFFFu);
    }
    notifyModified();
}
