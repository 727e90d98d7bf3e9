#pragma once

#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>

#include <string>
#include <utility>
#include <vector>

// The shapes of kinds of entity the kit reads without a class of their
// own, from the groups it keeps of them (code, value as text).
class CTqOutlineProxy
{
public:
    using Group = std::pair<int, std::string>;

    // A trace: its four corners (10 to 13) as a solid gives them, and the
    // normal of their plane (210).
    static void TraceCorners(const std::vector<Group>& groups, std::vector<OdGePoint3d>& corners,
                             OdGeVector3d& normal);

    // A subdivision mesh at level 0: the corners of each face. Its vertices
    // come as a count (92), then a 10 each; its faces as a count (93) of
    // the 90s that follow: each face's number of corners, then their
    // vertex indices from 0.
    static std::vector<std::vector<OdGePoint3d>> MeshFaces(const std::vector<Group>& groups);
};
