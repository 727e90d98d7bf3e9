#include "OdDbDxfBinaryFiler.h"

#include "OdDbDatabase.h"
#include "OdDbDxfGroups.h"
#include "OdDbHostAppServices.h"
#include "OdError.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

OdDbDxfBinaryFiler::OdDbDxfBinaryFiler(OdDbDatabase* pDb, OdStreamBuf* pStream)
    : OdDbDxfWriteFiler(pDb, pStream)
{
    m_out.append(std::string_view(OdDbDxfGroups::kBinarySentinel, sizeof(OdDbDxfGroups::kBinarySentinel)));
}

template <typename T>
void OdDbDxfBinaryFiler::putLittle(T value)
{
    // The platforms built for are little-endian.
    std::memcpy(m_out.room(sizeof(T)), &value, sizeof(T));
    m_out.commit(sizeof(T));
}

void OdDbDxfBinaryFiler::putCode(int code)
{
    putLittle(static_cast<OdInt16>(code));
}

void OdDbDxfBinaryFiler::putText(int code, std::string_view text)
{
    switch (OdDbDxfGroups::kindOf(code)) {
    case OdDbDxfGroups::kString:
        putCode(code);
        // A zero inside a value would end it early.
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t size = std::min(text.size() - at, OdDbDxfOutBuffer::kSize / 2);
            char* const p = m_out.room(size);
            std::memcpy(p, text.data() + at, size);
            char* const end = p + size;
            for (char* zero = p;
                 (zero = static_cast<char*>(std::memchr(zero, '\0', static_cast<std::size_t>(end - zero))));)
                *zero++ = ' ';
            m_out.commit(size);
            at += size;
        }
        m_out.push_back('\0');
        return;
    default:
        putRaw(code, text);
        return;
    }
}

void OdDbDxfBinaryFiler::putRaw(int code, std::string_view text)
{
    auto trimmed = text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '+'))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.remove_suffix(1);
    switch (OdDbDxfGroups::kindOf(code)) {
    case OdDbDxfGroups::kString:
        putText(code, text);
        return;
    case OdDbDxfGroups::kDouble: {
        double value = 0.0;
        const auto r = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
        if (r.ec != std::errc() || trimmed.empty()) {
            leaveOut(code, text);
            return;
        }
        putDouble(code, value);
        return;
    }
    case OdDbDxfGroups::kBinary: {
        std::vector<OdUInt8> bytes;
        for (std::size_t i = 0; i + 1 < trimmed.size(); i += 2) {
            unsigned int byte = 0;
            std::from_chars(trimmed.data() + i, trimmed.data() + i + 2, byte, 16);
            bytes.push_back(static_cast<OdUInt8>(byte));
        }
        putBinary(code, bytes.data(), bytes.size());
        return;
    }
    default: {
        OdInt64 value = 0;
        const auto r = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
        if (r.ec != std::errc()) {
            double real = 0.0;
            const auto rr = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), real);
            if (rr.ec != std::errc() || !(real > -9.2e18 && real < 9.2e18)) {
                leaveOut(code, text);
                return;
            }
            value = static_cast<OdInt64>(real);
        }
        putInt(code, value);
        return;
    }
    }
}

void OdDbDxfBinaryFiler::putDouble(int code, double value)
{
    if (OdDbDxfGroups::kindOf(code) != OdDbDxfGroups::kDouble) {
        putInt(code, static_cast<OdInt64>(value));
        return;
    }
    putCode(code);
    putLittle(value);
}

void OdDbDxfBinaryFiler::putInt(int code, OdInt64 value)
{
    switch (OdDbDxfGroups::kindOf(code)) {
    case OdDbDxfGroups::kInt16:
        putCode(code);
        putLittle(static_cast<OdInt16>(value));
        return;
    case OdDbDxfGroups::kInt32:
        putCode(code);
        putLittle(static_cast<OdInt32>(value));
        return;
    case OdDbDxfGroups::kInt64:
        putCode(code);
        putLittle(value);
        return;
    case OdDbDxfGroups::kBool:
        putCode(code);
        m_out.push_back(value != 0 ? 1 : 0);
        return;
    case OdDbDxfGroups::kDouble:
        putDouble(code, static_cast<double>(value));
        return;
    default: {
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof(buffer), value);
        putText(code, std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)));
        return;
    }
    }
}

void OdDbDxfBinaryFiler::putBinary(int code, const OdUInt8* pData, std::size_t size)
{
    // A chunk's length is one byte: longer data goes in chunks of 127
    // bytes, each a group of the same code, as files have them.
    const std::size_t most = size > 255 ? 127 : 255;
    std::size_t at = 0;
    do {
        const std::size_t chunk = std::min(most, size - at);
        putCode(code);
        m_out.push_back(static_cast<char>(chunk));
        if (chunk)
            m_out.append(std::string_view(reinterpret_cast<const char*>(pData + at), chunk));
        at += chunk;
    } while (at < size);
}

void OdDbDxfBinaryFiler::leaveOut(int code, std::string_view text)
{
    // A binary file holds a number group as its bytes; text that is no
    // number has no such form, and writing a made-up number would change
    // the drawing unseen.
    const OdString message = OdString(L"group ") + OdString::fromUtf8(std::to_string(code)) + L" \""
                             + OdString::fromUtf8(std::string(text.substr(0, 40)))
                             + L"\" holds no number: left out of the binary DXF file";
    if (OdDbDatabase* pDb = database(); pDb && pDb->appServices())
        pDb->appServices()->warning(message);
}
