#pragma once

#include "support/TqFakeOneProfileManager.h"

#include <settings/TqFileLocationVariables.h>
#include <settings/TqSystemFilesImpl.h>

// The one profile, with file locations of its own that a test fills in;
// nothing is stored. The log folder lives in the program-wide variables, so
// the manager puts them back to their start when it goes.
class CTqFakeFileLocationsProfile : public CTqFakePreferencesOnlyProfile
{
public:
    CTqSystemFiles* GetSystemFiles() override { return &m_files; }
    CTqSystemFilesImpl m_files;
};

class CTqFakeFileLocationsProfiles : public CTqFakeOneProfileManager
{
public:
    ~CTqFakeFileLocationsProfiles() override { CTqFileLocationVariables::Reset(); }

    CTqProfile* ProfileGetCurrent() override { return &m_locations; }
    CTqSystemFilesImpl& Files() { return m_locations.m_files; }

    CTqFakeFileLocationsProfile m_locations;
};
