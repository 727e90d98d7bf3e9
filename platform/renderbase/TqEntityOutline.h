#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdGeExtents2d.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdGeVector2d.h>
#include <kit/OdString.h>

#include <vector>

class OdDbEntity;

// An entity as the plan view draws it: strokes in drawing coordinates (x
// and y; z is dropped), curves broken into chords. A block reference
// expands into its block's entities, recursively, and each leaf keeps the
// chain of references that places it. The outline is a snapshot: it does
// not follow later changes of the entity.
class TQ_EXPORT CTqEntityOutline
{
public:
    // One stroke. A single point is a point entity. A filled stroke is
    // closed, and its whole area is the entity (a text's box, a wide
    // polyline's segment, a solid); the view fills it unless it is a text
    // box, whose text run draws the text instead.
    struct Polyline
    {
        std::vector<OdGePoint2d> points;
        bool bClosed = false;
        bool bFilled = false;
        // The box a text run is drawn into: picked as an area, not painted.
        bool bTextBox = false;
        // Drawn continuous whatever the entity's linetype: the lines of a
        // hatch pattern carry their own dashes already.
        bool bOwnDashes = false;
    };

    // An area filled by the even-odd rule over all its loops (a hatch with
    // islands), each loop closed.
    struct Area
    {
        std::vector<std::vector<OdGePoint2d>> loops;
    };

    // One line of text, in drawing units: the string fills the box from
    // origin along advance (the whole base line) and up (from the base line
    // to the top of the capitals, slanted by the text's oblique angle).
    struct TextRun
    {
        OdString text;
        OdGePoint2d origin;
        OdGeVector2d advance;
        OdGeVector2d up;
    };

    // One entity that is no block reference, where it is drawn.
    struct Leaf
    {
        // The block references from the outermost in, then the entity; the
        // entity alone when it lies directly in the outlined space.
        std::vector<OdDbObjectId> path;
        // From the entity's own coordinates (its block's) to the drawing's.
        OdGeMatrix3d transform;
        std::vector<Polyline> polylines;
        std::vector<Area> areas;
        std::vector<TextRun> texts;
    };

    // How far a chord may stray from its arc, in drawing units, unless the
    // caller asks for a finer or coarser outline.
    static constexpr double kDefaultChordError = 1e-3;

    CTqEntityOutline() = default;
    // The outline of pEntity (null: empty). Kinds of entity this library
    // cannot draw yet give a leaf without strokes, so they still count as
    // entities but are never hit.
    explicit CTqEntityOutline(const OdDbEntity* pEntity,
                              double chordError = kDefaultChordError);
    // The outline of the entity id names; empty when it names none.
    static CTqEntityOutline FromId(const OdDbObjectId& id,
                                   double chordError = kDefaultChordError);

    // The outlined entity (the first of every leaf's path).
    OdDbObjectId EntityId() const { return m_entityId; }
    const std::vector<Leaf>& Leaves() const { return m_leaves; }
    // No stroke, area or text at all.
    bool IsEmpty() const;
    // The box around every stroke, area and text run; invalid when empty.
    OdGeExtents2d Extents() const;

private:
    OdDbObjectId m_entityId;
    std::vector<Leaf> m_leaves;
};
