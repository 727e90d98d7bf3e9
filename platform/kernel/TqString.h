#pragma once

#include <kit/TqExport.h>

#include <kit/OdString.h>

#include <QString>

#include <cstdarg>
#include <string>
#include <vector>

// The kernel's text: a kit string (wide, one code point per character) that
// also speaks Qt and the locale's 8-bit encoding. The cutting and trimming
// members return CTqString so that chains stay in the kernel's type.
class TQ_EXPORT CTqString : public OdString
{
public:
    CTqString() = default;
    CTqString(const OdString& text) : OdString(text) {}
    CTqString(const OdChar* text) : OdString(text) {}
    CTqString(const OdChar* text, int length) : OdString(text, length) {}
    CTqString(const QString& text) : OdString(text) {}
    CTqString(const std::wstring& text) : OdString(text) {}

    static CTqString from_ansi_str(const char* text);   // locale 8-bit → wide
    const char* ansi_str() const;   // wide → locale 8-bit; valid until the next change
    const OdChar* wide_strU() const { return c_str(); }
    QString toQString() const { return OdString::toQString(); }
    operator QString() const { return OdString::toQString(); }

    bool equalNoCase(const OdChar* other) const { return iCompare(other) == 0; }
    int compareNoCase(const OdChar* other) const { return iCompare(other); }
    // compare (by code point) and find are the kit string's.

    CTqString& makeUpper() { OdString::makeUpper(); return *this; }
    CTqString& makeLower() { OdString::makeLower(); return *this; }
    CTqString left(int count) const { return OdString::left(count); }
    CTqString right(int count) const { return OdString::right(count); }
    CTqString mid(int start, int count = -1) const { return OdString::mid(start, count); }

    CTqString& trimLeft() { OdString::trimLeft(); return *this; }          // white space
    CTqString& trimLeft(const OdChar* set) { OdString::trimLeft(set); return *this; }
    CTqString& trimRight() { OdString::trimRight(); return *this; }        // white space
    CTqString& trimRight(const OdChar* set) { OdString::trimRight(set); return *this; }
    CTqString& trimRight(const char* set);           // an 8-bit set, decoded in the locale
    CTqString& trimRightW() { return trimRight(); }
    CTqString& trimRightW(const OdChar* set) { return trimRight(set); }

    std::vector<CTqString> SplitW(OdChar separator) const;   // empty parts kept
    std::vector<CTqString> SplitA(char separator) const;     // the same with an 8-bit separator

    // printf-style with the C library's wide rules (%ls wide, %s 8-bit text).
    CTqString& format(const OdChar* pattern, ...);
    CTqString& vformat(const OdChar* pattern, va_list args);

    // The text with &, <, >, " and ' as character references, safe inside
    // rich text and attribute values.
    CTqString EncodeHTML() const;

private:
    mutable std::string m_ansi;   // backing store of ansi_str()
};
