#include "OdGiFastExtCalc.h"

#include "OdDbEntity.h"

void OdGiContextForDbDatabase::setDatabase(OdDbDatabase* pDb, bool /*bOwnsDatabase*/)
{
    m_pDb = pDb;
}

void OdGiFastExtCalc::draw(const OdGiDrawable* pDrawable)
{
    const auto* pEntity = dynamic_cast<const OdDbEntity*>(pDrawable);
    if (!pEntity)
        return;
    OdGeExtents3d box;
    if (pEntity->ownGeomExtents(box) == eOk)
        m_extents.addExt(box);
}
