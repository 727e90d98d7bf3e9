#include "OdDbDxfTextFiler.h"

#include <charconv>
#include <cstdio>

OdDbDxfTextFiler::OdDbDxfTextFiler(OdDbDatabase* pDb, int precision)
    : OdDbDxfWriteFiler(pDb), m_nPrecision(precision)
{
}

void OdDbDxfTextFiler::putCode(int code)
{
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof(buffer), code);
    const std::size_t length = static_cast<std::size_t>(r.ptr - buffer);
    if (length < 3)
        m_out.append(3 - length, ' ');
    m_out.append(buffer, length);
    m_out.push_back('\n');
}

void OdDbDxfTextFiler::putText(int code, std::string_view text)
{
    putCode(code);
    // A line break inside a value would split the group.
    for (const char c : text)
        m_out.push_back(c == '\n' || c == '\r' ? ' ' : c);
    m_out.push_back('\n');
}

void OdDbDxfTextFiler::putDouble(int code, double value)
{
    putCode(code);
    char buffer[64];
    char* end;
    if (m_nPrecision >= 16 || m_nPrecision <= 0) {
        end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
    } else {
        end = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general,
                            m_nPrecision).ptr;
    }
    m_out.append(buffer, end);
    // A real keeps a decimal point, so readers that go by the text see a real.
    if (std::string_view(buffer, static_cast<std::size_t>(end - buffer)).find_first_of(".eEn") == std::string_view::npos)
        m_out.append(".0");
    m_out.push_back('\n');
}

void OdDbDxfTextFiler::putInt(int code, OdInt64 value)
{
    putCode(code);
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof(buffer), value);
    m_out.append(buffer, r.ptr);
    m_out.push_back('\n');
}

void OdDbDxfTextFiler::putBinary(int code, const OdUInt8* pData, std::size_t size)
{
    putCode(code);
    static const char hex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < size; ++i) {
        m_out.push_back(hex[pData[i] >> 4]);
        m_out.push_back(hex[pData[i] & 15]);
    }
    m_out.push_back('\n');
}
