#pragma once

#include <kit/TqExport.h>

class CTqPreferencesAdvancedAttEdit;
class CTqPreferencesAutoSplitDimensions;
class CTqPreferencesAutocomplete;
class CTqPreferencesDesignResources;
class CTqPreferencesDimensionMove;
class CTqPreferencesDimensionPalette;
class CTqPreferencesDiscardDuplicatesSettings;
class CTqPreferencesDisplay;
class CTqPreferencesDrafting;
class CTqPreferencesDwgStandards;
class CTqPreferencesDynamicInputs;
class CTqPreferencesEnterpoint;
class CTqPreferencesEntityMove;
class CTqPreferencesHatch;
class CTqPreferencesHeadsUpDisplay;
class CTqPreferencesInputHistory;
class CTqPreferencesLayerPallete;
class CTqPreferencesLayerStateManager;
class CTqPreferencesMLeaderSettings;
class CTqPreferencesMatrixToolbar;
class CTqPreferencesOLEEditor;
class CTqPreferencesOpenSave;
class CTqPreferencesOutput;
class CTqPreferencesPackAndGo;
class CTqPreferencesPlotSettings;
class CTqPreferencesSelection;
class CTqPreferencesSystem;
class CTqPreferencesTablet;
class CTqPreferencesUser;

// The preferences of one profile: thirty groups of typed values, handed out
// through their interfaces. The groups belong to the container and live as
// long as it (its profile); callers never free them.
class TQ_EXPORT CTqPreferences
{
public:
    virtual ~CTqPreferences();

    // The preferences of the current profile; null while there is no
    // services hub, no profile manager or no current profile, in which case
    // callers take a preference's default.
    static CTqPreferences* OfCurrentProfile();

    virtual CTqPreferencesDisplay* Display() = 0;
    virtual CTqPreferencesDrafting* Drafting() = 0;
    virtual CTqPreferencesDimensionPalette* DimensionPalette() = 0;
    virtual CTqPreferencesDimensionMove* DimensionMove() = 0;
    virtual CTqPreferencesEntityMove* EntityMove() = 0;
    virtual CTqPreferencesHeadsUpDisplay* HeadsUpDisplay() = 0;
    virtual CTqPreferencesOLEEditor* OLEEditor() = 0;
    virtual CTqPreferencesOpenSave* OpenSave() = 0;
    virtual CTqPreferencesOutput* Output() = 0;
    // The plot settings of the active drawing's current layout: the model
    // group on the model layout, the sheet group on any other.
    virtual CTqPreferencesPlotSettings* PlotSettings() = 0;
    virtual CTqPreferencesSelection* Selection() = 0;
    virtual CTqPreferencesSystem* System() = 0;
    virtual CTqPreferencesUser* User() = 0;
    virtual CTqPreferencesEnterpoint* Enterpoint() = 0;
    virtual CTqPreferencesMatrixToolbar* MatrixToolbar() = 0;
    virtual CTqPreferencesHatch* Hatch() = 0;
    virtual CTqPreferencesPackAndGo* PackAndGo() = 0;
    virtual CTqPreferencesDwgStandards* StandardCompliantDwg() = 0;
    virtual CTqPreferencesDesignResources* DesignResources() = 0;
    virtual CTqPreferencesTablet* Tablet() = 0;
    virtual CTqPreferencesDiscardDuplicatesSettings* DiscardDuplicatesSettings() = 0;
    virtual CTqPreferencesLayerStateManager* LayerStateSettings() = 0;
    virtual CTqPreferencesDynamicInputs* DynamicInputs() = 0;
    virtual CTqPreferencesAutocomplete* AutocompleteSettings() = 0;
    virtual CTqPreferencesAdvancedAttEdit* AdvancedAttEdit() = 0;
    virtual CTqPreferencesMLeaderSettings* MLeaderSettings() = 0;
    virtual CTqPreferencesAutoSplitDimensions* AutoSplitDimensions() = 0;
    virtual CTqPreferencesInputHistory* InputHistory() = 0;
    virtual CTqPreferencesLayerPallete* LayerPallete() = 0;
};
