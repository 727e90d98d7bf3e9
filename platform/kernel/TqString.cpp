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
