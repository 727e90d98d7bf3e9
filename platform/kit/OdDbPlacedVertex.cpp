#include "OdDbPlacedVertex.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbTransform.h"

void OdDbPlacedVertex::setPosition(const OdGePoint3d& value)
{
    setField(m_position, value);
}

void OdDbPlacedVertex::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbVertex::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_position);
    m_kept.dwgOut(pFiler);
}

void OdDbPlacedVertex::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbVertex::dwgInFields(pFiler);
    m_position = pFiler->rdPoint3d();
    m_kept.dwgIn(pFiler);
}

void OdDbPlacedVertex::dxfOutPosition(OdDbDxfFiler* pFiler, const OdChar* subclass) const
{
    OdDbVertex::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(subclass);
    pFiler->wrPoint3d(10, m_position);
}

void OdDbPlacedVertex::dxfInPosition(OdDbDxfFiler* pFiler, const OdChar* subclass,
                                     const std::function<bool(int code)>& readGroup)
{
    OdDbVertex::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, subclass);
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler, &readGroup](int code) {
        if (code == 10)
            m_position = pFiler->rdPoint3d();
        else if (!readGroup(code))
            m_kept.read(pFiler, code);
    });
}

OdResult OdDbPlacedVertex::transformBy(const OdGeMatrix3d& xform)
{
    if (!OdDbTransform::kindOf(xform).affine)
        return eNotApplicable;
    assertWriteEnabled();
    m_position.transformBy(xform);
    notifyModified();
    return eOk;
}
