#pragma once

#include "TqExport.h"

#include "OdDbKeptGroups.h"
#include "OdDbVertex.h"
#include "OdTypes.h"

// A face of a polyface mesh (flag 128): the numbers (from 1) of its three or
// four corners among the mesh's vertices, 0 for none. A negative number
// marks the edge that starts at that corner as not drawn.
class TQ_EXPORT OdDbFaceRecord : public OdDbVertex
{
    ODRX_DECLARE_MEMBERS(OdDbFaceRecord);

public:
    OdInt16 index0() const { return m_index0; }
    void setIndex0(OdInt16 value);
    OdInt16 index1() const { return m_index1; }
    void setIndex1(OdInt16 value);
    OdInt16 index2() const { return m_index2; }
    void setIndex2(OdInt16 value);
    OdInt16 index3() const { return m_index3; }
    void setIndex3(OdInt16 value);
    // Corner number of corners 0 to 3 (from 1; 0 none); OdError(eInvalidIndex)
    // for another corner.
    OdInt16 getVertexAt(int index) const;
    void setVertexAt(int index, OdInt16 vertexNumber);
    bool isEdgeVisibleAt(int index) const;
    void makeEdgeInvisibleAt(int index);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdInt16 m_index0 = 0;
    OdInt16 m_index1 = 0;
    OdInt16 m_index2 = 0;
    OdInt16 m_index3 = 0;
    OdDbKeptGroups m_kept;     // groups of its subclass the kit has no member for
};

using OdDbFaceRecordPtr = OdSmartPtr<OdDbFaceRecord>;
