#pragma once

#include <kit/TqExport.h>

#include <kit/OdGeExtents3d.h>
#include <kit/OdTypes.h>

// What the kernel keeps about one database object between requests: a
// state word (bit kValid: the context may be read) and two boxes, slot 1
// and slot 2, each marked in the flags word once it holds a box. Which
// slot holds what is up to the code that fills it. The object manager owns
// every context; callers hold them only for one request.
class TQ_EXPORT CTqObjectContext
{
public:
    enum State : OdUInt32
    {
        kValid = 1,
    };
    enum Slot : OdUInt32
    {
        kSlot1 = 1,
        kSlot2 = 2,
    };

    struct Data
    {
        OdGeExtents3d slot1;
        OdGeExtents3d slot2;
        OdUInt32 flags = 0;
    };

    virtual ~CTqObjectContext();

    OdUInt32 state() const { return m_state; }
    void setState(OdUInt32 state) { m_state = state; }
    Data& data() { return m_data; }
    const Data& data() const { return m_data; }

    // The box in a slot (kSlot1 or kSlot2) when the context is valid and
    // the slot holds one; null otherwise.
    const OdGeExtents3d* box(Slot slot) const;
    // Fills the slot and makes the context valid.
    void setBox(Slot slot, const OdGeExtents3d& box);

private:
    OdUInt32 m_state = 0;
    Data m_data;
};

// One context class per kind of curve the kernel measures, so that an
// object's context is never read as another kind's.
class TQ_EXPORT CTqArcCtx : public CTqObjectContext
{
};
class TQ_EXPORT CTqCircleCtx : public CTqObjectContext
{
};
class TQ_EXPORT CTqEllipseCtx : public CTqObjectContext
{
};
class TQ_EXPORT CTqPolylineCtx : public CTqObjectContext
{
};
class TQ_EXPORT CTqSplineCtx : public CTqObjectContext
{
};
