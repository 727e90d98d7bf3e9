// tqsysvargen <table.tsv> <output.inc> [<host-variables.inc>]
//
// Checks the system-variable table and writes its X-macro rows; given a third
// path, also the rows of the host variable store (the program's own
// application-wide variables), which the kernel's host services interface
// includes without reaching into the shell's build folder. Run by the
// build: a faulty table prints one "file:line: reason" per fault and fails the
// build before anything is compiled from it. The output is rewritten only
// when its text changes, so touching the table without changing a row
// recompiles nothing.

#include <TqCppLiterals.h>
#include "TqSysVarTable.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using Table = CTqSysVarTable;
using Row = Table::Row;
using Type = Table::Type;

constexpr std::size_t kLineWidth = 99;
constexpr const char* kContinuation = "    ";

// Application-wide variables whose accessors in the host store are written by
// hand, and where their value lives: each lives in the file-location
// variables and has no member ("elsewhere"), so that the file locations, the
// log and the autosave read the very value the command line sets, and there
// is one LANGUAGE for the file locations and the kit.
struct HandWritten
{
    const char* name;
    const char* accessors;
};
constexpr HandWritten kHandWrittenAccessors[] = {{"LANGUAGE", "elsewhere"},
                                                 {"LOGFILEPATH", "elsewhere"},
                                                 {"SAVEFILEPATH", "elsewhere"},
                                                 {"XLOADPATH", "elsewhere"}};

struct FamilyHeading
{
    Table::Family family;
    const char* heading;
};
constexpr FamilyHeading kHeadings[] = {
    {Table::Family::Menu, "MENUNAME, read from the kit's own database"},
    {Table::Family::App, "Application-wide variables of the program"},
    {Table::Family::Drawing, "Per-drawing variables, held by each database"},
    {Table::Family::Quasi, "Variables taken over from the kit, held by each database"},
    {Table::Family::Kit, "Application-wide variables declared by the kit's host services"},
};

std::string Tuple(const char* type, const std::vector<std::string>& coordinates)
{
    std::string literal = std::string(type) + "(";
    for (std::size_t i = 0; i < coordinates.size(); ++i)
        literal += (i ? ", " : "") + RealLiteral(coordinates[i]);
    return literal + ")";
}

std::string Cast(const char* type, const std::string& text)
{
    return std::string("static_cast<") + type + ">(" + text + ")";
}

// A default as a C++ expression of the variable's own type.
std::string ValueLiteral(Type type, const Table::Value& value)
{
    switch (type) {
    case Type::Short: return "short(" + value.text + ")";
    case Type::Int:
        return value.integer == INT_MIN ? std::string("(-2147483647 - 1)") : value.text;
    case Type::Bool: return value.integer ? "true" : "false";
    case Type::Double: return RealLiteral(value.text);
    case Type::UInt: return value.text + "u";
    case Type::String:
        return value.text.empty() ? std::string("OdString()")
                                  : "OdString(" + WideStringLiteral(value.text) + ")";
    case Type::Point2d:
    case Type::Point3d:
    case Type::Vector3d: return Tuple(Table::CppType(type), value.coordinates);
    case Type::ObjectId:
    case Type::Date: return std::string(Table::CppType(type)) + "()";
    default: return Cast(Table::CppType(type), value.text);
    }
}

// The rule as a macro call, split at its commas so that a long set of
// values wraps like any other argument list.
std::vector<std::string> RuleLiteral(Type type, const Table::Rule& rule)
{
    std::string macro;
    switch (rule.kind) {
    case Table::RuleKind::Any: return {"TQ_RULE_ANY()"};
    case Table::RuleKind::Folder: return {"TQ_RULE_FOLDER()"};
    case Table::RuleKind::Special: return {"TQ_RULE_SPECIAL(" + rule.specialName + ")"};
    case Table::RuleKind::Range: macro = "TQ_RULE_RANGE("; break;
    case Table::RuleKind::Min: macro = "TQ_RULE_MIN("; break;
    case Table::RuleKind::Set: macro = "TQ_RULE_SET("; break;
    }
    std::vector<std::string> pieces;
    for (const std::string& bound : rule.bounds)
        pieces.push_back(type == Type::Double ? RealLiteral(bound) : bound);
    pieces.front() = macro + pieces.front();
    pieces.back() += ")";
    return pieces;
}

// Appends the arguments to line, breaking before an argument that would pass
// the line width, the way a formatter lays out a long call.
void AppendWrapped(std::string& out, std::string line, const std::vector<std::string>& arguments,
                   const char* end)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string piece = arguments[i] + (i + 1 < arguments.size() ? "," : end);
        if (line.size() + 1 + piece.size() > kLineWidth && line != kContinuation) {
            out += line + "\n";
            line = kContinuation;
        }
        if (line != kContinuation && !line.empty() && line.back() != '(')
            line += ' ';
        line += piece;
    }
    out += line + "\n";
}

void AppendRow(std::string& out, const Row& row)
{
    const char* none = "none";
    AppendWrapped(out, std::string("TQ_SYSVAR_") + Table::FamilyToken(row.family) + "(",
                  {std::to_string(row.id), row.name, "\"" + row.name + "\"",
                   Table::TypeCode(row.type), Table::CppType(row.type),
                   row.readOnly ? "true" : "false", Table::FamilyToken(row.family)},
                  ",");
    AppendWrapped(out, kContinuation,
                  {ValueLiteral(row.type, row.metric), ValueLiteral(row.type, row.imperial)}, ",");
    std::vector<std::string> rest = RuleLiteral(row.type, row.rule);
    rest.insert(rest.end(), {Table::PersistenceToken(row.persistence),
                             row.converter.empty() ? none : row.converter,
                             Table::AccessorsToken(row.special),
                             row.specialOwner.empty() ? none : row.specialOwner});
    AppendWrapped(out, kContinuation, rest, ")");
}

std::string XMacroRows(const Table& table, const std::string& tableName)
{
    std::string out = "// Generated by tqsysvargen from " + tableName
                      + "; change the table, not this file.\n";
    out += R"(//
// One row per system variable, in registration order, each a call of its
// family's macro: TQ_SYSVAR_menu, TQ_SYSVAR_app, TQ_SYSVAR_drawing,
// TQ_SYSVAR_quasi or TQ_SYSVAR_kit. Before including this file define the
// family macros of the rows you want, or TQ_SYSVAR for every row: a family
// macro left undefined passes its rows to TQ_SYSVAR when that is defined,
// and drops them otherwise. The file undefines all six at its end.
//
// TQ_SYSVAR(id, NAME, "NAME", code, type, readOnly, family,
//     metricDefault, imperialDefault,
//     rule, persistence, converter, special, specialOwner)
//
//   NAME             the name as a bare token, for pasting (get##NAME)
//   code             the table's type code: s i b d c us ui str pt2 pt3 vec3
//                    oid cp date lw proxy
//   type             the C++ value type
//   readOnly         true when registered without a by-name setter
//   family           menu, app, drawing, quasi or kit
//   ...Default       C++ expressions of the value type; the two differ only
//                    for drawing variables that depend on the unit system
//   rule             TQ_RULE_ANY(), TQ_RULE_RANGE(low, high), TQ_RULE_MIN(low),
//                    TQ_RULE_SET(a, b, ...), TQ_RULE_FOLDER() or
//                    TQ_RULE_SPECIAL(name); an includer that expands the
//                    rule defines these
//   persistence      none, saved, loadonly, reset, text or kitfield
//   converter        the CTqVariablesConversion function, or none
//   special          which typed accessors do more than read or store the
//                    member: none, get, set or getset
//   specialOwner     the code that does it: none, alias, state, view,
//                    dictionary or environment

)";
    std::string anyDefined = "!defined(TQ_SYSVAR)";
    for (const FamilyHeading& heading : kHeadings)
        anyDefined +=
            std::string(" && !defined(TQ_SYSVAR_") + Table::FamilyToken(heading.family) + ")";
    out += "#if " + anyDefined + "\n#error \"Define TQ_SYSVAR or a family macro before including "
           "TqSysVarTable.inc\"\n#endif\n";
    // Object-like defaults: a row's arguments reach TQ_SYSVAR as written,
    // not expanded first, so a rule macro that expands to commas stays one
    // argument.
    out += "#define TQ_SYSVAR_DROP(...)\n";
    for (const FamilyHeading& heading : kHeadings) {
        const std::string macro = std::string("TQ_SYSVAR_") + Table::FamilyToken(heading.family);
        out += "#ifndef " + macro + "\n#ifdef TQ_SYSVAR\n#define " + macro
               + " TQ_SYSVAR\n#else\n#define " + macro + " TQ_SYSVAR_DROP\n#endif\n#endif\n";
    }
    const Row* previous = nullptr;
    for (const Row& row : table.Rows()) {
        if (!previous || previous->family != row.family) {
            for (const FamilyHeading& heading : kHeadings) {
                if (heading.family == row.family)
                    out += std::string("\n// ") + heading.heading + "\n";
            }
        }
        out += "\n";
        AppendRow(out, row);
        previous = &row;
    }
    out += "\n#undef TQ_SYSVAR\n#undef TQ_SYSVAR_DROP\n";
    for (const FamilyHeading& heading : kHeadings)
        out += std::string("#undef TQ_SYSVAR_") + Table::FamilyToken(heading.family) + "\n";
    return out;
}

const char* AccessorsKind(const Row& row)
{
    for (const HandWritten& handWritten : kHandWrittenAccessors) {
        if (row.name == handWritten.name)
            return handWritten.accessors;
    }
    return "generated";
}

std::string HostVariableRows(const Table& table, const std::string& tableName)
{
    std::string out = "// Generated by tqsysvargen from " + tableName
                      + "; change the table, not this file.\n";
    out += R"(//
// The program's own application-wide variables, in id order, as the host
// variable store holds them: one typed getter and setter each on the kernel's
// host services interface, one member each in the shell's implementation.
// Define TQ_HOST_VARIABLE before including this file; the file undefines it
// at its end.
//
// TQ_HOST_VARIABLE(id, NAME, type, default, accessors, persistence, rule)
//
//   NAME             the name as a bare token, for pasting (get##NAME)
//   type             the C++ value type
//   default          the default as a C++ expression of the value type
//   accessors        generated: the store's typed accessors read the member
//                    and change it through the generic setter; elsewhere:
//                    written by hand, the value kept outside the store (no
//                    member)
//   persistence      how the profile keeps it: saved, loadonly or reset
//   rule             the values the setter accepts, as in TqSysVarTable.inc
//
// Then, when the includer defines it, one row per variable whose generated
// accessors call a hand-written hook (the table's special column):
//
// TQ_HOST_SPECIAL(id, type, special)
//
//   special          which hooks are written by hand: get, set or getset

#ifndef TQ_HOST_VARIABLE
#error "Define TQ_HOST_VARIABLE before including TqHostAppVariables.inc"
#endif
#ifndef TQ_HOST_SPECIAL
#define TQ_HOST_SPECIAL(id, type, special)
#endif

)";
    for (const Row& row : table.Rows()) {
        if (row.family != Table::Family::App)
            continue;
        std::vector<std::string> arguments = {std::to_string(row.id), row.name,
                                               Table::CppType(row.type),
                                               ValueLiteral(row.type, row.metric),
                                               AccessorsKind(row),
                                               Table::PersistenceToken(row.persistence)};
        const std::vector<std::string> rule = RuleLiteral(row.type, row.rule);
        arguments.insert(arguments.end(), rule.begin(), rule.end());
        AppendWrapped(out, "TQ_HOST_VARIABLE(", arguments, ")");
    }
    out += "\n";
    for (const Row& row : table.Rows()) {
        if (row.family != Table::Family::App || row.specialOwner.empty()
            || std::string(AccessorsKind(row)) != "generated")
            continue;
        AppendWrapped(out, "TQ_HOST_SPECIAL(",
                      {std::to_string(row.id), Table::CppType(row.type),
                       Table::AccessorsToken(row.special)},
                      ")");
    }
    out += "\n#undef TQ_HOST_VARIABLE\n#undef TQ_HOST_SPECIAL\n";
    return out;
}

// How many variables the profile keeps each way. The load and save of a
// profile are generated from the persistence column, so a mistyped cell
// would silently start or stop keeping a user's setting; a change of these
// figures must be meant, and made here too.
struct PersistenceCount
{
    Table::Family family;
    Table::Persistence persistence;
    const char* typeCode;       // null: every type
    int count;
};
constexpr PersistenceCount kPersistenceCounts[] = {
    {Table::Family::App, Table::Persistence::Saved, "s", 184},
    {Table::Family::App, Table::Persistence::Saved, "i", 28},
    {Table::Family::App, Table::Persistence::Saved, "b", 17},
    {Table::Family::App, Table::Persistence::Saved, "d", 8},
    {Table::Family::App, Table::Persistence::Saved, "str", 40},
    {Table::Family::App, Table::Persistence::LoadOnly, "i", 1},
    {Table::Family::App, Table::Persistence::LoadOnly, "str", 1},
    {Table::Family::App, Table::Persistence::LoadOnly, nullptr, 2},
    {Table::Family::App, Table::Persistence::Reset, nullptr, 55},
    {Table::Family::Kit, Table::Persistence::Text, nullptr, 80},
    {Table::Family::Kit, Table::Persistence::KitField, nullptr, 2},
};

// One message per figure the table does not match.
std::vector<std::string> PersistenceCountFaults(const Table& table)
{
    std::vector<std::string> faults;
    for (const PersistenceCount& expected : kPersistenceCounts) {
        int count = 0;
        for (const Row& row : table.Rows()) {
            count += row.family == expected.family && row.persistence == expected.persistence
                     && (!expected.typeCode
                         || std::string(expected.typeCode) == Table::TypeCode(row.type));
        }
        if (count == expected.count)
            continue;
        faults.push_back(std::string(Table::FamilyToken(expected.family)) + " variables of "
                         + "persistence " + Table::PersistenceToken(expected.persistence)
                         + (expected.typeCode ? std::string(" and type ") + expected.typeCode
                                              : std::string())
                         + ": " + std::to_string(count) + ", expected "
                         + std::to_string(expected.count));
    }
    return faults;
}

bool HasText(const std::filesystem::path& path, const std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream current;
    current << in.rdbuf();
    return current.str() == text;
}

// Writes a sibling file and renames it over the output, so an interrupted
// run never leaves half a file for the compiler.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text,
                    std::string& error)
{
    if (HasText(path, text))
        return true;
    std::error_code code;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), code);
    if (code) {
        error = "cannot create the folder: " + code.message();
        return false;
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, code);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, code);
    if (code) {
        error = "cannot replace the file: " + code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: tqsysvargen <table.tsv> <output.inc> [<host-variables.inc>]\n";
        return 2;
    }
    const std::filesystem::path tablePath = argv[1];
    const std::filesystem::path outputPath = argv[2];

    CTqSysVarTable table;
    std::vector<std::string> errors;
    if (!table.ReadFile(tablePath.string(), &errors)) {
        for (const std::string& error : errors)
            std::cerr << error << "\n";
        std::cerr << "tqsysvargen: " << errors.size() << " fault(s) in the table; "
                  << outputPath.filename().string() << " not written\n";
        return 1;
    }

    // The program's table (the one the host variable store is made from)
    // must keep the profile's figures; nothing is written when it does not.
    if (argc == 4) {
        const std::vector<std::string> faults = PersistenceCountFaults(table);
        for (const std::string& fault : faults)
            std::cerr << tablePath.string() << ": " << fault << "\n";
        if (!faults.empty()) {
            std::cerr << "tqsysvargen: the persistence column changed the profile's figures; "
                      << outputPath.filename().string() << " not written\n";
            return 1;
        }
    }

    std::string error;
    if (!WriteIfChanged(outputPath, XMacroRows(table, tablePath.filename().string()), error)) {
        std::cerr << outputPath.string() << ": " << error << "\n";
        return 1;
    }
    if (argc == 4) {
        // A renamed or moved variable must not quietly lose its hand-written
        // accessors to generated ones.
        for (const HandWritten& handWritten : kHandWrittenAccessors) {
            bool bFound = false;
            for (const Row& row : table.Rows())
                bFound = bFound
                         || (row.name == handWritten.name && row.family == Table::Family::App);
            if (!bFound) {
                std::cerr << tablePath.string() << ": " << handWritten.name
                          << " has hand-written host accessors but is no application-wide "
                             "variable of the table\n";
                return 1;
            }
        }
        const std::filesystem::path hostPath = argv[3];
        if (!WriteIfChanged(hostPath, HostVariableRows(table, tablePath.filename().string()),
                            error)) {
            std::cerr << hostPath.string() << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
