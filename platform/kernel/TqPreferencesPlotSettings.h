#pragma once

#include <kit/TqExport.h>

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the remembered plot settings of one kind of layout (the model,
// or the sheets). The profile's container owns the group; one getter and setter per value,
// generated from the preference table.
class TQ_EXPORT CTqPreferencesPlotSettings
{
public:
    // How a viewport is shaded when plotted; kept by the profile in memory
    // only, never in its file.
    enum ShadePlotType
    {
        kAsDisplayed = 0,
        kWireframe = 1,
        kHidden = 2,
        kRendered = 3,
        kVisualStyle = 4,
        kRenderPreset = 5
    };

    virtual ~CTqPreferencesPlotSettings();

#define TQ_PREFERENCES_PlotSettings TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
