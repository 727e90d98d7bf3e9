#pragma once

#include "commands/TqCommandWindowFixture.h"

#include <settings/TqPreferencesImpl.h>
#include <settings/TqPreferencesSystemImpl.h>

// A profile manager whose one profile says that drawings open as windows
// of their own (top-level mode); otherwise the fixture's profile, with the
// same alias folder.
class CTqTopLevelProfiles : public CTqFakeOneProfileManager
{
public:
    explicit CTqTopLevelProfiles(const CTqString& aliasFolder)
    {
        m_profile.m_files.SetAliasPath(aliasFolder);
    }
    CTqProfile* ProfileGetCurrent() override { return &m_profile; }

private:
    class SystemPreferences : public CTqPreferencesSystemImpl
    {
    public:
        bool GetTopLevelMode() const override { return true; }
    };
    class Preferences : public CTqPreferencesImpl
    {
    public:
        CTqPreferencesSystem* System() override { return &m_system; }
        SystemPreferences m_system;
    };
    class Profile : public CTqAliasFolderProfile
    {
    public:
        CTqPreferences* GetPreferences() override { return &m_preferences; }
        Preferences m_preferences;
    };
    Profile m_profile;
};
