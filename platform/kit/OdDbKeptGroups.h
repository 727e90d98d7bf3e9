#pragma once

#include "TqExport.h"

#include "OdBinaryData.h"
#include "OdDbObjectId.h"
#include "OdGePoint3d.h"
#include "OdString.h"
#include "OdTypes.h"

#include <memory>
#include <vector>

class OdDbDwgFiler;
class OdDbDxfFiler;

// The groups of a modelled object's own subclass that the object has no
// member for, in the order read, each in the kind its code holds. They
// are written back after the modelled ones, so an object changed after it
// was read still carries what another program put there. A point whose
// file gave only x and y comes back with a z of 0; angles (50 to 58) are
// held in radians, as the filers give them. Most objects keep nothing, so
// the empty set is one null pointer.
class TQ_EXPORT OdDbKeptGroups
{
public:
    OdDbKeptGroups() = default;
    OdDbKeptGroups(const OdDbKeptGroups& other);
    OdDbKeptGroups& operator=(const OdDbKeptGroups& other);
    OdDbKeptGroups(OdDbKeptGroups&&) noexcept = default;
    OdDbKeptGroups& operator=(OdDbKeptGroups&&) noexcept = default;
    ~OdDbKeptGroups();

    // Takes the value of the group the filer stands on.
    void read(OdDbDxfFiler* pFiler, int code);
    // An embedded object (from its marker, group 101, to the end of the
    // subclass) reuses the codes of the object's own groups with meanings
    // of its own: from the marker on, every group is kept as read. True
    // when the group the filer stands on was kept so.
    bool keepsEmbedded(OdDbDxfFiler* pFiler, int code);
    void write(OdDbDxfFiler* pFiler) const;
    // Through the undo and copy filer, after the object's own fields.
    void dwgOut(OdDbDwgFiler* pFiler) const;
    void dwgIn(OdDbDwgFiler* pFiler);

    bool isEmpty() const { return !m_pState || m_pState->items.empty(); }

    // The values of the integer groups with code, in order.
    std::vector<OdInt64> integers(int code) const;
    // Appends a group as a file would have it next, for an object that
    // makes the groups itself; code must hold an integer, or a double.
    void appendInteger(int code, OdInt64 value);
    void appendDouble(int code, double value);
    void clear() { m_pState.reset(); }

private:
    enum class Kind : OdInt16
    {
        kString,
        kDouble,
        kPoint,
        kInteger,
        kBool,
        kBinary,
        kId,
    };
    struct Item
    {
        int code = 0;
        Kind kind = Kind::kString;
        OdString text;
        OdGePoint3d point;      // a double in x
        OdInt64 number = 0;
        OdBinaryData bytes;
        OdDbObjectId id;
    };

    struct State
    {
        std::vector<Item> items;
        bool bInEmbedded = false;       // past a 101 marker while reading
    };
    State& state();

    std::unique_ptr<State> m_pState;    // null: nothing kept
};
