#include "TqUnixCodePage.h"

#include <kit/OdCharMapper.h>

#include <initializer_list>
#include <map>

namespace {

struct LanguageGroup
{
    OdCodePageId codePage;
    std::initializer_list<int> languages;   // Qt 5 numbers of QLocale::Language
};

// The 8-bit code page each language's text was traditionally kept in. Serbian
// is written in both scripts and appears twice; its later, Latin entry wins.
// Languages without a traditional 8-bit page of their own read as ASCII;
// those not listed get none.
const LanguageGroup kLanguageGroups[] = {
    {CP_ANSI_1251, {20, 22, 74, 96, 100, 116, 118, 126, 129, 131}},
    {CP_ANSI_1250, {6, 27, 28, 50, 90, 95, 100, 108, 109, 142}},
    {CP_ANSI_1252, {1,  5,  14, 19, 24, 26, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40,
                    42, 44, 51, 57, 58, 70, 78, 85, 91, 94, 111, 114, 134, 141, 145, 159}},
    {CP_ANSI_1253, {43}},
    {CP_ANSI_1254, {12, 125}},
    {CP_ANSI_1255, {48}},
    {CP_ANSI_1256, {8, 89, 130}},
    {CP_ANSI_1257, {71, 73}},
    {CP_ANSI_874, {120}},
    {CP_ANSI_932, {59}},
    {CP_ANSI_949, {66}},
    {CP_ANSI_950, {25}},
    {CP_ANSI_1258, {132}},
    {CP_ASCII, {2,   3,   4,   7,   9,   10,  11,  13,  15,  16,  17,  18,  21,  23,  41,
                45,  46,  47,  49,  52,  53,  54,  55,  56,  60,  61,  62,  63,  64,  65,
                67,  68,  72,  75,  76,  77,  79,  80,  82,  83,  84,  86,  87,  88,  92,
                93,  97,  99,  104, 105, 110, 112, 113, 117, 119, 121, 122, 124, 128, 133,
                135, 136, 137, 138, 139, 140, 143, 144, 146, 147, 148, 149, 150, 151, 152,
                153, 154, 155, 156, 157, 158, 160, 161, 162, 163, 164, 165, 166}},
};

// The kit's character mapper decides the system number of each kit code page.
std::map<OdCodePageId, unsigned int> systemCodePages()
{
    std::map<OdCodePageId, unsigned int> pages;
    for (OdCodePageId id : {CP_ASCII, CP_ANSI_874, CP_ANSI_932, CP_ANSI_949, CP_ANSI_950,
                            CP_ANSI_1250, CP_ANSI_1251, CP_ANSI_1252, CP_ANSI_1253,
                            CP_ANSI_1254, CP_ANSI_1255, CP_ANSI_1256, CP_ANSI_1257,
                            CP_ANSI_1258})
        pages[id] = OdCharMapper::acadCpToAnsiCp(id);
    return pages;
}

} // namespace

unsigned int TqUnixCodePageOfLanguage(QLocale::Language language)
{
    const std::map<OdCodePageId, unsigned int> pages = systemCodePages();
    std::map<int, unsigned int> byLanguage;
    for (const LanguageGroup& group : kLanguageGroups) {
        for (int number : group.languages)
            byLanguage[number] = pages.at(group.codePage);
    }
    const auto found = byLanguage.find(static_cast<int>(language));
    return found == byLanguage.end() ? 0 : found->second;
}

unsigned int GetUnixACP()
{
    return TqUnixCodePageOfLanguage(QLocale::system().language());
}
