#pragma once

#include <kit/OdString.h>

#include <QString>

#include <string>
#include <vector>

// The kernel's text: a kit string (wide, one code point per character) that
// also speaks Qt and the locale's 8-bit encoding.
class CTqString : public OdString
{
public:
    CTqString() = default;
    CTqString(const OdString& text) : OdString(text) {}
    CTqString(const OdChar* text) : OdString(text) {}
    CTqString(const OdChar* text, int length) : OdString(text, length) {}
    CTqString(const QString& text) : OdString(text) {}
    CTqString(const std::wstring& text) : OdString(text) {}

    static CTqString from_ansi_str(const char* text);   // locale 8-bit → wide
    const char* ansi_str() const;                        // wide → locale 8-bit; valid until the next change
    const OdChar* wide_strU() const { return c_str(); }
    QString toQString() const { return OdString::toQString(); }
    operator QString() const { return OdString::toQString(); }

    bool equalNoCase(const OdChar* other) const { return iCompare(other) == 0; }
    int compareNoCase(const OdChar* other) const { return iCompare(other); }

    std::vector<CTqString> SplitW(OdChar separator) const;   // empty parts kept

private:
    mutable std::string m_ansi;   // backing store of ansi_str()
};
