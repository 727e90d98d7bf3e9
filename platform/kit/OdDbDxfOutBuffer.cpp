#include "OdDbDxfOutBuffer.h"

#include "OdStreamBuf.h"

#include <algorithm>
#include <cstring>

OdDbDxfOutBuffer::OdDbDxfOutBuffer(OdStreamBuf* pStream)
    : m_pStream(pStream), m_pData(new char[kSize])
{
}

void OdDbDxfOutBuffer::append(std::string_view bytes)
{
    if (m_pRun)
        endRun();
    if (bytes.size() <= kSize - m_nUsed) {
        std::memcpy(m_pData.get() + m_nUsed, bytes.data(), bytes.size());
        m_nUsed += bytes.size();
        return;
    }
    flush();
    if (bytes.size() < kSize) {
        std::memcpy(m_pData.get(), bytes.data(), bytes.size());
        m_nUsed = bytes.size();
        return;
    }
    put(bytes.data(), bytes.size());
}

void OdDbDxfOutBuffer::appendInPlace(std::string_view bytes)
{
    if (m_pRun && m_pRun + m_nRun == bytes.data()) {
        m_nRun += bytes.size();
        return;
    }
    if (m_pRun)
        endRun();
    m_pRun = bytes.data();
    m_nRun = bytes.size();
}

void OdDbDxfOutBuffer::endRun()
{
    const char* pRun = m_pRun;
    m_pRun = nullptr;
    if (m_nRun > kSize - m_nUsed) {
        const std::size_t used = m_nUsed;
        m_nUsed = 0;
        put(m_pData.get(), used);
        if (m_nRun >= kSize) {
            put(pRun, m_nRun);
            return;
        }
    }
    // A short run is cheaper copied than written on its own.
    std::memcpy(m_pData.get() + m_nUsed, pRun, m_nRun);
    m_nUsed += m_nRun;
}

void OdDbDxfOutBuffer::flush()
{
    if (m_pRun)
        endRun();
    const std::size_t used = m_nUsed;
    m_nUsed = 0;
    put(m_pData.get(), used);
}

void OdDbDxfOutBuffer::put(const char* pBytes, std::size_t count)
{
    // A stream takes at most 4 GB at a time.
    for (std::size_t at = 0; at < count;) {
        const std::size_t chunk = std::min<std::size_t>(count - at, std::size_t(1) << 30);
        m_pStream->putBytes(pBytes + at, static_cast<OdUInt32>(chunk));
        at += chunk;
    }
}
