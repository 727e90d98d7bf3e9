#pragma once

#include <settings/TqPreferencesImpl.h>

#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>

#include <kit/OdArray.h>

// The one profile a test needs: its preferences, nothing stored.
class CTqFakePreferencesOnlyProfile : public CTqProfile
{
public:
    CTqString GetName() const override { return CTqString(OD_T("test")); }
    CTqString GetDescription() const override { return CTqString(); }
    CTqSettings* GetSettings() override { return nullptr; }
    CTqProfileStorage* GetStorage(bool) override { return nullptr; }
    CTqSystemFiles* GetSystemFiles() override { return nullptr; }
    CTqRecentFiles* GetRecentFiles() override { return nullptr; }
    CTqString ResolveAlias(const CTqString& text) override { return text; }
    void LoadAliases() override {}
    CTqPreferences* GetPreferences() override { return &m_preferences; }
    bool Flush() override { return false; }

    CTqPreferencesImpl m_preferences;
};

// Hands out the one profile as the current one; every change of the
// profile list fails with the code of a failed file operation.
class CTqFakeOneProfileManager : public CTqProfileManager
{
public:
    static constexpr int kFailed = 366;

    void ProfileRegistryKey(CTqString& key, const CTqString&) override { key = CTqString(); }
    int ProfileListNames(OdArray<CTqString>& names) override
    {
        names.clear();
        names.append(m_profile.GetName());
        return 1;
    }
    int ProfileExport(const CTqString&, const CTqString&) override { return kFailed; }
    int ProfileImport(const CTqString&, const CTqString&, const CTqString&, bool) override
    {
        return kFailed;
    }
    int ProfileDelete(const CTqString&) override { return kFailed; }
    int ProfileReset(const CTqString&) override { return kFailed; }
    int ProfileSetCurrent(const CTqString&) override { return kFailed; }
    CTqProfile* ProfileGetCurrent() override { return &m_profile; }
    CTqProfile* ProfileGetFixed() override { return &m_profile; }
    CTqProfile* ProfileGet(const CTqString&) override { return &m_profile; }
    int ProfileCopy(const CTqString&, const CTqString&, const CTqString&) override
    {
        return kFailed;
    }
    int ProfileRename(const CTqString&, const CTqString&, const CTqString&) override
    {
        return kFailed;
    }
    int ProfileSave(const CTqString&) override { return kFailed; }
    void addReactor(CTqProfileManagerReactor*) override {}
    void removeReactor(CTqProfileManagerReactor*) override {}

    CTqFakePreferencesOnlyProfile m_profile;
};
