#include "OdCharMapper.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTextCodec>

#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace {

constexpr int kIdCount = 47;   // ids 0-46

// The names drawing files use for the code-page ids; null where an id has
// none.
constexpr std::array<const OdChar*, kIdCount> kNames = {
    nullptr,        L"ASCII",       L"ISO8859-1",   L"ISO8859-2",   L"ISO8859-3",
    L"ISO8859-4",   L"ISO8859-5",   L"ISO8859-6",   L"ISO8859-7",   L"ISO8859-8",
    L"ISO8859-9",   L"DOS437",      L"DOS850",      L"DOS852",      L"DOS855",
    L"DOS857",      L"DOS860",      L"DOS861",      L"DOS863",      L"DOS864",
    L"DOS865",      L"DOS869",      L"DOS932",      L"MACINTOSH",   L"BIG5",
    L"KSC5601",     L"JOHAB",       L"DOS866",      L"ANSI_1250",   L"ANSI_1251",
    L"ANSI_1252",   L"GB2312",      L"ANSI_1253",   L"ANSI_1254",   L"ANSI_1255",
    L"ANSI_1256",   L"ANSI_1257",   L"ANSI_874",    L"ANSI_932",    L"ANSI_936",
    L"ANSI_949",    L"ANSI_950",    L"ANSI_1361",   L"UTF16",       L"ANSI_1258",
    nullptr,        L"UTF8",
};

using CodePages = std::array<unsigned int, kIdCount>;

CodePages builtInCodePages()
{
    CodePages pages{};
    pages[CP_ASCII] = 20127;
    pages[CP_ANSI_1250] = 1250;
    pages[CP_ANSI_1251] = 1251;
    pages[CP_ANSI_1252] = 1252;
    pages[CP_ANSI_1253] = 1253;
    pages[CP_ANSI_1254] = 1254;
    pages[CP_ANSI_1255] = 1255;
    pages[CP_ANSI_1256] = 1256;
    pages[CP_ANSI_1257] = 1257;
    pages[CP_ANSI_874] = 874;
    pages[CP_ANSI_932] = 932;
    pages[CP_ANSI_936] = 936;
    pages[CP_ANSI_949] = 949;
    pages[CP_ANSI_950] = 950;
    pages[CP_ANSI_1258] = 1258;
    pages[CP_UTF_8] = 65001;
    return pages;
}

// The system code page the text of an id without a number of its own is
// in: the pages the older names stand for.
unsigned int impliedCodePage(unsigned int id)
{
    static const std::unordered_map<unsigned int, unsigned int> kImplied = {
        {2, 28591},  {3, 28592},  {4, 28593},  {5, 28594},  {6, 28595},  {7, 28596},
        {8, 28597},  {9, 28598},  {10, 28599}, {11, 437},   {12, 850},   {13, 852},
        {14, 855},   {15, 857},   {16, 860},   {17, 861},   {18, 863},   {19, 864},
        {20, 865},   {21, 869},   {22, 932},   {23, 10000}, {24, 950},   {25, 949},
        {26, 1361},  {27, 866},   {31, 936},   {42, 1361},
    };
    const auto found = kImplied.find(id);
    return found == kImplied.end() ? 0 : found->second;
}

// The codec of a system code page; null when Qt has none.
QTextCodec* codecOfSystemPage(unsigned int page)
{
    QByteArray name;
    if (page == 20127)
        name = "ISO-8859-1";    // lenient: bytes past ASCII still read as something
    else if (page == 65001)
        name = "UTF-8";
    else if (page >= 1250 && page <= 1258)
        name = "windows-" + QByteArray::number(page);
    else if (page >= 28591 && page <= 28599)
        name = "ISO-8859-" + QByteArray::number(page - 28590);
    else if (page >= 437 && page <= 869)
        name = "IBM" + QByteArray::number(page);
    else if (page == 874)
        name = "windows-874";
    else if (page == 932)
        name = "Shift_JIS";     // with the vendor extensions of the Windows page
    else if (page == 936)
        name = "GBK";
    else if (page == 949)
        name = "windows-949";
    else if (page == 950)
        name = "Big5";
    else if (page == 10000)
        name = "macintosh";
    else
        return nullptr;
    return QTextCodec::codecForName(name);
}

struct Table
{
    std::mutex mutex;
    CodePages codePages = builtInCodePages();
    std::unordered_map<unsigned int, QTextCodec*> codecs;   // by system code page
};

Table& table()
{
    static Table s_table;
    return s_table;
}

bool hasName(unsigned int id)
{
    return id < kIdCount && kNames[id] != nullptr;
}

unsigned int readUInt16(const char* bytes)
{
    return static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8);
}

} // namespace

OdResult OdCharMapper::initialize(const OdString& characterMapFile)
{
    QFile file(characterMapFile.toQString());
    if (characterMapFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return eCantOpenFile;
    const QByteArray content = file.readAll();
    if (!content.startsWith("TQCM"))
        return eUnknownFileType;
    const QByteArray records = content.mid(4);
    if (records.size() % 4 != 0)
        return eInvalidInput;

    CodePages codePages;
    {
        std::lock_guard<std::mutex> lock(table().mutex);
        codePages = table().codePages;
    }
    std::array<bool, kIdCount> seen{};
    for (int at = 0; at < records.size(); at += 4) {
        const unsigned int id = readUInt16(records.constData() + at);
        if (!hasName(id) || seen[id])
            return eInvalidInput;
        seen[id] = true;
        codePages[id] = readUInt16(records.constData() + at + 2);
    }
    std::lock_guard<std::mutex> lock(table().mutex);
    table().codePages = codePages;
    return eOk;
}

void OdCharMapper::reset()
{
    std::lock_guard<std::mutex> lock(table().mutex);
    table().codePages = builtInCodePages();
}

unsigned int OdCharMapper::acadCpToAnsiCp(OdCodePageId id)
{
    const unsigned int index = static_cast<unsigned int>(id);
    if (index >= kIdCount)
        return 0;
    std::lock_guard<std::mutex> lock(table().mutex);
    return table().codePages[index];
}

OdCodePageId OdCharMapper::ansiCpToAcadCp(unsigned int ansiCodePage)
{
    if (ansiCodePage == 0)
        return CP_UNDEFINED;
    std::lock_guard<std::mutex> lock(table().mutex);
    for (unsigned int id = 1; id < kIdCount; ++id) {
        if (table().codePages[id] == ansiCodePage)
            return static_cast<OdCodePageId>(id);
    }
    return CP_UNDEFINED;
}

OdResult OdCharMapper::codepageIdToDesc(OdCodePageId id, OdString& description)
{
    const unsigned int index = static_cast<unsigned int>(id);
    if (!hasName(index))
        return eInvalidInput;
    description = OdString(kNames[index]);
    return eOk;
}

OdResult OdCharMapper::codepageDescToId(const OdString& description, OdCodePageId& id)
{
    for (unsigned int index = 0; index < kIdCount; ++index) {
        if (kNames[index] && description.iCompare(kNames[index]) == 0) {
            id = static_cast<OdCodePageId>(index);
            return eOk;
        }
    }
    return eInvalidInput;
}

QTextCodec* OdCharMapper::textCodec(OdCodePageId id)
{
    const unsigned int index = static_cast<unsigned int>(id);
    if (index >= kIdCount)
        return nullptr;
    std::lock_guard<std::mutex> lock(table().mutex);
    unsigned int page = table().codePages[index];
    if (page == 0)
        page = impliedCodePage(index);
    if (page == 0)
        return nullptr;
    const auto found = table().codecs.find(page);
    if (found != table().codecs.end())
        return found->second;
    QTextCodec* codec = codecOfSystemPage(page);
    table().codecs.emplace(page, codec);
    return codec;
}

namespace {

bool isPlainAscii(std::string_view bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool mayHoldEscape(std::string_view bytes)
{
    return bytes.find('\\') != std::string_view::npos;
}

int hexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

// The number of the count hex digits at text[at]; -1 when they are not.
long hexAt(const std::wstring& text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    long value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int digit = hexDigit(text[at + i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

bool isHighHalf(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowHalf(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The character of the "\U+" escape at text[at]; its length in used, 0 when
// there is none there.
long unicodeEscapeAt(const std::wstring& text, std::size_t at, std::size_t& used)
{
    used = 0;
    if (text.compare(at, 3, L"\\U+") != 0 && text.compare(at, 3, L"\\u+") != 0)
        return 0;
    const long unit = hexAt(text, at + 3, 4);
    if (unit < 0)
        return 0;
    // Eight digits for a character past U+FFFF.
    if (unit <= 0x10) {
        const long low = hexAt(text, at + 7, 4);
        const long wide = low < 0 ? -1 : unit * 0x10000 + low;
        if (wide > 0xFFFF && wide <= 0x10FFFF) {
            used = 11;
            return wide;
        }
    }
    if (isHighHalf(unit)) {
        const long next = text.compare(at + 7, 3, L"\\U+") == 0 || text.compare(at + 7, 3, L"\\u+") == 0
                              ? hexAt(text, at + 10, 4)
                              : -1;
        if (!isLowHalf(next))
            return 0;
        used = 14;
        return 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
    }
    if (unit == 0 || isLowHalf(unit))
        return 0;
    used = 7;
    return unit;
}

// The character of the "\M+nXXXX" escape at text[at]: a double-byte
// character of the Asian page numbered n.
long multiByteEscapeAt(const std::wstring& text, std::size_t at, std::size_t& used)
{
    used = 0;
    if (text.compare(at, 3, L"\\M+") != 0 && text.compare(at, 3, L"\\m+") != 0)
        return 0;
    if (at + 4 > text.size())
        return 0;
    static const OdCodePageId kPages[] = {CP_ANSI_932, CP_ANSI_950, CP_ANSI_949, CP_ANSI_1361,
                                          CP_ANSI_936};
    const wchar_t n = text[at + 3];
    if (n < L'1' || n > L'5')
        return 0;
    const long bytes = hexAt(text, at + 4, 4);
    QTextCodec* codec = OdCharMapper::textCodec(kPages[n - L'1']);
    if (bytes < 0 || !codec)
        return 0;
    const char pair[2] = {static_cast<char>(bytes >> 8), static_cast<char>(bytes & 0xFF)};
    const std::wstring decoded = codec->toUnicode(pair, 2).toStdWString();
    if (decoded.size() != 1 || decoded[0] == 0xFFFD)
        return 0;
    used = 8;
    return decoded[0];
}

std::wstring withEscapesDecoded(const std::wstring& text)
{
    if (text.find(L'\\') == std::wstring::npos)
        return text;
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == L'\\') {
            std::size_t used = 0;
            long character = unicodeEscapeAt(text, i, used);
            if (!used)
                character = multiByteEscapeAt(text, i, used);
            if (used) {
                out.push_back(static_cast<wchar_t>(character));
                i += used;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

void appendEscape(std::string& out, unsigned int unit)
{
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "\\U+%04X", unit);
    out += buffer;
}

QTextCodec* codecOrAnsi(OdCodePageId codePage)
{
    QTextCodec* codec = OdCharMapper::textCodec(codePage);
    return codec ? codec : OdCharMapper::textCodec(CP_ANSI_1252);
}

} // namespace

OdString OdCharMapper::decode(std::string_view bytes, OdCodePageId codePage)
{
    if (isPlainAscii(bytes)) {
        std::wstring wide(bytes.begin(), bytes.end());
        // Most drawing text holds no escape: widened, it is the string.
        return OdString(mayHoldEscape(bytes) ? withEscapesDecoded(wide) : std::move(wide));
    }
    const int size = static_cast<int>(bytes.size());
    const QString text = codePage == CP_UTF_8 ? QString::fromUtf8(bytes.data(), size)
                                              : codecOrAnsi(codePage)->toUnicode(bytes.data(), size);
    return OdString(withEscapesDecoded(text.toStdWString()));
}

std::string OdCharMapper::encode(const OdString& text, OdCodePageId codePage)
{
    std::string out;
    appendEncoded(out, text, codePage);
    return out;
}

void OdCharMapper::appendEncoded(std::string& out, const OdString& text, OdCodePageId codePage)
{
    const std::wstring& wide = text.toStdWString();
    // Plain ASCII is the same in every page: narrowed as it is looked
    // through, in one pass.
    const std::size_t start = out.size();
    out.resize(start + wide.size());
    std::size_t at = 0;
    for (; at < wide.size() && static_cast<std::uint32_t>(wide[at]) < 0x80; ++at)
        out[start + at] = static_cast<char>(wide[at]);
    if (at == wide.size())
        return;
    out.resize(start);
    // UTF-8 needs no codec.
    if (codePage == CP_UTF_8) {
        text.appendUtf8(out);
        return;
    }
    const QString whole = text.toQString();
    QTextCodec* codec = codecOrAnsi(codePage);
    // Most text fits its page whole; only text that does not is taken
    // character by character.
    const QByteArray bytes = codec->fromUnicode(whole);
    if (codec->toUnicode(bytes) == whole) {
        out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return;
    }
    out.reserve(out.size() + wide.size() * 2);
    for (const wchar_t c : wide) {
        if (static_cast<std::uint32_t>(c) < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        const QString one = QString::fromStdWString(std::wstring(1, c));
        const QByteArray encoded = codec->fromUnicode(one);
        if (codec->toUnicode(encoded) == one) {
            out.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        } else if (static_cast<std::uint32_t>(c) > 0xFFFF) {
            appendEscape(out, one.at(0).unicode());
            appendEscape(out, one.at(1).unicode());
        } else {
            appendEscape(out, static_cast<unsigned int>(c));
        }
    }
}

std::string OdCharMapper::transcode(std::string_view bytes, OdCodePageId from, OdCodePageId to)
{
    if (from == to || (isPlainAscii(bytes) && !mayHoldEscape(bytes)))
        return std::string(bytes);
    return encode(decode(bytes, from), to);
}

bool OdCharMapper::isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t follow = 0;
        unsigned long value = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            value = lead & 0x07;
        } else {
            return false;
        }
        if (i + follow >= n)
            return false;
        for (std::size_t k = 1; k <= follow; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 halves and values past U+10FFFF.
        if ((follow == 2 && value < 0x800) || (follow == 3 && (value < 0x10000 || value > 0x10FFFF))
            || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += follow + 1;
    }
    return true;
}

namespace {

bool isUnicodeVersion(const OdString& version)
{
    return !version.isEmpty() && !(version < OdString(L"AC1021"));
}

} // namespace

OdCodePageId OdCharMapper::dxfCodePageToRead(const OdString& version, OdCodePageId named,
                                             std::string_view text)
{
    if (isUnicodeVersion(version))
        return CP_UTF_8;
    const OdCodePageId codePage = named != CP_UNDEFINED && textCodec(named) ? named : CP_ANSI_1252;
    if (codePage == CP_ANSI_1252 && !isPlainAscii(text) && isUtf8(text))
        return CP_UTF_8;
    return codePage;
}

OdCodePageId OdCharMapper::dxfCodePageToWrite(const OdString& version, OdCodePageId drawingCodePage)
{
    if (isUnicodeVersion(version))
        return CP_UTF_8;
    if (drawingCodePage != CP_UTF_8 && drawingCodePage != CP_UNDEFINED && textCodec(drawingCodePage))
        return drawingCodePage;
    return CP_ANSI_1252;
}
