#include "OdDbDxfR12Filer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The entities R12 has a form for as they are.
constexpr const char* kR12Entities[] = {
    "LINE",  "POINT",    "CIRCLE", "ARC",    "TRACE",  "SOLID",     "TEXT",     "SHAPE",
    "INSERT", "ATTDEF",  "ATTRIB", "POLYLINE", "VERTEX", "SEQEND",  "3DFACE",   "3DLINE",
    "VIEWPORT", "DIMENSION",
};

bool isR12Entity(const std::string& name)
{
    return std::any_of(std::begin(kR12Entities), std::end(kR12Entities),
                       [&name](const char* known) { return name == known; });
}

// The blocks of the two spaces (and of further sheets) under their later
// names.
bool isSpaceBlock(const std::string& name)
{
    const auto startsWith = [&name](const char* prefix) {
        const std::size_t length = std::strlen(prefix);
        if (name.size() < length)
            return false;
        for (std::size_t i = 0; i < length; ++i) {
            if (std::toupper(static_cast<unsigned char>(name[i])) != prefix[i])
                return false;
        }
        return true;
    };
    return startsWith("*MODEL_SPACE") || startsWith("*PAPER_SPACE");
}

// The codes R12 knows anywhere: names, numbers and points of 0-79, the
// direction of 210-239, comments and extended data.
bool isR12Code(int code)
{
    return (code >= 0 && code <= 79) || (code >= 210 && code <= 239) || code == 999
           || (code >= 1000 && code <= 1071);
}

} // namespace

OdDbDxfR12Filer::OdDbDxfR12Filer(OdDbDatabase* pDb, OdDbDxfWriteFiler* pNext)
    : OdDbDxfWriteFiler(pDb, nullptr), m_pNext(pNext)
{
    setCodePage(pNext->codePage());
}

void OdDbDxfR12Filer::putText(int code, std::string_view text)
{
    hold(Group{code, false, 0.0, std::string(text)});
}

void OdDbDxfR12Filer::putDouble(int code, double value)
{
    hold(Group{code, true, value, std::string()});
}

void OdDbDxfR12Filer::putInt(int code, OdInt64 value)
{
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    hold(Group{code, false, 0.0, std::string(text, result.ptr)});
}

void OdDbDxfR12Filer::putBinary(int code, const OdUInt8* pData, std::size_t size)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(kHex[pData[i] >> 4]);
        text.push_back(kHex[pData[i] & 15]);
    }
    hold(Group{code, false, 0.0, std::move(text)});
}

void OdDbDxfR12Filer::finish()
{
    passHeld();
}

void OdDbDxfR12Filer::hold(Group group)
{
    if (group.code == 0)
        passHeld();
    m_held.push_back(std::move(group));
}

void OdDbDxfR12Filer::pass(const Group& group)
{
    if (group.bReal)
        m_pNext->wrDouble(group.code, group.real);
    else
        m_pNext->putRaw(group.code, group.text);
}

const std::string* OdDbDxfR12Filer::textOf(int code) const
{
    for (const Group& group : m_held) {
        if (group.code == code && !group.bReal)
            return &group.text;
    }
    return nullptr;
}

void OdDbDxfR12Filer::passHeld()
{
    if (m_held.empty())
        return;
    const std::string head = m_held.front().code == 0 ? m_held.front().text : std::string();
    const std::string* pName = textOf(2);
    const std::string name = pName ? *pName : std::string();
    if (head == "SECTION") {
        m_bInTables = name == "TABLES";
        if (name == "HEADER")
            passHeader();
        else if (name == "TABLES" || name == "BLOCKS" || name == "ENTITIES")
            passFiltered();
        else
            m_bSkipSection = true;
    } else if (head == "ENDSEC") {
        if (!m_bSkipSection)
            passFiltered();
        m_bSkipSection = false;
        m_bInTables = false;
    } else if (head == "EOF") {
        passFiltered();
    } else if (m_bSkipSection) {
    } else if (head == "TABLE") {
        m_table = name;
        m_bSkipTable = name == "BLOCK_RECORD";
        if (!m_bSkipTable) {
            // A table's head is its name and its count of records.
            for (const Group& group : m_held) {
                if (group.code == 0 || group.code == 2 || group.code == 70)
                    pass(group);
            }
        }
    } else if (head == "ENDTAB") {
        if (!m_bSkipTable)
            passFiltered();
        m_bSkipTable = false;
        m_table.clear();
    } else if (m_bSkipTable) {
    } else if (m_bInTables) {
        passFiltered();
    } else if (head == "BLOCK") {
        m_bSkipBlock = isSpaceBlock(name);
        if (!m_bSkipBlock)
            passFiltered();
    } else if (head == "ENDBLK") {
        if (!m_bSkipBlock)
            passFiltered();
        m_bSkipBlock = false;
    } else if (m_bSkipBlock) {
    } else if (head == "LWPOLYLINE") {
        passPolyline();
    } else if (head == "MTEXT") {
        passParagraphText();
    } else if (head == "VIEWPORT") {
        passViewport();
    } else if (isR12Entity(head)) {
        passFiltered();
    }
    m_held.clear();
}

bool OdDbDxfR12Filer::keeps(int code) const
{
    if (m_table == "DIMSTYLE" && m_bInTables)
        return isR12Code(code) || code == 105 || (code >= 140 && code <= 179);
    // Complex linetypes came after R12: a dash is its length only.
    if (m_table == "LTYPE" && m_bInTables)
        return isR12Code(code) && code != 74 && code != 75 && code != 46 && code != 50
               && code != 44 && code != 45 && code != 9;
    return isR12Code(code);
}

void OdDbDxfR12Filer::passFiltered()
{
    const bool bPolyline = !m_held.empty() && m_held.front().text == "POLYLINE";
    bool bVerticesFollow = false;
    bool bInAppGroup = false;
    bool bInEmbedded = false;
    // An entity of R12 has each code once: a later part of the later form
    // (an attribute's own 71 and 72, say) means something else there.
    std::vector<bool> seen(80, false);
    for (const Group& group : m_held) {
        // Groups an application keeps in braces, and an embedded object
        // (101 up to the extended data), have no place in R12.
        if (group.code == 102) {
            bInAppGroup = !group.text.empty() && group.text.front() == '{';
            continue;
        }
        if (group.code == 101)
            bInEmbedded = true;
        if (bInEmbedded && group.code == 1001)
            bInEmbedded = false;
        if (bInAppGroup || bInEmbedded || !keeps(group.code))
            continue;
        if (!m_bInTables && group.code > 0 && group.code < 80) {
            // Linetype scale and visibility came after R12.
            if (seen[static_cast<std::size_t>(group.code)] || group.code == 48 || group.code == 60)
                continue;
            seen[static_cast<std::size_t>(group.code)] = true;
        }
        bVerticesFollow = bVerticesFollow || group.code == 66;
        // A polyline says that vertices follow before its points.
        if (bPolyline && !bVerticesFollow && group.code == 10) {
            m_pNext->putRaw(66, "1");
            bVerticesFollow = true;
        }
        pass(group);
    }
}

void OdDbDxfR12Filer::passPolyline()
{
    // The groups of the lightweight form, read back as numbers wherever
    // they came from (the kit's own or a file's text).
    const auto number = [](const Group& group) {
        return group.bReal ? group.real : std::strtod(group.text.c_str(), nullptr);
    };
    struct Vertex
    {
        double x = 0.0;
        double y = 0.0;
        const Group* pStartWidth = nullptr;
        const Group* pEndWidth = nullptr;
        const Group* pBulge = nullptr;
    };
    std::vector<Group> common;          // layer, linetype, colour, space
    std::vector<Group> extrusion;
    std::vector<Group> extended;
    std::vector<Vertex> vertices;
    const Group* pHandle = nullptr;
    const Group* pWidth = nullptr;
    const Group* pThickness = nullptr;
    double elevation = 0.0;
    int flags = 0;
    for (const Group& group : m_held) {
        if (!extended.empty() || group.code >= 1000) {
            if (group.code >= 1000 && group.code <= 1071)
                extended.push_back(group);
            continue;
        }
        switch (group.code) {
        case 5:
            pHandle = &group;
            break;
        case 6:
        case 8:
        case 62:
        case 67:
            common.push_back(group);
            break;
        case 38:
            elevation = number(group);
            break;
        case 39:
            pThickness = &group;
            break;
        case 43:
            pWidth = &group;
            break;
        case 70:
            flags = static_cast<int>(number(group));
            break;
        case 10:
            vertices.emplace_back();
            vertices.back().x = number(group);
            break;
        case 20:
            if (!vertices.empty())
                vertices.back().y = number(group);
            break;
        case 40:
        case 41:
        case 42:
            if (!vertices.empty()) {
                Vertex& vertex = vertices.back();
                (group.code == 40 ? vertex.pStartWidth
                                  : group.code == 41 ? vertex.pEndWidth : vertex.pBulge) = &group;
            }
            break;
        case 210:
        case 220:
        case 230:
            extrusion.push_back(group);
            break;
        default:
            break;
        }
    }
    const auto passAs = [this](int code, const Group& group) {
        Group copy = group;
        copy.code = code;
        pass(copy);
    };
    m_pNext->putRaw(0, "POLYLINE");
    if (pHandle)
        pass(*pHandle);
    for (const Group& group : common)
        pass(group);
    if (pThickness)
        pass(*pThickness);
    m_pNext->putRaw(66, "1");
    m_pNext->wrDouble(10, 0.0);
    m_pNext->wrDouble(20, 0.0);
    m_pNext->wrDouble(30, elevation);
    // Closed and the linetype's run along the whole line are the two
    // flags both forms share.
    m_pNext->wrInt16(70, static_cast<OdInt16>(flags & (1 | 128)));
    if (pWidth) {
        passAs(40, *pWidth);
        passAs(41, *pWidth);
    }
    for (const Group& group : extrusion)
        pass(group);
    for (const Group& group : extended)
        pass(group);
    for (const Vertex& vertex : vertices) {
        m_pNext->putRaw(0, "VERTEX");
        for (const Group& group : common)
            pass(group);
        m_pNext->wrDouble(10, vertex.x);
        m_pNext->wrDouble(20, vertex.y);
        m_pNext->wrDouble(30, elevation);
        if (vertex.pStartWidth)
            pass(*vertex.pStartWidth);
        if (vertex.pEndWidth)
            pass(*vertex.pEndWidth);
        if (vertex.pBulge)
            pass(*vertex.pBulge);
        m_pNext->wrInt16(70, 0);
    }
    m_pNext->putRaw(0, "SEQEND");
    for (const Group& group : common)
        pass(group);
}

namespace {

// The lines of a paragraph text without its formatting: "\P" ends a line,
// braces group, codes up to their ";" (font, height, colour ...) and the
// one-letter switches (underline, overline ...) go, a stack becomes "a/b".
std::vector<std::string> plainLines(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '}')
            continue;
        if (c != '\\' || i + 1 >= text.size()) {
            lines.back().push_back(c);
            continue;
        }
        const char code = text[++i];
        switch (code) {
        case 'P':
            lines.emplace_back();
            break;
        case '~':
            lines.back().push_back(' ');
            break;
        case '\\':
        case '{':
        case '}':
            lines.back().push_back(code);
            break;
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': case 'N':
            break;
        case 'S': {
            const std::size_t end = text.find(';', i);
            std::string stack = text.substr(i + 1, end == std::string::npos ? std::string::npos
                                                                             : end - i - 1);
            std::replace(stack.begin(), stack.end(), '^', '/');
            std::replace(stack.begin(), stack.end(), '#', '/');
            lines.back() += stack;
            i = end == std::string::npos ? text.size() : end;
            break;
        }
        default: {
            // A code with a value up to ";" (\f, \H, \C, \A, \W, \Q, \T ...).
            const std::size_t end = text.find(';', i);
            i = end == std::string::npos ? text.size() : end;
            break;
        }
        }
    }
    return lines;
}

} // namespace

void OdDbDxfR12Filer::passParagraphText()
{
    // R12 has single-line text only: each line of the paragraph becomes a
    // TEXT, the lines apart by the spacing a paragraph has at its height.
    const auto number = [](const Group& group) {
        return group.bReal ? group.real : std::strtod(group.text.c_str(), nullptr);
    };
    std::vector<Group> common;
    std::vector<Group> extrusion;
    const Group* pHandle = nullptr;
    const Group* pStyle = nullptr;
    double x = 0.0, y = 0.0, z = 0.0, height = 1.0, angle = 0.0;
    double dirX = 0.0, dirY = 0.0;
    bool bDirection = false;
    int attachment = 1;
    std::string text;
    std::string last;
    for (const Group& group : m_held) {
        if (group.code >= 1000)
            break;
        switch (group.code) {
        case 5: pHandle = &group; break;
        case 6: case 8: case 62: case 67: common.push_back(group); break;
        case 7: pStyle = &group; break;
        case 10: x = number(group); break;
        case 20: y = number(group); break;
        case 30: z = number(group); break;
        case 11: dirX = number(group); bDirection = true; break;
        case 21: dirY = number(group); break;
        case 40: height = number(group); break;
        case 50: angle = number(group); break;
        case 71: attachment = static_cast<int>(number(group)); break;
        case 3: text += group.text; break;
        case 1: last = group.text; break;
        case 210: case 220: case 230: extrusion.push_back(group); break;
        default: break;
        }
    }
    text += last;
    constexpr double kPi = 3.14159265358979323846;
    if (bDirection && (dirX != 0.0 || dirY != 0.0))
        angle = std::atan2(dirY, dirX) * 180.0 / kPi;
    const std::vector<std::string> lines = plainLines(text);
    if (attachment < 1 || attachment > 9)
        attachment = 1;
    const int column = (attachment - 1) % 3;       // left, centre, right
    const int row = (attachment - 1) / 3;          // top, middle, bottom
    // The first line's offset down from the point, in lines.
    const double first = row == 0 ? 0.0 : row == 1 ? -(lines.size() - 1) / 2.0
                                                   : -static_cast<double>(lines.size() - 1);
    const double step = height * 5.0 / 3.0;
    const double radians = angle * kPi / 180.0;
    const double downX = std::sin(radians);
    const double downY = -std::cos(radians);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double offset = (first + static_cast<double>(i)) * step;
        m_pNext->putRaw(0, "TEXT");
        if (pHandle && i == 0)
            pass(*pHandle);
        for (const Group& group : common)
            pass(group);
        const double px = x + downX * offset;
        const double py = y + downY * offset;
        m_pNext->wrDouble(10, px);
        m_pNext->wrDouble(20, py);
        m_pNext->wrDouble(30, z);
        m_pNext->wrDouble(40, height);
        m_pNext->putRaw(1, lines[i]);
        if (angle != 0.0)
            m_pNext->wrDouble(50, angle);
        if (pStyle)
            pass(*pStyle);
        if (column != 0 || row != 2) {
            m_pNext->wrInt16(72, static_cast<OdInt16>(column));
            m_pNext->wrDouble(11, px);
            m_pNext->wrDouble(21, py);
            m_pNext->wrDouble(31, z);
        }
        for (const Group& group : extrusion)
            pass(group);
        if (column != 0 || row != 2)
            m_pNext->wrInt16(73, static_cast<OdInt16>(3 - row));
    }
}

void OdDbDxfR12Filer::passViewport()
{
    // R12 keeps a viewport's view in its extended data, the "MVIEW" list of
    // application "ACAD"; one that has the list already is in R12's form.
    const bool bHasView = std::any_of(m_held.begin(), m_held.end(), [](const Group& group) {
        return group.code == 1001 && group.text == "ACAD";
    });
    std::size_t extended = m_held.size();
    for (std::size_t i = 0; i < m_held.size(); ++i) {
        if (m_held[i].code >= 1000) {
            extended = i;
            break;
        }
    }
    // The entity itself keeps only its place on the sheet; the view and
    // the later form's groups (the circle sides, say) are the list's.
    const auto passPlace = [this, extended] {
        m_pNext->putRaw(0, "VIEWPORT");
        for (std::size_t i = 1; i < extended; ++i) {
            const int code = m_held[i].code;
            if (code == 5 || code == 6 || code == 8 || code == 62 || code == 67 || code == 10
                || code == 20 || code == 30 || code == 40 || code == 41 || code == 68 || code == 69)
                pass(m_held[i]);
        }
    };
    if (bHasView) {
        passPlace();
        for (std::size_t i = extended; i < m_held.size(); ++i) {
            if (m_held[i].code <= 1071)
                pass(m_held[i]);
        }
        return;
    }
    std::vector<double> reals(100, 0.0);
    std::vector<bool> given(100, false);
    int flags = 0;
    for (std::size_t i = 0; i < extended; ++i) {
        const Group& group = m_held[i];
        const double value = group.bReal ? group.real : std::strtod(group.text.c_str(), nullptr);
        if (group.code == 90)
            flags = static_cast<int>(value);
        else if (group.code < 100 && !given[static_cast<std::size_t>(group.code)]) {
            reals[static_cast<std::size_t>(group.code)] = value;
            given[static_cast<std::size_t>(group.code)] = true;
        }
    }
    const auto real = [&reals](int code) { return reals[static_cast<std::size_t>(code)]; };
    const auto putInt = [this](int code, int value) {
        m_pNext->putRaw(code, std::to_string(value));
    };
    passPlace();
    m_pNext->putRaw(1001, "ACAD");
    m_pNext->putRaw(1000, "MVIEW");
    m_pNext->putRaw(1002, "{");
    putInt(1070, 16);
    m_pNext->wrPoint3d(1010, OdGePoint3d(real(17), real(27), real(37)));
    m_pNext->wrPoint3d(1010, given[16] ? OdGePoint3d(real(16), real(26), real(36))
                                       : OdGePoint3d(0.0, 0.0, 1.0));
    m_pNext->wrDouble(1040, real(51));
    m_pNext->wrDouble(1040, real(45));
    m_pNext->wrDouble(1040, real(12));
    m_pNext->wrDouble(1040, real(22));
    m_pNext->wrDouble(1040, given[42] ? real(42) : 50.0);
    m_pNext->wrDouble(1040, real(43));
    m_pNext->wrDouble(1040, real(44));
    putInt(1070, flags & 0x1F);                     // the view mode
    putInt(1070, given[72] ? static_cast<int>(real(72)) : 100);
    putInt(1070, (flags & 0x80) ? 1 : 0);           // fast zoom
    putInt(1070, (flags >> 5) & 3);                 // the UCS icon
    putInt(1070, (flags & 0x100) ? 1 : 0);          // snap
    putInt(1070, (flags & 0x200) ? 1 : 0);          // grid
    putInt(1070, (flags & 0x400) ? 1 : 0);          // isometric snap
    putInt(1070, (flags & 0x1000) ? 1 : (flags & 0x2000) ? 2 : 0);
    m_pNext->wrDouble(1040, real(50));
    m_pNext->wrDouble(1040, real(13));
    m_pNext->wrDouble(1040, real(23));
    m_pNext->wrDouble(1040, real(14));
    m_pNext->wrDouble(1040, real(24));
    m_pNext->wrDouble(1040, real(15));
    m_pNext->wrDouble(1040, real(25));
    putInt(1070, (flags & 0x800) ? 1 : 0);          // hidden lines left out in plots
    // The frozen layers go by handle in the later form and by name in
    // R12's: the list stays empty.
    m_pNext->putRaw(1002, "{");
    m_pNext->putRaw(1002, "}");
    m_pNext->putRaw(1002, "}");
    for (std::size_t i = extended; i < m_held.size(); ++i) {
        if (m_held[i].code <= 1071)
            pass(m_held[i]);
    }
}

void OdDbDxfR12Filer::passHeader()
{
    // The header comes as one run of groups: each variable is its 9 group
    // and the values after it, kept when R12 has a place for them.
    std::size_t i = 0;
    for (; i < m_held.size() && m_held[i].code != 9; ++i)
        pass(m_held[i]);
    while (i < m_held.size()) {
        std::size_t end = i + 1;
        while (end < m_held.size() && m_held[end].code != 9)
            ++end;
        // Entities keep their handles, which R12 reads only when told to:
        // whatever the file read said, the file written says so.
        if (m_held[i].text == "$HANDLING") {
            i = end;
            continue;
        }
        const bool bAny = std::any_of(m_held.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                      m_held.begin() + static_cast<std::ptrdiff_t>(end),
                                      [](const Group& group) { return isR12Code(group.code); });
        if (bAny) {
            pass(m_held[i]);
            for (std::size_t k = i + 1; k < end; ++k) {
                if (isR12Code(m_held[k].code))
                    pass(m_held[k]);
            }
        }
        i = end;
    }
    m_pNext->putRaw(9, "$HANDLING");
    m_pNext->putRaw(70, "1");
}
