// tqprefgen <preferences.tsv> <output.inc>
// tqprefgen <preferences.tsv> --interfaces <folder>
// tqprefgen <preferences.tsv> --classes <folder>
//
// Checks the preference table and writes its X-macro rows; with --interfaces
// the kernel's group interfaces (kernel/TqPreferences<Name>.h and .cpp below
// folder), with --classes the shell's group classes (settings/<Class>.h and
// .cpp) of the groups whose code the table leaves to the generator. Run by the build:
// a faulty table prints one "file:line: reason" per fault and fails the build
// before anything is compiled from it. The output is rewritten only when its
// text changes, so touching the table without changing a row recompiles
// nothing.

#include <TqCppLiterals.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Kind
{
    const char* token;
    const char* accessorType;
    const char* memberType;
};

// The member of the 32-bit kinds is an int: the file holds an int, and the
// accessors convert.
constexpr Kind kKinds[] = {
    {"bool", "bool", "bool"},
    {"intbool", "bool", "int"},
    {"int", "int", "int"},
    {"double", "double", "double"},
    {"string", "CTqString", "CTqString"},
    {"uint", "unsigned int", "int"},
    {"ushort", "unsigned short", "int"},
    {"ulong", "unsigned long", "int"},
    {"handle64", "unsigned long", "unsigned long"},
    {"point2d", "OdGePoint2d", "OdGePoint2d"},
};

struct Value
{
    int line = 0;
    std::string key1;
    std::string key2;
    std::string accessor;
    std::string kind;
    std::string accessorType;
    std::string memberType;
    std::string defaultExpr;
    std::string initialExpr;
    std::string persistence;
    std::string setter;
};

struct Group
{
    int line = 0;
    std::string settingsGroup;
    std::string className;
    std::string interfaceName;
    std::string stem;            // the interface without "CTqPreferences"
    std::string code;            // both, interface or none: what is generated
    std::string about;           // what the group is about, for the interface's comment
    bool bSharesValues = false;
    std::vector<Value> values;
};

class Parser
{
public:
    explicit Parser(std::string fileName) : m_fileName(std::move(fileName)) {}

    bool Parse(std::istream& in)
    {
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            if (text.empty() || text[0] == '#')
                continue;
            const std::vector<std::string> columns = Split(text);
            if (columns[0] == "group")
                ParseGroup(line, columns);
            else if (columns[0] == "value")
                ParseValue(line, columns);
            else
                Fault(line, "a row starts with \"group\" or \"value\", not \"" + columns[0]
                                + "\"");
        }
        for (const Group& group : m_groups) {
            if (!group.bSharesValues && group.values.empty())
                Fault(group.line, "group " + group.className + " has no values");
        }
        if (m_groups.empty())
            Fault(line, "the table has no groups");
        return m_nFaults == 0;
    }

    const std::vector<Group>& Groups() const { return m_groups; }

private:
    static std::vector<std::string> Split(const std::string& text)
    {
        std::vector<std::string> columns;
        std::string::size_type start = 0;
        while (true) {
            const std::string::size_type tab = text.find('\t', start);
            columns.push_back(text.substr(start, tab - start));
            if (tab == std::string::npos)
                return columns;
            start = tab + 1;
        }
    }

    void Fault(int line, const std::string& reason)
    {
        std::cerr << m_fileName << ':' << line << ": " << reason << '\n';
        ++m_nFaults;
    }

    static bool IsIdentifierTail(const std::string& text)
    {
        if (text.empty())
            return false;
        for (const char c : text) {
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
                return false;
        }
        return true;
    }

    void ParseGroup(int line, const std::vector<std::string>& columns)
    {
        if (columns.size() != 6) {
            Fault(line, "a group row has 6 columns, this one " + std::to_string(columns.size()));
            return;
        }
        Group group;
        group.line = line;
        group.settingsGroup = columns[1];
        group.className = columns[2];
        group.interfaceName = columns[3];
        group.code = columns[4];
        group.about = columns[5];
        if (group.code != "both" && group.code != "interface" && group.code != "none")
            Fault(line, "the code is both, interface or none, not \"" + group.code + "\"");
        if (group.code != "none" && (group.about.empty() || group.about == "-"))
            Fault(line, "a generated interface says what its group is about");
        const std::string prefix = "CTqPreferences";
        if (group.interfaceName.compare(0, prefix.size(), prefix) != 0
            || !IsIdentifierTail(group.interfaceName.substr(prefix.size()))) {
            Fault(line, "the interface \"" + group.interfaceName
                            + "\" is not CTqPreferences<Name>");
            return;
        }
        if (group.className.size() < 8 || !IsIdentifierTail(group.className)
            || group.className.compare(0, 3, "CTq") != 0
            || group.className.compare(group.className.size() - 4, 4, "Impl") != 0) {
            Fault(line, "the class \"" + group.className + "\" is not CTq<Name>Impl");
            return;
        }
        if (!m_settingsGroups.insert(Lower(group.settingsGroup)).second)
            Fault(line, "the settings group \"" + group.settingsGroup + "\" is used twice");
        group.stem = group.interfaceName.substr(prefix.size());
        group.bSharesValues = !m_interfaces.insert(group.interfaceName).second;
        if (group.bSharesValues && group.code != "none")
            Fault(line, "group " + group.className + " shares an earlier group's interface and "
                        "has no code of its own to generate");
        m_groups.push_back(group);
    }

    static std::string Lower(std::string text)
    {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    static bool IsInteger(const std::string& text, long long low, long long high)
    {
        if (text.empty())
            return false;
        errno = 0;
        char* end = nullptr;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        return errno == 0 && *end == '\0' && value >= low && value <= high;
    }

    static bool IsReal(const std::string& text)
    {
        if (text.empty())
            return false;
        char* end = nullptr;
        std::strtod(text.c_str(), &end);
        return *end == '\0';
    }

    // The value as a C++ expression of the member type; empty (and a fault)
    // when it does not fit the kind.
    std::string Expression(int line, const Value& value, const std::string& text)
    {
        const std::string& kind = value.kind;
        std::string expression;
        if (kind == "bool") {
            if (text == "true" || text == "false")
                expression = text;
        } else if (kind == "intbool") {
            if (text == "0" || text == "1")
                expression = text;
        } else if (kind == "int") {
            if (IsInteger(text, INT_MIN + 1LL, INT_MAX))
                expression = text;
        } else if (kind == "uint" || kind == "ulong") {
            if (IsInteger(text, 0, INT_MAX))
                expression = text;
        } else if (kind == "ushort") {
            if (IsInteger(text, 0, 65535))
                expression = text;
        } else if (kind == "handle64") {
            if (IsInteger(text, 0, LLONG_MAX))
                expression = text + "ul";
        } else if (kind == "double") {
            if (IsReal(text))
                expression = RealLiteral(text);
        } else if (kind == "string") {
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                expression = WideStringLiteral(text.substr(1, text.size() - 2));
        } else if (kind == "point2d") {
            const std::string::size_type comma = text.find(',');
            if (comma != std::string::npos && IsReal(text.substr(0, comma))
                && IsReal(text.substr(comma + 1))) {
                expression = "OdGePoint2d(" + RealLiteral(text.substr(0, comma)) + ", "
                             + RealLiteral(text.substr(comma + 1)) + ")";
            }
        } else if (kind == "enum") {
            if (IsInteger(text, 0, INT_MAX))
                expression = "static_cast<" + value.memberType + ">(" + text + ")";
        }
        if (expression.empty())
            Fault(line, "\"" + text + "\" is no value of the type " + kind);
        return expression;
    }

    void ParseValue(int line, const std::vector<std::string>& columns)
    {
        if (columns.size() != 8) {
            Fault(line, "a value row has 8 columns, this one " + std::to_string(columns.size()));
            return;
        }
        if (m_groups.empty()) {
            Fault(line, "a value row before the first group row");
            return;
        }
        Group& group = m_groups.back();
        if (group.bSharesValues) {
            Fault(line, "group " + group.className + " shares the values of an earlier group "
                        "with its interface and has none of its own");
            return;
        }
        Value value;
        value.line = line;
        value.accessor = columns[2];
        if (!IsIdentifierTail(value.accessor))
            Fault(line, "the accessor \"" + value.accessor + "\" is no name");
        const std::string& type = columns[3];
        if (type.compare(0, 5, "enum:") == 0 && IsIdentifierTail(type.substr(5))) {
            value.kind = "enum";
            // Qualified, so that the type also reads outside the interface.
            value.accessorType = value.memberType = group.interfaceName + "::" + type.substr(5);
        } else {
            for (const Kind& kind : kKinds) {
                if (type == kind.token) {
                    value.kind = kind.token;
                    value.accessorType = kind.accessorType;
                    value.memberType = kind.memberType;
                }
            }
        }
        if (value.kind.empty()) {
            Fault(line, "unknown type \"" + type + "\"");
            return;
        }
        value.persistence = columns[6];
        if (value.persistence != "normal" && value.persistence != "loadonly"
            && value.persistence != "memory") {
            Fault(line, "persistence is normal, loadonly or memory, not \"" + value.persistence
                            + "\"");
        }
        value.setter = columns[7];
        if (value.setter != "store" && value.setter != "acts")
            Fault(line, "the setter is store or acts, not \"" + value.setter + "\"");

        const std::string& key = columns[1];
        const std::string::size_type plus = key.find('+');
        if (key == "-") {
            if (value.persistence != "memory")
                Fault(line, "only a value kept in memory has no key");
        } else if (value.persistence == "memory") {
            Fault(line, "a value kept in memory has no key (\"-\")");
        } else if (value.kind == "point2d") {
            if (plus == std::string::npos || !IsIdentifierTail(key.substr(0, plus))
                || !IsIdentifierTail(key.substr(plus + 1))) {
                Fault(line, "a point is kept under two keys, \"X+Y\"");
            } else {
                value.key1 = key.substr(0, plus);
                value.key2 = key.substr(plus + 1);
            }
        } else if (!IsIdentifierTail(key)) {
            Fault(line, "the key \"" + key + "\" is no name");
        } else {
            value.key1 = key;
        }
        if (value.kind == "enum" && value.persistence != "memory")
            Fault(line, "an enumeration has no stored type: it is kept in memory only");
        for (const std::string& name : {value.key1, value.key2}) {
            if (!name.empty() && !m_keys[group.stem].insert(Lower(name)).second)
                Fault(line, "the key \"" + name + "\" is used twice in its group");
        }
        if (!m_accessors[group.stem].insert(value.accessor).second)
            Fault(line, "the accessor \"" + value.accessor + "\" is used twice in its group");

        value.defaultExpr = Expression(line, value, columns[4]);
        value.initialExpr =
            columns[5] == "=" ? value.defaultExpr : Expression(line, value, columns[5]);
        group.values.push_back(value);
    }

    std::string m_fileName;
    std::vector<Group> m_groups;
    std::set<std::string> m_interfaces;
    std::set<std::string> m_settingsGroups;
    std::map<std::string, std::set<std::string>> m_keys;
    std::map<std::string, std::set<std::string>> m_accessors;
    int m_nFaults = 0;
};

std::string Output(const std::vector<Group>& groups, const std::string& tableName)
{
    std::string out = "// Generated by tqprefgen from " + tableName
                      + "; change the table, not this file.\n";
    out += R"(//
// TQ_PREFERENCE_GROUP(Class, Interface, Stem, L"settings group")
//     one row per group, in the order of Load and Save
// TQ_PREFERENCES_<Stem>(Name, kind, AccessorType, MemberType, persistence,
//                       setter, defaultValue, initialValue, L"key", L"key2")
//     one row per value of the groups with interface CTqPreferences<Stem>,
//     in the order of the accessors. kind: bool intbool int double string
//     uint ushort ulong handle64 point2d enum; persistence: normal loadonly
//     memory; setter: store acts. The second key is L"" except for point2d;
//     a memory value has two empty keys.
//
// Define the macros of the rows you want before including this file, or
// TQ_PREFERENCE_VALUE(Interface, <the row's arguments>) for the values of
// every group; the file undefines every one of them at its end, so each
// include starts clean.
)";
    std::vector<std::string> macros = {"TQ_PREFERENCE_GROUP"};
    out += "#define TQ_PREFERENCE_DROP(...)\n";
    out += "#ifndef TQ_PREFERENCE_GROUP\n#define TQ_PREFERENCE_GROUP TQ_PREFERENCE_DROP\n#endif\n";
    for (const Group& group : groups) {
        if (group.bSharesValues)
            continue;
        const std::string macro = "TQ_PREFERENCES_" + group.stem;
        macros.push_back(macro);
        out += "#ifndef " + macro + "\n#ifdef TQ_PREFERENCE_VALUE\n#define " + macro
               + "(...) TQ_PREFERENCE_VALUE(" + group.interfaceName + ", __VA_ARGS__)\n#else\n"
               + "#define " + macro + " TQ_PREFERENCE_DROP\n#endif\n#endif\n";
    }
    macros.push_back("TQ_PREFERENCE_VALUE");
    out += "\n";
    for (const Group& group : groups) {
        out += "TQ_PREFERENCE_GROUP(" + group.className + ", " + group.interfaceName + ", "
               + group.stem + ", L\"" + group.settingsGroup + "\")\n";
    }
    for (const Group& group : groups) {
        if (group.bSharesValues)
            continue;
        out += "\n// " + group.interfaceName + "\n";
        for (const Value& value : group.values) {
            out += "TQ_PREFERENCES_" + group.stem + "(" + value.accessor + ", " + value.kind
                   + ", " + value.accessorType + ", " + value.memberType + ", "
                   + value.persistence + ", " + value.setter + ",\n    " + value.defaultExpr
                   + ",\n    " + value.initialExpr + ", L\"" + value.key1 + "\", L\""
                   + value.key2 + "\")\n";
        }
    }
    out += "\n";
    for (const std::string& macro : macros)
        out += "#undef " + macro + "\n";
    out += "#undef TQ_PREFERENCE_DROP\n";
    return out;
}

// The text of the interface of a group whose interface is generated.
std::string InterfaceHeader(const Group& group, const std::string& tableName)
{
    return "// Generated by tqprefgen from " + tableName + "; change the table, not this file.\n"
           "#pragma once\n\n#include <kit/TqExport.h>\n\n#include <kernel/TqPreferencesAccessors.h>\n\n"
           "// A preference group of a profile: " + group.about + ". The profile's container\n"
           "// owns the group; one getter and setter per value, generated from the\n"
           "// preference table.\n"
           "class TQ_EXPORT " + group.interfaceName + "\n{\npublic:\n"
           "    virtual ~" + group.interfaceName + "();\n\n"
           "#define TQ_PREFERENCES_" + group.stem + " TQ_PREFERENCE_PURE_ACCESSORS\n"
           "#include <TqPreferencesTable.inc>\n};\n";
}

std::string InterfaceSource(const Group& group, const std::string& tableName)
{
    return "// Generated by tqprefgen from " + tableName + "; change the table, not this file.\n"
           "#include <kernel/" + group.interfaceName.substr(1) + ".h>\n\n"
           + group.interfaceName + "::~" + group.interfaceName + "() = default;\n";
}

// The text of the shell's class of a group whose class is generated: the
// values are all the class has, and its Apply does nothing.
std::string ClassHeader(const Group& group, const std::string& tableName)
{
    const std::string& c = group.className;
    const std::string rows = "#define TQ_PREFERENCES_" + group.stem + " ";
    return "// Generated by tqprefgen from " + tableName + "; change the table, not this file.\n"
           "#pragma once\n\n#include <kit/TqExport.h>\n\n#include <settings/TqPreferenceAccess.h>\n\n"
           "#include <kernel/" + group.interfaceName.substr(1) + ".h>\n\n"
           "class CTqSettingsImpl;\n\n"
           "// The \"" + group.settingsGroup + "\" group of a profile's preferences. The profile's\n"
           "// container constructs, loads, saves and applies it; the values and their\n"
           "// defaults come from the preference table.\n"
           "class TQ_EXPORT " + c + " : public " + group.interfaceName + "\n{\npublic:\n"
           "    static const CTqString s_GroupName;\n\n"
           "    " + c + "();\n\n"
           + rows + "TQ_PREFERENCE_DECLARE_ACCESSORS\n#include <TqPreferencesTable.inc>\n\n"
           "    void Load(CTqSettingsImpl* pSettings);\n"
           "    void Save(CTqSettingsImpl* pSettings);\n"
           "    void Apply() {}\n\nprivate:\n"
           + rows + "TQ_PREFERENCE_DECLARE_MEMBER\n#include <TqPreferencesTable.inc>\n};\n";
}

std::string ClassSource(const Group& group, const std::string& tableName)
{
    const std::string& c = group.className;
    const std::string rows = "#define TQ_PREFERENCES_" + group.stem + " ";
    return "// Generated by tqprefgen from " + tableName + "; change the table, not this file.\n"
           "#include <settings/" + c.substr(1) + ".h>\n\n"
           "#include <settings/TqSettingsImpl.h>\n\n"
           "#define TQ_PREFERENCE_CLASS " + c + "\n\n"
           "const CTqString " + c + "::s_GroupName =\n"
           "    tqPreferenceGroupName(\"" + c + "\");\n\n"
           + c + "::" + c + "()\n{\n"
           + rows + "TQ_PREFERENCE_INITIALISE\n#include <TqPreferencesTable.inc>\n}\n\n"
           "void " + c + "::Load(CTqSettingsImpl* pSettings)\n{\n"
           "    const CTqString& group = s_GroupName;\n"
           + rows + "TQ_PREFERENCE_LOAD\n#include <TqPreferencesTable.inc>\n}\n\n"
           "void " + c + "::Save(CTqSettingsImpl* pSettings)\n{\n"
           "    const CTqString& group = s_GroupName;\n"
           + rows + "TQ_PREFERENCE_SAVE\n#include <TqPreferencesTable.inc>\n}\n\n"
           + rows + "TQ_PREFERENCE_DEFINE_ACCESSORS\n#include <TqPreferencesTable.inc>\n";
}

// Writes text to path unless the file already holds it, so that an unchanged
// output recompiles nothing.
bool WriteIfChanged(const std::string& path, const std::string& text)
{
    std::ifstream old(path, std::ios::binary);
    std::ostringstream oldText;
    if (old) {
        oldText << old.rdbuf();
        if (oldText.str() == text)
            return true;
    }
    old.close();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        std::cerr << path << ": cannot be written\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const bool bFolderMode = argc == 4
                             && (std::string(argv[2]) == "--interfaces"
                                 || std::string(argv[2]) == "--classes");
    if (argc != 3 && !bFolderMode) {
        std::cerr << "usage: tqprefgen <preferences.tsv> <output.inc>\n"
                     "       tqprefgen <preferences.tsv> --interfaces|--classes <folder>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::string tableName = argv[1];
    const std::string::size_type slash = tableName.find_last_of('/');
    if (slash != std::string::npos)
        tableName = tableName.substr(slash + 1);
    Parser parser(argv[1]);
    if (!parser.Parse(in))
        return 1;
    if (!bFolderMode)
        return WriteIfChanged(argv[2], Output(parser.Groups(), tableName)) ? 0 : 1;

    // The folders below <folder> are made by the build.
    const std::string folder = argv[3];
    const bool bInterfaces = std::string(argv[2]) == "--interfaces";
    bool bWritten = true;
    for (const Group& group : parser.Groups()) {
        if (bInterfaces && group.code != "none") {
            const std::string path = folder + "/kernel/" + group.interfaceName.substr(1);
            bWritten &= WriteIfChanged(path + ".h", InterfaceHeader(group, tableName));
            bWritten &= WriteIfChanged(path + ".cpp", InterfaceSource(group, tableName));
        } else if (!bInterfaces && group.code == "both") {
            const std::string path = folder + "/settings/" + group.className.substr(1);
            bWritten &= WriteIfChanged(path + ".h", ClassHeader(group, tableName));
            bWritten &= WriteIfChanged(path + ".cpp", ClassSource(group, tableName));
        }
    }
    return bWritten ? 0 : 1;
}
