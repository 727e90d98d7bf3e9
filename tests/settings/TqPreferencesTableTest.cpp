#include "TqSettingsFileTest.h"

#include <settings/TqPreferencesImpl.h>

#include <memory>
#include <string>
#include <type_traits>

// Every group of the generated preference table, value by value: a group
// loaded from empty settings holds every default; a different value set on
// each accessor, saved and read back from the settings FILE by a fresh group
// comes back unchanged, except what the table keeps from the file (read-only
// keys are never written, memory-only values never leave the object).

namespace {

// A value other than v, of the accessor type of its kind. The 64-bit one has
// its top bit set, so a signed read of what was written unsigned is covered.
bool Changed_bool(bool v) { return !v; }
bool Changed_intbool(bool v) { return !v; }
int Changed_int(int v) { return v + 7; }
double Changed_double(double v) { return v + 1.5; }
CTqString Changed_string(const CTqString& v)
{
    return CTqString(v.toQString() + QStringLiteral("/changed"));
}
unsigned int Changed_uint(unsigned int v) { return v + 7u; }
unsigned short Changed_ushort(unsigned short v) { return static_cast<unsigned short>(v + 7); }
unsigned long Changed_ulong(unsigned long v) { return v + 7ul; }
unsigned long Changed_handle64(unsigned long v) { return v + 0x8000000000000005ul; }
OdGePoint2d Changed_point2d(const OdGePoint2d& v) { return OdGePoint2d(v.x + 2.5, v.y - 1.0); }
template <typename T>
T Changed_enum(T v)
{
    return static_cast<T>(static_cast<int>(v) + 1);
}

// One value row of a group, as data: the checks run in one function per
// accessor type rather than in one block per row, which keeps this file quick
// to compile.
template <typename AccessorType>
struct ValueRow
{
    const char* name;
    const char* persistence; // normal, loadonly or memory
    const wchar_t* key;
    AccessorType defaultValue;
    AccessorType initialValue;
    AccessorType (*get)(const void* group);
    void (*set)(void* group, const AccessorType& value);
    AccessorType (*changed)(const AccessorType& value);

    std::string Trace() const { return std::string(name) + " (" + persistence + ")"; }
};

// A group loaded from empty settings holds the default, or the initial value
// of a memory-only row, and keeps a different value set on it.
template <typename AccessorType>
void CheckLoadedValue(const ValueRow<AccessorType>& row, void* group)
{
    SCOPED_TRACE(row.Trace());
    const AccessorType expected =
        std::string(row.persistence) == "memory" ? row.initialValue : row.defaultValue;
    EXPECT_TRUE(row.get(group) == expected);
    row.set(group, row.changed(row.get(group)));
    EXPECT_TRUE(row.get(group) == row.changed(expected));
}

// A fresh group loaded from the written file holds what the table keeps.
template <typename AccessorType>
void CheckReloadedValue(const ValueRow<AccessorType>& row, const void* group,
                        CTqSettingsImpl* pRead, const CTqString& settingsGroup)
{
    SCOPED_TRACE(row.Trace());
    const std::string how(row.persistence);
    if (how == "normal") {
        EXPECT_TRUE(pRead->HasKey(settingsGroup, row.key));
        EXPECT_TRUE(row.get(group) == row.changed(row.defaultValue));
    } else if (how == "loadonly") {
        EXPECT_FALSE(pRead->HasKey(settingsGroup, row.key));
        EXPECT_TRUE(row.get(group) == row.defaultValue);
    } else {
        EXPECT_TRUE(row.get(group) == row.initialValue);
    }
}

class PreferencesTable : public SettingsFileTest
{
protected:
    template <typename Group>
    void CheckGroup(const char* className, const CTqString& settingsGroup);
};

// The row of a value, for the group class Group.
#define TQ_TEST_VALUE_ROW(Name, kind, AccessorType, persistence, defaultValue, initialValue, key) \
    ValueRow<AccessorType>                                                                      \
    {                                                                                           \
        #Name, #persistence, key, tqPreferenceGet_##kind(defaultValue),                         \
            tqPreferenceGet_##kind(initialValue),                                               \
            [](const void* pGroup) -> AccessorType {                                            \
                return static_cast<const Group*>(pGroup)->Get##Name();                          \
            },                                                                                  \
            [](void* pGroup, const AccessorType& value) {                                       \
                static_cast<Group*>(pGroup)->Set##Name(value);                                  \
            },                                                                                  \
            [](const AccessorType& value) -> AccessorType { return Changed_##kind(value); }     \
    }

template <typename Group>
void PreferencesTable::CheckGroup(const char* className, const CTqString& settingsGroup)
{
    SCOPED_TRACE(className);
    EXPECT_EQ(Group::s_GroupName, settingsGroup);
    const QString fileName = QString::fromLatin1(className) + QStringLiteral(".xml");

    // Defaults from settings without any group, then a different value.
    std::unique_ptr<CTqSettingsImpl> pEmpty = Settings(QStringLiteral("empty.xml"));
    Group loaded;
    loaded.Load(pEmpty.get());
#define TQ_PREFERENCE_VALUE(Interface, Name, kind, AccessorType, MemberType, persistence,    \
                            setter, defaultValue, initialValue, key, key2)                   \
    if constexpr (std::is_base_of_v<Interface, Group>)                                       \
        CheckLoadedValue(TQ_TEST_VALUE_ROW(Name, kind, AccessorType, persistence, defaultValue, \
                                           initialValue, key),                               \
                         &loaded);
#include <TqPreferencesTable.inc>

    // Save, write the file, and load it into a fresh group.
    {
        std::unique_ptr<CTqSettingsImpl> pWritten = Settings(fileName);
        loaded.Save(pWritten.get());
        ASSERT_TRUE(pWritten->SyncWrite()) << pWritten->LastError().toStdString();
    }
    std::unique_ptr<CTqSettingsImpl> pRead = Settings(fileName);
    Group reloaded;
    reloaded.Load(pRead.get());
#define TQ_PREFERENCE_VALUE(Interface, Name, kind, AccessorType, MemberType, persistence,     \
                            setter, defaultValue, initialValue, key, key2)                    \
    if constexpr (std::is_base_of_v<Interface, Group>)                                        \
        CheckReloadedValue(TQ_TEST_VALUE_ROW(Name, kind, AccessorType, persistence,            \
                                             defaultValue, initialValue, key),                \
                           &reloaded, pRead.get(), settingsGroup);
#include <TqPreferencesTable.inc>
}

#undef TQ_TEST_VALUE_ROW

} // namespace

TEST_F(PreferencesTable, EveryGroupGivesItsDefaultsAndKeepsAWriteThroughTheFile)
{
    int groups = 0;
#define TQ_PREFERENCE_GROUP(Class, Interface, Stem, name) \
    CheckGroup<Class>(#Class, CTqString(name));           \
    ++groups;
#include <TqPreferencesTable.inc>
    EXPECT_EQ(groups, 30);
}
