#include "OdDbDxfBuffer.h"

#include "OdLargeAllocation.h"

OdDbDxfBuffer::OdDbDxfBuffer(std::size_t size)
    // Not filled: the file's bytes are the first written to it.
    : m_pRaw(static_cast<char*>(OdLargeAllocation::allocate(size > 0 ? size : 1)), Release{size > 0 ? size : 1}),
      m_nSize(size)
{
}

OdDbDxfBuffer::OdDbDxfBuffer(std::string bytes) : m_string(std::move(bytes)), m_nSize(m_string.size())
{
}

void OdDbDxfBuffer::Release::operator()(char* pBytes) const
{
    OdLargeAllocation::release(pBytes, size);
}
