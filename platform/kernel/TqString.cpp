#include "TqString.h"

CTqString CTqString::from_ansi_str(const char* text)
{
    return CTqString(OdString(text, CP_UNDEFINED));
}

const char* CTqString::ansi_str() const
{
    m_ansi = toCodePage(CP_UNDEFINED);
    return m_ansi.c_str();
}

CTqString& CTqString::trimRight(const char* set)
{
    const CTqString wideSet = from_ansi_str(set);
    OdString::trimRight(wideSet.c_str());
    return *this;
}

std::vector<CTqString> CTqString::SplitW(OdChar separator) const
{
    std::vector<CTqString> parts;
    int start = 0;
    for (int at = find(separator); at >= 0; at = find(separator, start)) {
        parts.push_back(mid(start, at - start));
        start = at + 1;
    }
    parts.push_back(mid(start));
    return parts;
}

std::vector<CTqString> CTqString::SplitA(char separator) const
{
    // A byte above 0x7f means a character of the locale's 8-bit encoding;
    // where that encoding is multi-byte such a byte alone is no character,
    // and it is taken as its Latin-1 value.
    const char text[2] = {separator, '\0'};
    const CTqString wide = from_ansi_str(text);
    const bool bDecoded = wide.getLength() == 1 && wide.getAt(0) != 0xfffd;
    return SplitW(bDecoded ? wide.getAt(0)
                           : static_cast<OdChar>(static_cast<unsigned char>(separator)));
}

CTqString& CTqString::format(const OdChar* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    vformat(pattern, args);
    va_end(args);
    return *this;
}

CTqString& CTqString::vformat(const OdChar* pattern, va_list args)
{
    OdString::formatV(pattern, args);
    return *this;
}

CTqString CTqString::EncodeHTML() const
{
    std::wstring encoded;
    encoded.reserve(static_cast<std::size_t>(getLength()));
    for (const OdChar c : toStdWString()) {
        switch (c) {
        case L'&': encoded += L"&amp;"; break;
        case L'<': encoded += L"&lt;"; break;
        case L'>': encoded += L"&gt;"; break;
        case L'"': encoded += L"&quot;"; break;
        case L'\'': encoded += L"&#39;"; break;
        default: encoded += c; break;
        }
    }
    return CTqString(encoded);
}
