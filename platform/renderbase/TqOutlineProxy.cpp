#include "TqOutlineProxy.h"

#include <cstdlib>
#include <limits>

namespace {

// A group's value as a number; 0 when it is none.
double Real(const std::string& value)
{
    return std::strtod(value.c_str(), nullptr);
}

// A count of the groups that follow: none for a negative or unreadable
// one, and never more than there are, whatever a damaged file claims.
std::size_t Count(const std::string& value, std::size_t most)
{
    const double count = Real(value);
    if (!(count > 0.0))
        return 0;
    return count < static_cast<double>(most) ? static_cast<std::size_t>(count) : most;
}

// A face's size or vertex index; -1 for one no index can be.
int Index(const std::string& value)
{
    const double number = Real(value);
    if (!(number >= 0.0) || number > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(number);
}

} // namespace

void CTqOutlineProxy::TraceCorners(const std::vector<Group>& groups,
                                   std::vector<OdGePoint3d>& corners, OdGeVector3d& normal)
{
    corners.assign(4, OdGePoint3d());
    normal = OdGeVector3d::kZAxis;
    for (const Group& group : groups) {
        const int code = group.first;
        const double value = Real(group.second);
        if (code >= 10 && code <= 13)
            corners[code - 10].x = value;
        else if (code >= 20 && code <= 23)
            corners[code - 20].y = value;
        else if (code >= 30 && code <= 33)
            corners[code - 30].z = value;
        else if (code == 210)
            normal.x = value;
        else if (code == 220)
            normal.y = value;
        else if (code == 230)
            normal.z = value;
    }
}

std::vector<std::vector<OdGePoint3d>> CTqOutlineProxy::MeshFaces(const std::vector<Group>& groups)
{
    std::vector<OdGePoint3d> vertices;
    std::vector<int> faceList;
    enum { kNone, kVertices, kFaces } reading = kNone;
    std::size_t expected = 0;
    for (const Group& group : groups) {
        const int code = group.first;
        if (code == 92) {
            reading = kVertices;
            expected = Count(group.second, groups.size());
            vertices.reserve(expected);
        } else if (code == 93) {
            reading = kFaces;
            expected = Count(group.second, groups.size());
            faceList.reserve(expected);
        } else if (reading == kVertices && code == 10 && vertices.size() < expected) {
            vertices.emplace_back(Real(group.second), 0.0, 0.0);
        } else if (reading == kVertices && code == 20 && !vertices.empty()) {
            vertices.back().y = Real(group.second);
        } else if (reading == kVertices && code == 30 && !vertices.empty()) {
            vertices.back().z = Real(group.second);
        } else if (reading == kFaces && code == 90 && faceList.size() < expected) {
            faceList.push_back(Index(group.second));
        } else if (code == 94 || code == 95 || code == 90) {
            reading = kNone;   // edges, creases and the rest: not drawn
        }
    }
    std::vector<std::vector<OdGePoint3d>> faces;
    for (std::size_t i = 0; i < faceList.size();) {
        const int count = faceList[i++];
        if (count <= 0 || i + static_cast<std::size_t>(count) > faceList.size())
            break;
        faces.emplace_back();
        for (int j = 0; j < count; ++j) {
            const int index = faceList[i + j];
            if (index >= 0 && index < static_cast<int>(vertices.size()))
                faces.back().push_back(vertices[index]);
        }
        i += static_cast<std::size_t>(count);
    }
    return faces;
}
