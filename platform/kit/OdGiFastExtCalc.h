#pragma once

#include "TqExport.h"

#include "OdGeExtents3d.h"
#include "OdGiDrawable.h"

class OdDbDatabase;

// The drawing context of a database for drawing without a view.
class TQ_EXPORT OdGiContextForDbDatabase
{
public:
    // bOwnsDatabase is the caller's note; the context never frees it.
    void setDatabase(OdDbDatabase* pDb, bool bOwnsDatabase = true);
    OdDbDatabase* database() const { return m_pDb; }

private:
    OdDbDatabase* m_pDb = nullptr;
};

// Draws drawables into nothing but a box: the box of everything drawn since
// it was made or reset. This kit's entities draw as their outline, whose
// box is the entity's own (ownGeomExtents); a drawable that is no entity
// draws nothing.
class TQ_EXPORT OdGiFastExtCalc
{
public:
    void setContext(const OdGiContextForDbDatabase* pContext) { m_pContext = pContext; }
    const OdGiContextForDbDatabase* context() const { return m_pContext; }

    void draw(const OdGiDrawable* pDrawable);
    void getExtents(OdGeExtents3d& extents) const { extents = m_extents; }
    void resetExtents() { m_extents = OdGeExtents3d(); }

private:
    const OdGiContextForDbDatabase* m_pContext = nullptr;
    OdGeExtents3d m_extents;
};
