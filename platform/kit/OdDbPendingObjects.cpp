#include "OdDbPendingObjects.h"

#include "OdDbDxfSource.h"

#include <algorithm>

namespace {

// The place of value in values, added at the end when missing and limit
// allows; none otherwise. The last one is looked at first: entities come
// block by block.
template <typename T>
std::optional<std::uint32_t> placeOf(std::vector<T>& values, const T& value, std::size_t limit)
{
    if (!values.empty() && values.back() == value)
        return static_cast<std::uint32_t>(values.size() - 1);
    const auto found = std::find(values.begin(), values.end(), value);
    if (found != values.end())
        return static_cast<std::uint32_t>(found - values.begin());
    if (values.size() >= limit)
        return std::nullopt;
    values.push_back(value);
    return static_cast<std::uint32_t>(values.size() - 1);
}

} // namespace

std::optional<std::uint32_t> OdDbPendingObjects::add(const Object& object,
                                                     const std::shared_ptr<const OdDbDxfSource>& pSource)
{
    if (m_pSource && m_pSource != pSource)
        return std::nullopt;
    m_pSource = pSource;
    if (object.begin >= object.end || endOf(object.begin) != object.end)
        return std::nullopt;
    const std::optional<std::uint32_t> owner = placeOf(m_owners, object.ownerHandle, std::size_t(1) << (32 - kClassBits));
    if (!owner)
        return std::nullopt;
    const std::optional<std::uint32_t> klass = placeOf(m_classes, object.pClass, std::size_t(kClassMask) + 1);
    if (!klass)
        return std::nullopt;
    // Room for every object of the file at once: growing would hold the
    // old notes and the new together.
    if (m_objects.empty())
        m_objects.reserve(pSource->groups.zeroGroups());
    m_objects.push_back(Packed{object.begin, (*owner << kClassBits) | *klass});
    ++m_nPending;
    return static_cast<std::uint32_t>(m_objects.size() - 1);
}

std::uint32_t OdDbPendingObjects::endOf(std::uint32_t begin) const
{
    const OdDbDxfGroups& groups = m_pSource->groups;
    std::size_t i = std::size_t(begin) + 1;
    while (i < groups.size() && groups.code(i) != 0)
        ++i;
    return static_cast<std::uint32_t>(i);
}

OdDbPendingObjects::Object OdDbPendingObjects::at(std::uint32_t number) const
{
    const Packed& packed = m_objects[number];
    return Object{m_classes[packed.ownerAndClass & kClassMask], m_owners[packed.ownerAndClass >> kClassBits],
                  packed.begin, endOf(packed.begin)};
}

void OdDbPendingObjects::built()
{
    if (--m_nPending > 0)
        return;
    m_objects = {};
    m_classes = {};
    m_owners = {};
    m_pSource.reset();
}
