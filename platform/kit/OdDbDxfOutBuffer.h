#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

class OdStreamBuf;

// The bytes of a DXF file on their way to its stream: collected in a block
// of fixed size and handed on each time it fills, so a file of any size is
// written through this much memory. Bytes that stay in place until the write
// ends (the text of the file read) can be handed over by address instead:
// pieces of them that lie back to back join into one, written without a copy.
// A stream that throws leaves the write where it failed; nothing is retried.
class OdDbDxfOutBuffer
{
public:
    static constexpr std::size_t kSize = 256 * 1024;

    explicit OdDbDxfOutBuffer(OdStreamBuf* pStream);

    // Space for count bytes (at most kSize) at the end; commit(count) keeps
    // the ones written there.
    char* room(std::size_t count)
    {
        if (m_pRun)
            endRun();
        if (kSize - m_nUsed < count)
            flush();
        return m_pData.get() + m_nUsed;
    }
    void commit(std::size_t count) { m_nUsed += count; }

    void push_back(char c) { *room(1) = c; ++m_nUsed; }
    void append(std::string_view bytes);
    // Bytes that stay where they are until flush() returns.
    void appendInPlace(std::string_view bytes);
    // Hands everything collected to the stream.
    void flush();

private:
    void endRun();
    void put(const char* pBytes, std::size_t count);

    OdStreamBuf* m_pStream;
    std::unique_ptr<char[]> m_pData;
    std::size_t m_nUsed = 0;
    // The bytes handed over in place and not yet written.
    const char* m_pRun = nullptr;
    std::size_t m_nRun = 0;
};
