#include "OdString.h"

#include "OdCharMapper.h"

#include <QChar>
#include <QString>
#include <QTextCodec>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <vector>

const OdString OdString::kEmpty;

namespace {

// An unknown identifier reads as the user's locale, the kit's fallback for
// text of no declared code page.
QTextCodec* codecFor(OdCodePageId codePage)
{
    if (QTextCodec* codec = OdCharMapper::textCodec(codePage))
        return codec;
    return QTextCodec::codecForLocale();
}

OdChar upper(OdChar c) { return static_cast<OdChar>(QChar::toUpper(static_cast<uint>(c))); }
OdChar lower(OdChar c) { return static_cast<OdChar>(QChar::toLower(static_cast<uint>(c))); }
OdChar folded(OdChar c) { return static_cast<OdChar>(QChar::toCaseFolded(static_cast<uint>(c))); }

bool inSet(OdChar c, const OdChar* set)
{
    return set && std::wcschr(set, c) != nullptr && c != 0;
}

} // namespace

OdString::OdString(const OdChar* text)
{
    if (text)
        m_text = text;
}

OdString::OdString(const OdChar* text, int length)
{
    if (text && length > 0)
        m_text.assign(text, static_cast<std::size_t>(length));
}

OdString::OdString(OdChar character, int count)
{
    if (count > 0)
        m_text.assign(static_cast<std::size_t>(count), character);
}

OdString::OdString(const char* text, OdCodePageId codePage)
{
    if (text && *text)
        m_text = codecFor(codePage)->toUnicode(text).toStdWString();
}

// Texts are nearly always of the basic plane, where a UTF-16 unit and a
// UTF-32 one are the same number: copied unit by unit they convert at a
// fraction of what the general conversion (surrogate pairs) costs, and
// settings and names are converted at every turn.
OdString::OdString(const QString& text)
{
    const int length = text.size();
    m_text.resize(static_cast<std::size_t>(length));
    const QChar* pSource = text.constData();
    for (int i = 0; i < length; ++i) {
        if (pSource[i].isSurrogate()) {
            m_text = text.toStdWString();
            break;
        }
        m_text[static_cast<std::size_t>(i)] = static_cast<wchar_t>(pSource[i].unicode());
    }
}

OdString OdString::fromUtf8(const char* text)
{
    // Most text is plain ASCII, which needs no decoder.
    const char* p = text;
    while (*p && static_cast<unsigned char>(*p) < 0x80)
        ++p;
    if (!*p) {
        OdString ascii;
        ascii.m_text.assign(text, p);
        return ascii;
    }
    return OdString(QString::fromUtf8(text));
}

std::string OdString::toUtf8() const
{
    std::string out;
    appendUtf8(out);
    return out;
}

void OdString::appendUtf8(std::string& out) const
{
    out.reserve(out.size() + m_text.size());
    for (auto at = m_text.begin(); at != m_text.end(); ++at) {
        std::uint32_t c = static_cast<std::uint32_t>(*at);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
        char bytes[4];
        std::size_t count;
        if (c < 0x800) {
            bytes[0] = static_cast<char>(0xC0 | (c >> 6));
            count = 2;
        } else if (c < 0x10000) {
            bytes[0] = static_cast<char>(0xE0 | (c >> 12));
            bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            count = 3;
        } else {
            bytes[0] = static_cast<char>(0xF0 | (c >> 18));
            bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            count = 4;
        }
        bytes[count - 1] = static_cast<char>(0x80 | (c & 0x3F));
        out.append(bytes, count);
    }
}

std::string OdString::toCodePage(OdCodePageId codePage) const
{
    return codecFor(codePage)->fromUnicode(toQString()).toStdString();
}

QString OdString::toQString() const
{
    QString text(static_cast<int>(m_text.size()), Qt::Uninitialized);
    QChar* pTarget = text.data();
    for (const wchar_t c : m_text) {
        if (c < 0 || c > 0xFFFF)
            return QString::fromStdWString(m_text);
        *pTarget++ = QChar(static_cast<ushort>(c));
    }
    return text;
}

OdChar OdString::getAt(int index) const
{
    return index >= 0 && index < getLength() ? m_text[static_cast<std::size_t>(index)] : 0;
}

void OdString::setAt(int index, OdChar character)
{
    if (index >= 0 && index < getLength())
        m_text[static_cast<std::size_t>(index)] = character;
}

int OdString::compare(const OdChar* other) const
{
    return m_text.compare(other ? other : L"");
}

int OdString::iCompare(const OdChar* other) const
{
    const OdChar* a = m_text.c_str();
    const OdChar* b = other ? other : L"";
    for (;; ++a, ++b) {
        const OdChar fa = folded(*a);
        const OdChar fb = folded(*b);
        if (fa != fb)
            return fa < fb ? -1 : 1;
        if (fa == 0)
            return 0;
    }
}

int OdString::collate(const OdChar* other) const
{
    return QString::localeAwareCompare(toQString(), OdString(other).toQString());
}

OdString& OdString::makeUpper()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), upper);
    return *this;
}

OdString& OdString::makeLower()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), lower);
    return *this;
}

OdString OdString::left(int count) const
{
    return mid(0, std::max(count, 0));
}

OdString OdString::right(int count) const
{
    const int length = getLength();
    count = std::clamp(count, 0, length);
    return mid(length - count, count);
}

OdString OdString::mid(int start, int count) const
{
    const int length = getLength();
    start = std::clamp(start, 0, length);
    if (count < 0 || count > length - start)
        count = length - start;
    return OdString(m_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
}

OdString OdString::spanIncluding(const OdChar* set) const
{
    int count = 0;
    while (count < getLength() && inSet(m_text[static_cast<std::size_t>(count)], set))
        ++count;
    return left(count);
}

OdString OdString::spanExcluding(const OdChar* set) const
{
    int count = 0;
    while (count < getLength() && !inSet(m_text[static_cast<std::size_t>(count)], set))
        ++count;
    return left(count);
}

int OdString::find(OdChar character, int start) const
{
    if (start < 0 || start > getLength())
        return -1;
    const auto position = m_text.find(character, static_cast<std::size_t>(start));
    return position == std::wstring::npos ? -1 : static_cast<int>(position);
}

int OdString::find(const OdChar* text, int start) const
{
    if (!text || start < 0 || start > getLength())
        return -1;
    const auto position = m_text.find(text, static_cast<std::size_t>(start));
    return position == std::wstring::npos ? -1 : static_cast<int>(position);
}

int OdString::reverseFind(OdChar character) const
{
    const auto position = m_text.rfind(character);
    return position == std::wstring::npos ? -1 : static_cast<int>(position);
}

int OdString::findOneOf(const OdChar* set) const
{
    if (!set || !*set)
        return -1;
    const auto position = m_text.find_first_of(set);
    return position == std::wstring::npos ? -1 : static_cast<int>(position);
}

OdString& OdString::trimLeft()
{
    const auto first = std::find_if(m_text.begin(), m_text.end(),
                                    [](OdChar c) { return !std::iswspace(static_cast<wint_t>(c)); });
    m_text.erase(m_text.begin(), first);
    return *this;
}

OdString& OdString::trimRight()
{
    while (!m_text.empty() && std::iswspace(static_cast<wint_t>(m_text.back())))
        m_text.pop_back();
    return *this;
}

OdString& OdString::trimLeft(const OdChar* set)
{
    std::size_t count = 0;
    while (count < m_text.size() && inSet(m_text[count], set))
        ++count;
    m_text.erase(0, count);
    return *this;
}

OdString& OdString::trimRight(const OdChar* set)
{
    while (!m_text.empty() && inSet(m_text.back(), set))
        m_text.pop_back();
    return *this;
}

int OdString::replace(OdChar before, OdChar after)
{
    int count = 0;
    for (OdChar& c : m_text) {
        if (c == before) {
            c = after;
            ++count;
        }
    }
    return count;
}

int OdString::replace(const OdChar* before, const OdChar* after)
{
    if (!before || !*before)
        return 0;
    const std::wstring from(before);
    const std::wstring to(after ? after : L"");
    int count = 0;
    for (std::size_t at = m_text.find(from); at != std::wstring::npos;
         at = m_text.find(from, at + to.size())) {
        m_text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

int OdString::remove(OdChar character)
{
    const std::size_t before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), character), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int OdString::insert(int index, const OdChar* text)
{
    if (text) {
        index = std::clamp(index, 0, getLength());
        m_text.insert(static_cast<std::size_t>(index), text);
    }
    return getLength();
}

int OdString::deleteChars(int index, int count)
{
    if (index >= 0 && index < getLength() && count > 0)
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return getLength();
}

OdString& OdString::format(const OdChar* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    formatV(pattern, args);
    va_end(args);
    return *this;
}

OdString& OdString::formatV(const OdChar* pattern, va_list args)
{
    m_text.clear();
    if (!pattern)
        return *this;
    // vswprintf reports a short buffer only by failing, so grow until the
    // text fits; a pattern that can never be printed leaves the text empty.
    std::vector<OdChar> buffer(256);
    for (std::size_t size = buffer.size(); size <= (std::size_t(1) << 20); size *= 2) {
        buffer.resize(size);
        va_list copy;
        va_copy(copy, args);
        const int written = std::vswprintf(buffer.data(), buffer.size(), pattern, copy);
        va_end(copy);
        if (written >= 0) {
            m_text.assign(buffer.data(), static_cast<std::size_t>(written));
            break;
        }
    }
    return *this;
}

OdString& OdString::operator+=(const OdChar* other)
{
    if (other)
        m_text += other;
    return *this;
}
