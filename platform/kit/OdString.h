#pragma once

#include "TqExport.h"

#include "OdCodePageId.h"
#include "OdTypes.h"

#include <cstdarg>
#include <functional>
#include <string>
#include <utility>

class QString;

// The kit's text: wide characters (one code point each), value semantics.
// Comparisons are by code point; the i-forms fold case by Unicode's simple
// case mapping.
class TQ_EXPORT OdString
{
public:
    OdString() = default;
    OdString(const OdChar* text);                 // null reads as empty
    OdString(const OdChar* text, int length);
    OdString(OdChar character, int count);
    OdString(std::wstring text) : m_text(std::move(text)) {}
    OdString(const char* text, OdCodePageId codePage);   // 8-bit text in a code page
    explicit OdString(const QString& text);

    static OdString fromUtf8(const char* text);
    static OdString fromUtf8(const std::string& text) { return fromUtf8(text.c_str()); }
    std::string toUtf8() const;
    // The text in UTF-8 after what out holds; a value that is no character
    // (half of a UTF-16 pair, past U+10FFFF) becomes U+FFFD.
    void appendUtf8(std::string& out) const;
    std::string toCodePage(OdCodePageId codePage) const; // unmappable characters become '?'
    QString toQString() const;
    const std::wstring& toStdWString() const { return m_text; }

    const OdChar* c_str() const { return m_text.c_str(); }
    operator const OdChar*() const { return m_text.c_str(); }
    int getLength() const { return static_cast<int>(m_text.size()); }
    bool isEmpty() const { return m_text.empty(); }
    OdString& empty() { m_text.clear(); return *this; }
    OdChar getAt(int index) const;                 // 0 outside the text
    void setAt(int index, OdChar character);       // ignored outside the text

    int compare(const OdChar* other) const;        // <0, 0, >0 by code point
    int iCompare(const OdChar* other) const;       // the same with case folded
    int collate(const OdChar* other) const;        // by the user's locale

    OdString& makeUpper();
    OdString& makeLower();
    OdString left(int count) const;
    OdString right(int count) const;
    OdString mid(int start, int count = -1) const;
    OdString spanIncluding(const OdChar* set) const;
    OdString spanExcluding(const OdChar* set) const;

    int find(OdChar character, int start = 0) const;       // -1 when absent
    int find(const OdChar* text, int start = 0) const;
    int reverseFind(OdChar character) const;
    int findOneOf(const OdChar* set) const;

    OdString& trimLeft();                          // white space
    OdString& trimRight();
    OdString& trimLeft(const OdChar* set);
    OdString& trimRight(const OdChar* set);
    int replace(OdChar before, OdChar after);      // returns the number replaced
    int replace(const OdChar* before, const OdChar* after);
    int remove(OdChar character);
    int insert(int index, const OdChar* text);     // returns the new length
    int deleteChars(int index, int count = 1);

    // printf-style formatting with the C library's wide rules: %ls for a wide
    // string, %s for an 8-bit one.
    OdString& format(const OdChar* pattern, ...);
    OdString& formatV(const OdChar* pattern, va_list args);

    OdString& operator+=(const OdString& other) { m_text += other.m_text; return *this; }
    OdString& operator+=(const OdChar* other);
    OdString& operator+=(OdChar character) { m_text += character; return *this; }

    friend OdString operator+(const OdString& a, const OdString& b) { return OdString(a.m_text + b.m_text); }
    friend OdString operator+(const OdString& a, const OdChar* b) { OdString r(a); r += b; return r; }
    friend OdString operator+(const OdChar* a, const OdString& b) { OdString r(a); r += b; return r; }
    friend OdString operator+(const OdString& a, OdChar b) { OdString r(a); r += b; return r; }

    friend bool operator==(const OdString& a, const OdString& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const OdString& a, const OdString& b) { return a.m_text != b.m_text; }
    friend bool operator<(const OdString& a, const OdString& b) { return a.m_text < b.m_text; }
    friend bool operator>(const OdString& a, const OdString& b) { return a.m_text > b.m_text; }
    friend bool operator==(const OdString& a, const OdChar* b) { return a.compare(b) == 0; }
    friend bool operator!=(const OdString& a, const OdChar* b) { return a.compare(b) != 0; }

    static const OdString kEmpty;

private:
    std::wstring m_text;
};

template <>
struct std::hash<OdString>
{
    std::size_t operator()(const OdString& text) const noexcept
    {
        return std::hash<std::wstring>()(text.toStdWString());
    }
};
