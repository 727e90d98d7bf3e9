#pragma once

#include <kernel/TqString.h>
#include <kit/OdGePoint2d.h>

class CTqSettingsImpl;

// How a preference group keeps, converts, loads and saves its values. The
// group classes expand the rows of the generated preference table
// (TqPreferencesTable.inc) with the macros at the end of this file; the
// functions beside them do the work per kind of value, so the macros only
// choose one by the row's kind, persistence and setter.

// Whether Load takes the stored value: the group and the key both exist.
bool tqPreferenceIsStored(CTqSettingsImpl* pSettings, const CTqString& group,
                          const CTqString& key);

// The text load of every group: the stored text with its path tokens
// expanded, or the fallback when the group or the key is absent.
void tqPreferenceImplLoad(const CTqString& key, const CTqString& fallback,
                          CTqString& destination, const CTqString& group,
                          CTqSettingsImpl* pSettings);

// Load: member = the stored value, or fallback. key2 is used by points only.
void tqPreferenceLoad_bool(CTqSettingsImpl* pSettings, const CTqString& group,
                           const wchar_t* key, const wchar_t* key2, bool fallback, bool& member);
void tqPreferenceLoad_int(CTqSettingsImpl* pSettings, const CTqString& group,
                          const wchar_t* key, const wchar_t* key2, int fallback, int& member);
void tqPreferenceLoad_double(CTqSettingsImpl* pSettings, const CTqString& group,
                             const wchar_t* key, const wchar_t* key2, double fallback,
                             double& member);
void tqPreferenceLoad_string(CTqSettingsImpl* pSettings, const CTqString& group,
                             const wchar_t* key, const wchar_t* key2, const CTqString& fallback,
                             CTqString& member);
// A 64-bit value is read as a signed number: the file holds what a signed
// reader gives back, and the bits stay the same.
void tqPreferenceLoad_handle64(CTqSettingsImpl* pSettings, const CTqString& group,
                               const wchar_t* key, const wchar_t* key2, unsigned long fallback,
                               unsigned long& member);
// Each coordinate has its own key and falls back on its own.
void tqPreferenceLoad_point2d(CTqSettingsImpl* pSettings, const CTqString& group,
                              const wchar_t* key, const wchar_t* key2,
                              const OdGePoint2d& fallback, OdGePoint2d& member);
// The flags and the 32-bit kinds are stored as plain ints.
#define TQ_PREFERENCE_INT_LOAD(kind)                                                       \
    inline void tqPreferenceLoad_##kind(CTqSettingsImpl* pSettings, const CTqString& group, \
                                        const wchar_t* key, const wchar_t* key2,            \
                                        int fallback, int& member)                          \
    {                                                                                       \
        tqPreferenceLoad_int(pSettings, group, key, key2, fallback, member);                \
    }
TQ_PREFERENCE_INT_LOAD(intbool)
TQ_PREFERENCE_INT_LOAD(uint)
TQ_PREFERENCE_INT_LOAD(ushort)
TQ_PREFERENCE_INT_LOAD(ulong)
#undef TQ_PREFERENCE_INT_LOAD

void tqPreferenceSave_bool(CTqSettingsImpl* pSettings, const CTqString& group,
                           const wchar_t* key, const wchar_t* key2, bool member);
void tqPreferenceSave_int(CTqSettingsImpl* pSettings, const CTqString& group,
                          const wchar_t* key, const wchar_t* key2, int member);
void tqPreferenceSave_double(CTqSettingsImpl* pSettings, const CTqString& group,
                             const wchar_t* key, const wchar_t* key2, double member);
void tqPreferenceSave_string(CTqSettingsImpl* pSettings, const CTqString& group,
                             const wchar_t* key, const wchar_t* key2, const CTqString& member);
// Written as an unsigned 64-bit number.
void tqPreferenceSave_handle64(CTqSettingsImpl* pSettings, const CTqString& group,
                               const wchar_t* key, const wchar_t* key2, unsigned long member);
void tqPreferenceSave_point2d(CTqSettingsImpl* pSettings, const CTqString& group,
                              const wchar_t* key, const wchar_t* key2, const OdGePoint2d& member);
#define TQ_PREFERENCE_INT_SAVE(kind)                                                       \
    inline void tqPreferenceSave_##kind(CTqSettingsImpl* pSettings, const CTqString& group, \
                                        const wchar_t* key, const wchar_t* key2, int member) \
    {                                                                                       \
        tqPreferenceSave_int(pSettings, group, key, key2, member);                          \
    }
TQ_PREFERENCE_INT_SAVE(intbool)
TQ_PREFERENCE_INT_SAVE(uint)
TQ_PREFERENCE_INT_SAVE(ushort)
TQ_PREFERENCE_INT_SAVE(ulong)
#undef TQ_PREFERENCE_INT_SAVE

// Getter conversions: member -> accessor type.
inline bool tqPreferenceGet_bool(bool member) { return member; }
inline bool tqPreferenceGet_intbool(int member) { return member != 0; }
inline int tqPreferenceGet_int(int member) { return member; }
inline double tqPreferenceGet_double(double member) { return member; }
inline CTqString tqPreferenceGet_string(const CTqString& member) { return member; }
inline unsigned int tqPreferenceGet_uint(int member) { return static_cast<unsigned int>(member); }
// The low 16 bits: 70000 reads as 4464.
inline unsigned short tqPreferenceGet_ushort(int member)
{
    return static_cast<unsigned short>(static_cast<unsigned int>(member) & 0xFFFFu);
}
// Sign-extended from 32 bits: a stored -1 reads as every bit set.
inline unsigned long tqPreferenceGet_ulong(int member)
{
    return static_cast<unsigned long>(static_cast<long>(member));
}
inline unsigned long tqPreferenceGet_handle64(unsigned long member) { return member; }
inline OdGePoint2d tqPreferenceGet_point2d(const OdGePoint2d& member) { return member; }
template <typename T>
T tqPreferenceGet_enum(T member)
{
    return member;
}

// Setter conversions: accessor type -> member.
inline bool tqPreferenceSet_bool(bool value) { return value; }
inline int tqPreferenceSet_intbool(bool value) { return value ? 1 : 0; }
inline int tqPreferenceSet_int(int value) { return value; }
inline double tqPreferenceSet_double(double value) { return value; }
inline CTqString tqPreferenceSet_string(const CTqString& value) { return value; }
inline int tqPreferenceSet_uint(unsigned int value) { return static_cast<int>(value); }
// Zero-extended: 65535 stays 65535.
inline int tqPreferenceSet_ushort(unsigned short value) { return static_cast<int>(value); }
// The low 32 bits.
inline int tqPreferenceSet_ulong(unsigned long value)
{
    return static_cast<int>(static_cast<unsigned int>(value & 0xFFFFFFFFul));
}
inline unsigned long tqPreferenceSet_handle64(unsigned long value) { return value; }
inline OdGePoint2d tqPreferenceSet_point2d(const OdGePoint2d& value) { return value; }
template <typename T>
T tqPreferenceSet_enum(T value)
{
    return value;
}

// The class-wide settings group name of a group class, from the table's
// group rows; empty for a class the table does not name.
CTqString tqPreferenceGroupName(const char* className);

// Row expansions. The group's header uses DECLARE_ACCESSORS and
// DECLARE_MEMBER; its source defines TQ_PREFERENCE_CLASS and uses
// INITIALISE (constructor), LOAD and SAVE (with `pSettings` and `group` in
// scope) and DEFINE_ACCESSORS. Setters marked "acts" are written by hand.
#define TQ_PREFERENCE_DECLARE_ACCESSORS(Name, kind, AccessorType, ...) \
    AccessorType Get##Name() const override;                          \
    void Set##Name(const AccessorType& value) override;

#define TQ_PREFERENCE_DECLARE_MEMBER(Name, kind, AccessorType, MemberType, ...) \
    MemberType m_##Name;

#define TQ_PREFERENCE_INITIALISE(Name, kind, AccessorType, MemberType, persistence, setter, \
                                 defaultValue, initialValue, ...)                          \
    m_##Name = initialValue;

#define TQ_PREFERENCE_LOAD(Name, kind, AccessorType, MemberType, persistence, setter, \
                           defaultValue, initialValue, key, key2)                    \
    TQ_PREFERENCE_LOAD_##persistence(Name, kind, defaultValue, key, key2)
#define TQ_PREFERENCE_LOAD_normal(Name, kind, defaultValue, key, key2) \
    tqPreferenceLoad_##kind(pSettings, group, key, key2, defaultValue, m_##Name);
#define TQ_PREFERENCE_LOAD_loadonly TQ_PREFERENCE_LOAD_normal
#define TQ_PREFERENCE_LOAD_memory(...)

#define TQ_PREFERENCE_SAVE(Name, kind, AccessorType, MemberType, persistence, setter, \
                           defaultValue, initialValue, key, key2)                    \
    TQ_PREFERENCE_SAVE_##persistence(Name, kind, key, key2)
#define TQ_PREFERENCE_SAVE_normal(Name, kind, key, key2) \
    tqPreferenceSave_##kind(pSettings, group, key, key2, m_##Name);
#define TQ_PREFERENCE_SAVE_loadonly(...)
#define TQ_PREFERENCE_SAVE_memory(...)

#define TQ_PREFERENCE_DEFINE_ACCESSORS(Name, kind, AccessorType, MemberType, persistence, \
                                       setter, ...)                                      \
    auto TQ_PREFERENCE_CLASS::Get##Name() const->AccessorType                            \
    {                                                                                    \
        return tqPreferenceGet_##kind(m_##Name);                                         \
    }                                                                                    \
    TQ_PREFERENCE_SETTER_##setter(Name, kind, AccessorType)
#define TQ_PREFERENCE_SETTER_store(Name, kind, AccessorType)      \
    void TQ_PREFERENCE_CLASS::Set##Name(const AccessorType& value) \
    {                                                              \
        m_##Name = tqPreferenceSet_##kind(value);                  \
    }
#define TQ_PREFERENCE_SETTER_acts(...)
