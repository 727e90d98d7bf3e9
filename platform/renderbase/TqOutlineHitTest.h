#pragma once

#include <kit/TqExport.h>

#include "TqEntityOutline.h"

#include <kit/OdGePoint2d.h>

#include <vector>

// One geometric selection test in the plan of the drawing: a pick with a
// radius, a window or crossing area (a rectangle or a polygon), or a fence,
// applied to entity outlines. A window takes what lies wholly inside; a
// crossing also what crosses its edges; a fence what it crosses; a pick
// what lies within the radius, or what is filled under it.
class TQ_EXPORT CTqOutlineHitTest
{
public:
    enum Kind
    {
        kPick,
        kWindow,
        kCrossing,
        kFence,
    };

    static CTqOutlineHitTest Pick(const OdGePoint2d& point, double radius);
    // The rectangle of two opposite corners, in any order.
    static CTqOutlineHitTest Rectangle(Kind kind, const OdGePoint2d& first,
                                       const OdGePoint2d& second);
    // A closed polygon (the last point joins the first); fewer than three
    // points enclose nothing.
    static CTqOutlineHitTest Polygon(Kind kind, const std::vector<OdGePoint2d>& points);
    // An open polyline; fewer than two points cross nothing.
    static CTqOutlineHitTest Fence(const std::vector<OdGePoint2d>& points);

    Kind GetKind() const { return m_kind; }

    // The leaf's strokes or filled areas meet the test (a window: all lie
    // inside). A leaf without strokes or areas never does.
    bool HitsLeaf(const CTqEntityOutline::Leaf& leaf) const;
    // The entity as a whole: for a window every leaf with strokes lies
    // inside, otherwise some leaf is hit.
    bool Hits(const CTqEntityOutline& outline) const;
    // The indices of the leaves hit, in drawing order.
    std::vector<int> LeavesHit(const CTqEntityOutline& outline) const;
    // How far the point lies from the nearest stroke or area edge of the
    // leaf (0 inside a filled one); negative for a leaf without either.
    static double Distance(const CTqEntityOutline::Leaf& leaf, const OdGePoint2d& point);

private:
    CTqOutlineHitTest(Kind kind, std::vector<OdGePoint2d> points, double radius);

    // A closed (bClosed) or open chain of points; a filled one is an area.
    bool IsInside(const std::vector<OdGePoint2d>& points, bool bClosed) const;
    bool Crosses(const std::vector<OdGePoint2d>& points, bool bClosed, bool bFilled) const;

    Kind m_kind;
    std::vector<OdGePoint2d> m_points;   // the pick point, the area or the fence
    double m_radius = 0.0;
};
