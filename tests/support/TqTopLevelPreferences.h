#pragma once

#include <settings/TqPreferencesImpl.h>
#include <settings/TqPreferencesSystemImpl.h>

// The program's preferences, but for whether drawings open as windows of
// their own (top-level mode), which a test sets.
class CTqTopLevelSystem : public CTqPreferencesSystemImpl
{
public:
    bool GetTopLevelMode() const override { return m_bTopLevel; }
    bool m_bTopLevel = false;
};

class CTqTopLevelPreferences : public CTqPreferencesImpl
{
public:
    CTqPreferencesSystem* System() override { return &m_system; }
    CTqTopLevelSystem m_system;
};
