#include "OdCharMapper.h"

#include <QFile>

#include <array>
#include <mutex>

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
    pages[CP_ANSI_949] = 949;
    pages[CP_ANSI_950] = 950;
    pages[CP_ANSI_1258] = 1258;
    pages[CP_UTF_8] = 65001;
    return pages;
}

struct Table
{
    std::mutex mutex;
    CodePages codePages = builtInCodePages();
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
