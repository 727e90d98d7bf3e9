#pragma once

#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>

#include <optional>

class OdDbArc;
class OdDbCircle;
class OdDbDatabase;
class OdDbEntity;
class OdDbLine;
class OdDbPoint;

// Finds the object-snap point of a drawing nearest to a pick: end points,
// middles, centres, nodes, quadrants, perpendicular feet from a base point
// and nearest points of lines, arcs, circles and point entities. A snap
// counts only within the aperture of the pick, and a nearest point only
// when no other mode has one there: on any curve under the cursor the
// nearest point is always the closest, so the marked points would never win.
//
// Distances are measured as the plan view shows them, in x and y, in
// drawing units: the caller turns the aperture's pixels into them.
class CTqOsnapCalculator
{
public:
    // The snap modes found here, in the kernel's numbering.
    enum Mode
    {
        kNone = 0,
        kEnd = 1,
        kMid = 2,
        kCenter = 3,
        kNode = 4,
        kQuadrant = 5,
        kPerpendicular = 8,
        kNearest = 10,
    };

    struct Snap
    {
        OdGePoint3d point;
        int mode = kNone;
    };

    // osmode holds the OSMODE bits of the modes to look for; its off bit
    // finds nothing. A snap lies at most aperture from pick; perpendiculars
    // are dropped from base.
    CTqOsnapCalculator(const OdGePoint3d& pick, int osmode, double aperture,
                       const OdGePoint3d& base);

    // Offers the snaps of the entities of the drawing's model space (the
    // erased ones left out).
    void AddModelSpace(const OdDbDatabase* pDatabase);
    // Offers the snaps of a line, an arc, a circle or a point entity; other
    // entities have none.
    void AddEntity(const OdDbEntity* pEntity);

    // The snap nearest to the pick among those offered; the first offered
    // of equally near ones.
    std::optional<Snap> Result() const;

private:
    // A circle or an arc in its plane: x and y span the plane from the centre.
    struct Circular
    {
        OdGePoint3d center;
        double radius = 0.0;
        OdGeVector3d xAxis;
        OdGeVector3d yAxis;
        double startAngle = 0.0;
        double sweep = 0.0;   // counter-clockwise from startAngle; a circle has a full turn
    };

    void AddLine(const OdDbLine& line);
    void AddPoint(const OdDbPoint& point);
    void AddCircular(const Circular& curve, bool bArc);

    bool IsOn(int mode) const;
    double ViewDistance(const OdGePoint3d& point) const;
    // Keeps point when it is nearer than the best of its kind so far.
    // bObjectNear: the object passes through the aperture, which is enough
    // for modes whose point lies off the cursor by nature (centre,
    // perpendicular foot).
    void Offer(const OdGePoint3d& point, int mode, bool bObjectNear = false);

    OdGePoint3d m_pick;
    int m_nOsmode;
    double m_aperture;
    OdGePoint3d m_base;
    std::optional<Snap> m_best;          // the best of the marked points
    double m_bestDistance = 0.0;
    std::optional<Snap> m_nearest;       // the best nearest point
    double m_nearestDistance = 0.0;
};
