#include "OdDbDxfBuffer.h"

OdDbDxfBuffer::OdDbDxfBuffer(std::size_t size)
    // Default-initialised: no zero fill of memory the file overwrites.
    : m_pRaw(new char[size > 0 ? size : 1]), m_nSize(size)
{
}

OdDbDxfBuffer::OdDbDxfBuffer(std::string bytes) : m_string(std::move(bytes)), m_nSize(m_string.size())
{
}
