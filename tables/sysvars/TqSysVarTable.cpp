#include "TqSysVarTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>

namespace {

using Table = CTqSysVarTable;
using Type = Table::Type;
using Family = Table::Family;
using Persistence = Table::Persistence;
using RuleKind = Table::RuleKind;
using Accessors = Table::Accessors;

constexpr int kColumnCount = 11;

struct TypeInfo
{
    Type type;
    const char* code;
    const char* cpp;
};
constexpr TypeInfo kTypes[] = {
    {Type::Short, "s", "short"},
    {Type::Int, "i", "int"},
    {Type::Bool, "b", "bool"},
    {Type::Double, "d", "double"},
    {Type::Char, "c", "signed char"},
    {Type::UShort, "us", "unsigned short"},
    {Type::UInt, "ui", "unsigned int"},
    {Type::String, "str", "OdString"},
    {Type::Point2d, "pt2", "OdGePoint2d"},
    {Type::Point3d, "pt3", "OdGePoint3d"},
    {Type::Vector3d, "vec3", "OdGeVector3d"},
    {Type::ObjectId, "oid", "OdDbObjectId"},
    {Type::CodePage, "cp", "OdCodePageId"},
    {Type::Date, "date", "OdDbDate"},
    {Type::LineWeight, "lw", "OdDb::LineWeight"},
    {Type::ProxyImage, "proxy", "OdDb::ProxyImage"},
};

// Families in registration order, with the ids each may use.
struct FamilyInfo
{
    Family family;
    const char* token;
    int firstId;
    int lastId;
};
constexpr FamilyInfo kFamilies[] = {
    {Family::Menu, "menu", -1, -1},
    {Family::App, "app", 4139, 4474},
    {Family::Drawing, "drawing", 4098, 4138},
    {Family::Quasi, "quasi", 4475, 4564},
    {Family::Kit, "kit", 4565, 4646},
};

struct PersistenceInfo
{
    Persistence persistence;
    const char* token;
};
constexpr PersistenceInfo kPersistences[] = {
    {Persistence::None, "none"},
    {Persistence::Saved, "saved"},
    {Persistence::LoadOnly, "loadonly"},
    {Persistence::Reset, "reset"},
    {Persistence::Text, "text"},
    {Persistence::KitField, "kitfield"},
};

struct AccessorsInfo
{
    Accessors accessors;
    const char* token;
};
constexpr AccessorsInfo kAccessors[] = {
    {Accessors::None, "none"},
    {Accessors::Get, "get"},
    {Accessors::Set, "set"},
    {Accessors::GetSet, "getset"},
};

// The settings-text converters and the value type each one yields.
struct ConverterInfo
{
    const char* name;
    Type type;
};
constexpr ConverterInfo kConverters[] = {
    {"ConvertToODTBOOL", Type::Bool},
    {"ConvertTobool", Type::Bool},
    {"ConvertToOdInt8", Type::Char},
    {"ConvertToOdInt16", Type::Short},
    {"ConvertToOdUInt16", Type::UShort},
    {"ConvertToOdInt32", Type::Int},
    {"ConvertToOdUInt32", Type::UInt},
    {"ConvertToODTDB_LINEWEIGHT", Type::LineWeight},
    {"ConvertToODTDB_PROXYIMAGE", Type::ProxyImage},
    {"ConvertTodouble", Type::Double},
    {"ConvertToODTDIST", Type::Double},
    {"ConvertToODTUNITLESS4", Type::Double},
    {"ConvertToOdString", Type::String},
};

constexpr const char* kSpecialOwners[] = {"alias", "state", "view", "dictionary", "environment"};
constexpr const char* kSpecialRules[] = {"opens"};

constexpr int kLineWeights[] = {-3, -2, -1, 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40,
                                50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsInteger(Type type)
{
    switch (type) {
    case Type::Short: case Type::Int: case Type::Bool: case Type::Char: case Type::UShort:
    case Type::UInt: case Type::CodePage: case Type::LineWeight: case Type::ProxyImage:
        return true;
    default:
        return false;
    }
}

// The values a cell of an integer type may hold, before the line-weight test.
void IntegerLimits(Type type, long long& low, long long& high)
{
    switch (type) {
    case Type::Short: low = std::numeric_limits<short>::min();
        high = std::numeric_limits<short>::max(); break;
    case Type::Bool: low = 0; high = 1; break;
    case Type::Char: low = std::numeric_limits<signed char>::min();
        high = std::numeric_limits<signed char>::max(); break;
    case Type::UShort: low = 0; high = std::numeric_limits<unsigned short>::max(); break;
    case Type::UInt: low = 0; high = std::numeric_limits<unsigned int>::max(); break;
    case Type::CodePage: low = 0; high = std::numeric_limits<int>::max(); break;
    case Type::LineWeight: low = kLineWeights[0]; high = kLineWeights[26]; break;
    case Type::ProxyImage: low = 0; high = 2; break;
    default: low = std::numeric_limits<int>::min(); high = std::numeric_limits<int>::max();
    }
}

// Decimal with an optional minus, or "0x" and hexadecimal digits.
bool ParseInteger(const std::string& text, long long& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        first += 2;
        base = 16;
    }
    if (first == last || *first == '+' || (base == 16 && *first == '-'))
        return false;
    const auto [end, error] = std::from_chars(first, last, value, base);
    return error == std::errc() && end == last;
}

// Locale-independent, so a test process that switched locales reads the same.
bool ParseReal(const std::string& text, double& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first == last || *first == '+')
        return false;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && std::isfinite(value);
}

bool ParseIntegerOf(Type type, const std::string& text, long long& value, std::string& reason)
{
    if (!ParseInteger(text, value)) {
        reason = "\"" + text + "\" is not an integer";
        return false;
    }
    long long low = 0;
    long long high = 0;
    IntegerLimits(type, low, high);
    if (value < low || value > high) {
        reason = text + " is out of the range of " + Table::TypeCode(type) + " ("
                 + std::to_string(low) + ".." + std::to_string(high) + ")";
        return false;
    }
    if (type == Type::LineWeight
        && std::find(std::begin(kLineWeights), std::end(kLineWeights), value)
               == std::end(kLineWeights)) {
        reason = text + " is not a line weight";
        return false;
    }
    return true;
}

bool ParseRealCell(const std::string& text, double& value, std::string& reason)
{
    if (ParseReal(text, value))
        return true;
    reason = "\"" + text + "\" is not a finite real";
    return false;
}

bool ParseQuoted(const std::string& cell, std::string& text, std::string& reason)
{
    if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"') {
        reason = "a text default is written in double quotes";
        return false;
    }
    text.clear();
    for (std::string::size_type i = 1; i + 1 < cell.size(); ++i) {
        const char c = cell[i];
        if (c < 0x20 || c > 0x7E) {
            reason = "a text default holds printable ASCII only";
            return false;
        }
        if (c == '"') {
            reason = "a double quote inside a text default is written \\\"";
            return false;
        }
        if (c == '\\') {
            if (i + 2 >= cell.size() || (cell[i + 1] != '"' && cell[i + 1] != '\\')) {
                reason = "a backslash in a text default escapes only \" or \\";
                return false;
            }
            text += cell[++i];
            continue;
        }
        text += c;
    }
    return true;
}

bool ParseTuple(const std::string& cell, std::size_t count, std::vector<std::string>& numbers,
                std::string& reason)
{
    const std::string form = count == 2 ? "(x, y)" : "(x, y, z)";
    if (cell.size() < 2 || cell.front() != '(' || cell.back() != ')') {
        reason = "expected " + form;
        return false;
    }
    numbers = Split(cell.substr(1, cell.size() - 2), ',');
    if (numbers.size() != count) {
        reason = "expected " + form;
        return false;
    }
    for (std::string& number : numbers) {
        number = Trimmed(number);
        double ignored = 0.0;
        if (!ParseRealCell(number, ignored, reason))
            return false;
    }
    return true;
}

bool ParseValue(const std::string& cell, Type type, Table::Value& value, std::string& reason)
{
    value = Table::Value();
    value.text = cell;
    if (IsInteger(type))
        return ParseIntegerOf(type, cell, value.integer, reason);
    switch (type) {
    case Type::Double:
        return ParseRealCell(cell, value.real, reason);
    case Type::String:
        return ParseQuoted(cell, value.text, reason);
    case Type::Point2d:
        return ParseTuple(cell, 2, value.coordinates, reason);
    case Type::Point3d:
    case Type::Vector3d:
        return ParseTuple(cell, 3, value.coordinates, reason);
    case Type::ObjectId:
    case Type::Date:
        value.isNull = cell == "null";
        if (!value.isNull)
            reason = std::string("the only default of ") + Table::TypeCode(type) + " is null";
        return value.isNull;
    default:
        reason = "no default grammar for this type";
        return false;
    }
}

// A bound of a rule is a value of the variable's type.
bool ParseBound(const std::string& text, Type type, std::string& reason)
{
    long long integer = 0;
    double real = 0.0;
    if (type == Type::Double)
        return ParseRealCell(text, real, reason);
    // A bound need not be a line weight itself, only lie within their span.
    return ParseIntegerOf(type == Type::LineWeight ? Type::Int : type, text, integer, reason);
}

bool IsNumeric(Type type)
{
    return type == Type::Double || (IsInteger(type) && type != Type::Bool);
}

bool ParseRule(const std::string& cell, Type type, Table::Rule& rule, std::string& reason)
{
    rule = Table::Rule();
    const std::string::size_type colon = cell.find(':');
    const std::string kind = cell.substr(0, colon);
    const bool hasArgument = colon != std::string::npos;
    const std::string argument = hasArgument ? cell.substr(colon + 1) : std::string();
    const std::string typeCode = Table::TypeCode(type);

    if (kind == "any" && !hasArgument) {
        rule.kind = RuleKind::Any;
        return true;
    }
    if (kind == "folder" && !hasArgument) {
        rule.kind = RuleKind::Folder;
        if (type == Type::String)
            return true;
        reason = "rule folder needs type str, not " + typeCode;
        return false;
    }
    if (kind == "special" && hasArgument) {
        rule.kind = RuleKind::Special;
        rule.specialName = argument;
        if (std::find(std::begin(kSpecialRules), std::end(kSpecialRules), argument)
            != std::end(kSpecialRules))
            return true;
        reason = "unknown special rule \"" + argument + "\"";
        return false;
    }
    if (kind == "range" && hasArgument) {
        rule.kind = RuleKind::Range;
        const std::string::size_type dots = argument.find("..");
        if (dots == std::string::npos) {
            reason = "rule range is written range:LOW..HIGH";
            return false;
        }
        rule.bounds = {argument.substr(0, dots), argument.substr(dots + 2)};
    } else if (kind == "min" && hasArgument) {
        rule.kind = RuleKind::Min;
        rule.bounds = {argument};
    } else if (kind == "set" && hasArgument) {
        rule.kind = RuleKind::Set;
        rule.bounds = Split(argument, ',');
    } else {
        reason = "unknown rule \"" + cell + "\"";
        return false;
    }

    if (!IsNumeric(type) || (rule.kind == RuleKind::Set && type == Type::Double)) {
        reason = "rule " + kind + " does not apply to type " + typeCode;
        return false;
    }
    for (const std::string& bound : rule.bounds) {
        if (!ParseBound(bound, type, reason)) {
            reason = "rule " + cell + ": " + reason;
            return false;
        }
    }
    if (rule.kind == RuleKind::Range) {
        double low = 0.0;
        double high = 0.0;
        ParseReal(rule.bounds[0], low);
        ParseReal(rule.bounds[1], high);
        long long integerLow = 0;
        long long integerHigh = 0;
        const bool integers = ParseInteger(rule.bounds[0], integerLow)
                              && ParseInteger(rule.bounds[1], integerHigh);
        if (integers ? integerLow > integerHigh : low > high) {
            reason = "rule " + cell + " is empty";
            return false;
        }
    }
    if (rule.kind == RuleKind::Set) {
        std::vector<long long> members;
        for (const std::string& bound : rule.bounds) {
            long long member = 0;
            ParseInteger(bound, member);
            if (std::find(members.begin(), members.end(), member) != members.end()) {
                reason = "rule " + cell + " lists " + bound + " twice";
                return false;
            }
            members.push_back(member);
        }
    }
    return true;
}

// Whether a default lies within its rule: a table with a default the setter
// would refuse is more likely mistyped than meant.
bool Satisfies(const Table::Value& value, Type type, const Table::Rule& rule)
{
    if (rule.kind != RuleKind::Range && rule.kind != RuleKind::Min
        && rule.kind != RuleKind::Set)
        return true;
    if (type == Type::Double) {
        double low = 0.0;
        double high = std::numeric_limits<double>::infinity();
        ParseReal(rule.bounds[0], low);
        if (rule.kind == RuleKind::Range)
            ParseReal(rule.bounds[1], high);
        return value.real >= low && value.real <= high;
    }
    std::vector<long long> bounds;
    for (const std::string& text : rule.bounds) {
        long long bound = 0;
        ParseInteger(text, bound);
        bounds.push_back(bound);
    }
    switch (rule.kind) {
    case RuleKind::Range: return value.integer >= bounds[0] && value.integer <= bounds[1];
    case RuleKind::Min: return value.integer >= bounds[0];
    default: return std::find(bounds.begin(), bounds.end(), value.integer) != bounds.end();
    }
}

const FamilyInfo& InfoOf(Family family)
{
    for (const FamilyInfo& info : kFamilies) {
        if (info.family == family)
            return info;
    }
    return kFamilies[0];
}

bool IsValidName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// One data line into a row; false with the first fault of the line.
bool ParseRow(const std::vector<std::string>& cells, Table::Row& row, std::string& reason)
{
    long long id = 0;
    if (!ParseInteger(cells[0], id) || id < std::numeric_limits<short>::min()
        || id > std::numeric_limits<unsigned short>::max()) {
        reason = "id \"" + cells[0] + "\" is not an integer of 16 bits";
        return false;
    }
    row.id = static_cast<int>(id);

    row.name = cells[1];
    if (!IsValidName(row.name)) {
        reason = "name \"" + row.name + "\" is not letters, digits and _";
        return false;
    }

    const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                   [&](const TypeInfo& info) { return cells[2] == info.code; });
    if (type == std::end(kTypes)) {
        reason = "unknown type \"" + cells[2] + "\"";
        return false;
    }
    row.type = type->type;

    if (cells[3] != "ro" && cells[3] != "rw") {
        reason = "access \"" + cells[3] + "\" is neither ro nor rw";
        return false;
    }
    row.readOnly = cells[3] == "ro";

    const auto family = std::find_if(
        std::begin(kFamilies), std::end(kFamilies),
        [&](const FamilyInfo& info) { return cells[4] == info.token; });
    if (family == std::end(kFamilies)) {
        reason = "unknown family \"" + cells[4] + "\"";
        return false;
    }
    row.family = family->family;
    if (row.id < family->firstId || row.id > family->lastId) {
        reason = "id " + cells[0] + " lies outside family " + family->token + " ("
                 + std::to_string(family->firstId) + ".." + std::to_string(family->lastId) + ")";
        return false;
    }

    if (!ParseValue(cells[5], row.type, row.metric, reason)) {
        reason = "default: " + reason;
        return false;
    }
    row.hasImperial = !cells[6].empty();
    if (row.hasImperial && row.family != Family::Drawing) {
        reason = "only drawing variables have an imperial default";
        return false;
    }
    if (!row.hasImperial)
        row.imperial = row.metric;
    else if (!ParseValue(cells[6], row.type, row.imperial, reason)) {
        reason = "imperial default: " + reason;
        return false;
    }

    const auto persistence = std::find_if(
        std::begin(kPersistences), std::end(kPersistences),
        [&](const PersistenceInfo& info) { return cells[7] == info.token; });
    if (persistence == std::end(kPersistences)) {
        reason = "unknown persistence \"" + cells[7] + "\"";
        return false;
    }
    row.persistence = persistence->persistence;
    const bool profileKept = row.family == Family::App || row.family == Family::Kit;
    const bool textKept = row.persistence == Persistence::Text
                          || row.persistence == Persistence::KitField;
    const bool fits = row.family == Family::App
                          ? row.persistence == Persistence::Saved
                                || row.persistence == Persistence::LoadOnly
                                || row.persistence == Persistence::Reset
                          : row.family == Family::Kit ? textKept
                                                      : row.persistence == Persistence::None;
    if (!fits) {
        reason = std::string("persistence ") + persistence->token + " does not fit family "
                 + family->token
                 + (profileKept ? "" : " (only app and kit variables are kept in the profile)");
        return false;
    }
    if (row.persistence == Persistence::Reset && !row.readOnly) {
        reason = "persistence reset is for read-only variables";
        return false;
    }
    // The profile keeps a program's own value in its own settings type, and
    // the settings have typed reads for these five only.
    const bool ownValueKept =
        row.persistence == Persistence::Saved || row.persistence == Persistence::LoadOnly;
    if (ownValueKept && row.type != Type::Short && row.type != Type::Int
        && row.type != Type::Bool && row.type != Type::Double && row.type != Type::String) {
        reason = "persistence " + cells[7] + " needs type s, i, b, d or str, not " + cells[2];
        return false;
    }

    row.converter = cells[8];
    if (textKept != !row.converter.empty()) {
        reason = textKept ? "persistence " + cells[7] + " needs a converter"
                          : "a converter belongs only to text and kitfield variables";
        return false;
    }
    if (textKept) {
        const auto converter = std::find_if(
            std::begin(kConverters), std::end(kConverters),
            [&](const ConverterInfo& info) { return row.converter == info.name; });
        if (converter == std::end(kConverters)) {
            reason = "unknown converter \"" + row.converter + "\"";
            return false;
        }
        if (converter->type != row.type) {
            reason = "converter " + row.converter + " yields " + Table::TypeCode(converter->type)
                     + ", not " + cells[2];
            return false;
        }
    }

    if (!ParseRule(cells[9], row.type, row.rule, reason))
        return false;
    if (!Satisfies(row.metric, row.type, row.rule)
        || !Satisfies(row.imperial, row.type, row.rule)) {
        reason = "default " + (Satisfies(row.metric, row.type, row.rule) ? cells[6] : cells[5])
                 + " breaks rule " + cells[9];
        return false;
    }

    row.special = Accessors::None;
    row.specialOwner.clear();
    if (!cells[10].empty()) {
        const std::string::size_type colon = cells[10].find(':');
        const std::string owner = cells[10].substr(0, colon);
        const std::string which = colon == std::string::npos ? "" : cells[10].substr(colon + 1);
        const auto accessors = std::find_if(
            std::begin(kAccessors) + 1, std::end(kAccessors),
            [&](const AccessorsInfo& info) { return which == info.token; });
        if (std::find(std::begin(kSpecialOwners), std::end(kSpecialOwners), owner)
                == std::end(kSpecialOwners)
            || accessors == std::end(kAccessors)) {
            reason = "special \"" + cells[10] + "\" is not OWNER:get, OWNER:set or OWNER:getset"
                     " with a known owner";
            return false;
        }
        row.special = accessors->accessors;
        row.specialOwner = owner;
    }
    return true;
}

} // namespace

bool CTqSysVarTable::Read(std::istream& in, const std::string& fileName,
                          std::vector<std::string>* pErrors)
{
    std::vector<std::string> errors;
    const auto fail = [&](int line, const std::string& reason) {
        errors.push_back(fileName + ":" + std::to_string(line) + ": " + reason);
    };

    std::vector<Row> rows;
    std::map<int, int> lineById;
    std::map<std::string, const Row*> rowByFoldedName;
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text[0] == '#')
            continue;
        const std::vector<std::string> cells = Split(text, '\t');
        if (cells.size() != kColumnCount) {
            fail(lineNumber, "expected " + std::to_string(kColumnCount)
                                 + " tab-separated columns, found "
                                 + std::to_string(cells.size()));
            continue;
        }
        Row row;
        row.line = lineNumber;
        std::string reason;
        if (!ParseRow(cells, row, reason)) {
            fail(lineNumber, reason);
            continue;
        }

        if (const auto seen = lineById.find(row.id); seen != lineById.end())
            fail(lineNumber, "id " + std::to_string(row.id) + " is already used on line "
                                 + std::to_string(seen->second));
        else
            lineById.emplace(row.id, lineNumber);

        if (!rows.empty()) {
            const Row& previous = rows.back();
            if (row.family < previous.family)
                fail(lineNumber, std::string("family ") + FamilyToken(row.family)
                                     + " comes after family " + FamilyToken(previous.family)
                                     + "; the order is menu, app, drawing, quasi, kit");
            else if (row.family == previous.family && row.id <= previous.id)
                fail(lineNumber, "id " + std::to_string(row.id) + " follows "
                                     + std::to_string(previous.id)
                                     + "; ids ascend within a family");
        }
        rows.push_back(row);
    }
    if (in.bad())
        errors.push_back(fileName + ": read error");

    // Names are compared once all rows are in, so the message can name both
    // lines whichever comes first.
    for (const Row& row : rows) {
        const auto [seen, added] = rowByFoldedName.emplace(Lower(row.name), &row);
        if (added)
            continue;
        const Row& first = *seen->second;
        fail(row.line, "name " + row.name
                           + (first.name == row.name ? " repeats" : " differs only in case from "
                                                                        + first.name)
                           + " on line " + std::to_string(first.line));
    }
    if (rows.empty() && errors.empty())
        errors.push_back(fileName + ": the table has no variable rows");

    if (!errors.empty()) {
        if (pErrors)
            *pErrors = std::move(errors);
        return false;
    }
    m_rows = std::move(rows);
    return true;
}

bool CTqSysVarTable::ReadFile(const std::string& path, std::vector<std::string>* pErrors)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (pErrors)
            *pErrors = {path + ": cannot be opened"};
        return false;
    }
    return Read(in, path, pErrors);
}

const char* CTqSysVarTable::TypeCode(Type type)
{
    for (const TypeInfo& info : kTypes) {
        if (info.type == type)
            return info.code;
    }
    return "?";
}

const char* CTqSysVarTable::CppType(Type type)
{
    for (const TypeInfo& info : kTypes) {
        if (info.type == type)
            return info.cpp;
    }
    return "?";
}

const char* CTqSysVarTable::FamilyToken(Family family)
{
    return InfoOf(family).token;
}

const char* CTqSysVarTable::PersistenceToken(Persistence persistence)
{
    for (const PersistenceInfo& info : kPersistences) {
        if (info.persistence == persistence)
            return info.token;
    }
    return "?";
}

const char* CTqSysVarTable::AccessorsToken(Accessors accessors)
{
    for (const AccessorsInfo& info : kAccessors) {
        if (info.accessors == accessors)
            return info.token;
    }
    return "?";
}
