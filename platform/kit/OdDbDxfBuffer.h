#pragma once

#include "TqExport.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The bytes of a DXF file held for as long as the drawing read from it
// keeps spans of them. Made for a file of known size, the memory is not
// filled first: the file's own bytes are the first written to it, so a
// page is touched once, by the read.
class TQ_EXPORT OdDbDxfBuffer
{
public:
    OdDbDxfBuffer() = default;
    // size bytes, left as the allocator gives them for the caller to fill.
    explicit OdDbDxfBuffer(std::size_t size);
    // Bytes already in memory, taken over without a copy.
    explicit OdDbDxfBuffer(std::string bytes);

    char* data() { return m_pRaw ? m_pRaw.get() : m_string.data(); }
    const char* data() const { return m_pRaw ? m_pRaw.get() : m_string.data(); }
    std::size_t size() const { return m_nSize; }
    std::string_view view() const { return std::string_view(data(), m_nSize); }

private:
    struct Release
    {
        std::size_t size;
        void operator()(char* pBytes) const;
    };

    std::unique_ptr<char, Release> m_pRaw{nullptr, Release{0}};
    std::string m_string;
    std::size_t m_nSize = 0;
};
