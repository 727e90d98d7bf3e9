#pragma once

#include "OdTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class OdRxClass;
struct OdDbDxfSource;

// The entities of a drawing read from DXF that the database builds from
// their groups only when first asked for: what it needs to build one,
// under the number its handle holds in the database's map. Most entities
// of a large drawing are never opened between an open and a save, which
// writes them back as read; kept this way one costs 8 bytes instead of a
// whole object. The classes and owners are few, so each is kept once.
class OdDbPendingObjects
{
public:
    struct Object
    {
        OdRxClass* pClass;
        OdUInt64 ownerHandle;
        // The object's groups in the file (OdDbDxfSource), the end one past
        // the last.
        std::uint32_t begin;
        std::uint32_t end;
    };

    // The number of the object described, whose groups are in pSource;
    // none when it cannot be noted this way (its groups do not end where
    // the next object's begin, or there are too many owners).
    std::optional<std::uint32_t> add(const Object& object,
                                      const std::shared_ptr<const OdDbDxfSource>& pSource);
    Object at(std::uint32_t number) const;
    // The class alone, without looking for where the groups end.
    OdRxClass* classOf(std::uint32_t number) const
    {
        return m_classes[m_objects[number].ownerAndClass & kClassMask];
    }
    const OdDbDxfSource& source() const { return *m_pSource; }
    // One fewer pending: once none is, the notes go.
    void built();
    std::size_t count() const { return m_nPending; }

private:
    static constexpr unsigned kClassBits = 8;
    static constexpr std::uint32_t kClassMask = (1u << kClassBits) - 1;

    // The end of the object whose groups begin at begin: the next 0 group.
    std::uint32_t endOf(std::uint32_t begin) const;

    struct Packed
    {
        std::uint32_t begin;
        std::uint32_t ownerAndClass;    // owner in m_owners, shifted; class in m_classes
    };
    static_assert(sizeof(Packed) == 8, "a pending object costs 8 bytes");

    std::vector<Packed> m_objects;
    std::vector<OdRxClass*> m_classes;
    std::vector<OdUInt64> m_owners;
    std::shared_ptr<const OdDbDxfSource> m_pSource;
    std::size_t m_nPending = 0;
};
