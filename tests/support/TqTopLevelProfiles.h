#pragma once

#include "support/TqCommandWindowFixture.h"

#include "support/TqTopLevelPreferences.h"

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
    class Profile : public CTqAliasFolderProfile
    {
    public:
        Profile() { m_preferences.m_system.m_bTopLevel = true; }
        CTqPreferences* GetPreferences() override { return &m_preferences; }
        CTqTopLevelPreferences m_preferences;
    };
    Profile m_profile;
};
