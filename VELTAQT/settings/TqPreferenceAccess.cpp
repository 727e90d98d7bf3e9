#include "TqPreferenceAccess.h"

#include "TqSettingsImpl.h"

#include <cstring>

bool tqPreferenceIsStored(CTqSettingsImpl* pSettings, const CTqString& group,
                          const CTqString& key)
{
    return pSettings->HasGroup(group) && pSettings->HasKey(group, key);
}

void tqPreferenceImplLoad(const CTqString& key, const CTqString& fallback,
                          CTqString& destination, const CTqString& group,
                          CTqSettingsImpl* pSettings)
{
    destination = tqPreferenceIsStored(pSettings, group, key)
                      ? CTqString(pSettings->Read<QString>(group, key))
                      : fallback;
}

void tqPreferenceLoad_bool(CTqSettingsImpl* pSettings, const CTqString& group,
                           const wchar_t* key, const wchar_t*, bool fallback, bool& member)
{
    member = tqPreferenceIsStored(pSettings, group, key) ? pSettings->Read<bool>(group, key)
                                                         : fallback;
}

void tqPreferenceLoad_int(CTqSettingsImpl* pSettings, const CTqString& group,
                          const wchar_t* key, const wchar_t*, int fallback, int& member)
{
    member = tqPreferenceIsStored(pSettings, group, key) ? pSettings->Read<int>(group, key)
                                                         : fallback;
}

void tqPreferenceLoad_double(CTqSettingsImpl* pSettings, const CTqString& group,
                             const wchar_t* key, const wchar_t*, double fallback,
                             double& member)
{
    member = tqPreferenceIsStored(pSettings, group, key) ? pSettings->Read<double>(group, key)
                                                         : fallback;
}

void tqPreferenceLoad_string(CTqSettingsImpl* pSettings, const CTqString& group,
                             const wchar_t* key, const wchar_t*, const CTqString& fallback,
                             CTqString& member)
{
    tqPreferenceImplLoad(key, fallback, member, group, pSettings);
}

void tqPreferenceLoad_handle64(CTqSettingsImpl* pSettings, const CTqString& group,
                               const wchar_t* key, const wchar_t*, unsigned long fallback,
                               unsigned long& member)
{
    member = tqPreferenceIsStored(pSettings, group, key)
                 ? static_cast<unsigned long>(pSettings->Read<long long>(group, key))
                 : fallback;
}

void tqPreferenceLoad_point2d(CTqSettingsImpl* pSettings, const CTqString& group,
                              const wchar_t* key, const wchar_t* key2,
                              const OdGePoint2d& fallback, OdGePoint2d& member)
{
    tqPreferenceLoad_double(pSettings, group, key, nullptr, fallback.x, member.x);
    tqPreferenceLoad_double(pSettings, group, key2, nullptr, fallback.y, member.y);
}

void tqPreferenceSave_bool(CTqSettingsImpl* pSettings, const CTqString& group,
                           const wchar_t* key, const wchar_t*, bool member)
{
    pSettings->Write<bool>(group, key, member);
}

void tqPreferenceSave_int(CTqSettingsImpl* pSettings, const CTqString& group,
                          const wchar_t* key, const wchar_t*, int member)
{
    pSettings->Write<int>(group, key, member);
}

void tqPreferenceSave_double(CTqSettingsImpl* pSettings, const CTqString& group,
                             const wchar_t* key, const wchar_t*, double member)
{
    pSettings->Write<double>(group, key, member);
}

void tqPreferenceSave_string(CTqSettingsImpl* pSettings, const CTqString& group,
                             const wchar_t* key, const wchar_t*, const CTqString& member)
{
    pSettings->Write<QString>(group, key, member.toQString());
}

void tqPreferenceSave_handle64(CTqSettingsImpl* pSettings, const CTqString& group,
                               const wchar_t* key, const wchar_t*, unsigned long member)
{
    pSettings->Write<unsigned long>(group, key, member);
}

void tqPreferenceSave_point2d(CTqSettingsImpl* pSettings, const CTqString& group,
                              const wchar_t* key, const wchar_t* key2, const OdGePoint2d& member)
{
    pSettings->Write<double>(group, key, member.x);
    pSettings->Write<double>(group, key2, member.y);
}

CTqString tqPreferenceGroupName(const char* className)
{
#define TQ_PREFERENCE_GROUP(Class, Interface, Stem, name) \
    if (std::strcmp(#Class, className) == 0)              \
        return CTqString(name);
#include <TqPreferencesTable.inc>
    return CTqString();
}
