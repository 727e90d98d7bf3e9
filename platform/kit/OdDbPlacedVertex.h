#pragma once

#include "TqExport.h"

#include "OdDbKeptGroups.h"
#include "OdDbVertex.h"
#include "OdGePoint3d.h"

#include <functional>

// A vertex that stands at a position: every kind but the face record of a
// polyface mesh. The position is filed after the vertex's own fields and
// opens the kind's subclass of groups. Not a run-time class of its own: the
// kinds keep OdDbVertex as their parent.
class TQ_EXPORT OdDbPlacedVertex : public OdDbVertex
{
public:
    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& value);

    // The position where the matrix takes it, as a world point (the
    // vertices of 3D polylines and meshes): any affine map. A 2D vertex
    // stands in its polyline's plane and maps with it.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;

protected:
    // The vertex part, then the kind's subclass marker and the position
    // (10); the kind writes the rest of its subclass after.
    void dxfOutPosition(OdDbDxfFiler* pFiler, const OdChar* subclass) const;
    // Reads them back: the position here, every other group of the kind's
    // subclass through readGroup(code), which tells whether the kind took
    // it; the groups it did not take are kept and written after the kind's
    // own (dxfOutPosition's caller calls dxfOutKept last).
    void dxfInPosition(OdDbDxfFiler* pFiler, const OdChar* subclass,
                       const std::function<bool(int code)>& readGroup);
    void dxfOutKept(OdDbDxfFiler* pFiler) const { m_kept.write(pFiler); }
    // For a kind that changes the position as a part of a change of its own.
    OdGePoint3d& positionField() { return m_position; }

private:
    OdGePoint3d m_position;
    OdDbKeptGroups m_kept;
};
