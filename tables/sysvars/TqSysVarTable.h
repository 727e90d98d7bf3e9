#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The system-variable table (sysvars.tsv) read into rows and checked as a
// whole. Every generated piece of variable code is made from these rows, so a
// table that breaks a rule here never reaches the compiler. Plain standard
// C++: the generator that uses it runs before any library of the tree exists.
class CTqSysVarTable
{
public:
    enum class Type {
        Short, Int, Bool, Double, Char, UShort, UInt, String,
        Point2d, Point3d, Vector3d, ObjectId, CodePage, Date, LineWeight, ProxyImage,
    };
    enum class Family { Menu, App, Drawing, Quasi, Kit };   // in registration order
    enum class Persistence { None, Saved, LoadOnly, Reset, Text, KitField };
    enum class RuleKind { Any, Range, Min, Set, Folder, Special };
    enum class Accessors { None, Get, Set, GetSet };        // which ones are special

    // A default as written in the table, checked against its type.
    struct Value
    {
        std::string text;                   // the cell; for str the unescaped text
        long long integer = 0;              // integer, bool and enumeration types
        double real = 0.0;                  // d
        std::vector<std::string> coordinates;   // pt2, pt3, vec3: the numbers as written
        bool isNull = false;                // oid, date
    };

    struct Rule
    {
        RuleKind kind = RuleKind::Any;
        std::vector<std::string> bounds;    // Range: low, high; Min: low; Set: the members
        std::string specialName;            // Special only
    };

    struct Row
    {
        int line = 0;                       // 1-based line in the table
        int id = 0;
        std::string name;
        Type type = Type::Short;
        bool readOnly = false;
        Family family = Family::App;
        Value metric;
        Value imperial;                     // a copy of metric where the cell is empty
        bool hasImperial = false;
        Persistence persistence = Persistence::None;
        std::string converter;              // empty unless Text or KitField
        Rule rule;
        Accessors special = Accessors::None;
        std::string specialOwner;           // empty unless special
    };

    // Reads the table from in; fileName only labels the messages. On failure
    // *pErrors receives one "file:line: reason" per fault found (reading goes
    // on after a bad row, so one run reports them all) and the rows already
    // held stay as they were.
    bool Read(std::istream& in, const std::string& fileName, std::vector<std::string>* pErrors);
    bool ReadFile(const std::string& path, std::vector<std::string>* pErrors);

    const std::vector<Row>& Rows() const { return m_rows; }

    // The table's own spelling of each code (type "pt2", family "app" ...).
    static const char* TypeCode(Type type);
    static const char* CppType(Type type);          // "short", "OdDb::LineWeight" ...
    static const char* FamilyToken(Family family);
    static const char* PersistenceToken(Persistence persistence);
    static const char* AccessorsToken(Accessors accessors);

private:
    std::vector<Row> m_rows;
};
