#pragma once

#include <kit/TqExport.h>

#include "TqModelSpacePreferencesPlotSettingsImpl.h"
#include "TqPaperSpacePreferencesPlotSettingsImpl.h"
#include "TqPreferencesDisplayImpl.h"
#include "TqPreferencesSystemImpl.h"

#include <kernel/TqPreferences.h>
#include <settings/TqPreferencesAdvancedAttEditImpl.h>
#include <settings/TqPreferencesAutoSplitDimensionsImpl.h>
#include <settings/TqPreferencesAutocompleteImpl.h>
#include <settings/TqPreferencesDesignResourcesImpl.h>
#include <settings/TqPreferencesDimensionMoveImpl.h>
#include <settings/TqPreferencesDimensionPaletteImpl.h>
#include <settings/TqPreferencesDiscardDuplicatesSettingsImpl.h>
#include <settings/TqPreferencesDraftingImpl.h>
#include <settings/TqPreferencesDwgStandardsImpl.h>
#include <settings/TqPreferencesDynamicInputsImpl.h>
#include <settings/TqPreferencesEnterpointImpl.h>
#include <settings/TqPreferencesEntityMoveImpl.h>
#include <settings/TqPreferencesHatchImpl.h>
#include <settings/TqPreferencesHeadsUpDisplayImpl.h>
#include <settings/TqPreferencesInputHistoryImpl.h>
#include <settings/TqPreferencesLayerPalleteImpl.h>
#include <settings/TqPreferencesLayerStateImpl.h>
#include <settings/TqPreferencesMLeaderSettingsImpl.h>
#include <settings/TqPreferencesMatrixToolbarImpl.h>
#include <settings/TqPreferencesOLEEditorImpl.h>
#include <settings/TqPreferencesOpenSaveImpl.h>
#include <settings/TqPreferencesOutputImpl.h>
#include <settings/TqPreferencesPackAndGoImpl.h>
#include <settings/TqPreferencesSelectionImpl.h>
#include <settings/TqPreferencesTabletImpl.h>
#include <settings/TqPreferencesUserImpl.h>

class CTqSettingsImpl;

// The preferences of one profile: the thirty groups, owned by value, loaded,
// saved and applied together. Loading from settings that lack a group or a
// key gives that value its default; saving writes every key the groups write.
class TQ_EXPORT CTqPreferencesImpl : public CTqPreferences
{
public:
    CTqPreferencesImpl() = default;

    void Load(CTqSettingsImpl* pSettings);
    void Save(CTqSettingsImpl* pSettings);
    // Only the display group acts; before the main window exists, nothing.
    void Apply();

    CTqPreferencesDisplay* Display() override;
    CTqPreferencesDrafting* Drafting() override;
    CTqPreferencesDimensionPalette* DimensionPalette() override;
    CTqPreferencesDimensionMove* DimensionMove() override;
    CTqPreferencesEntityMove* EntityMove() override;
    CTqPreferencesHeadsUpDisplay* HeadsUpDisplay() override;
    CTqPreferencesOLEEditor* OLEEditor() override;
    CTqPreferencesOpenSave* OpenSave() override;
    CTqPreferencesOutput* Output() override;
    // Without an active drawing (or one without a current layout) there is
    // no layout to go by: the model group answers.
    CTqPreferencesPlotSettings* PlotSettings() override;
    CTqPreferencesSelection* Selection() override;
    CTqPreferencesSystem* System() override;
    CTqPreferencesUser* User() override;
    CTqPreferencesEnterpoint* Enterpoint() override;
    CTqPreferencesMatrixToolbar* MatrixToolbar() override;
    CTqPreferencesHatch* Hatch() override;
    CTqPreferencesPackAndGo* PackAndGo() override;
    CTqPreferencesDwgStandards* StandardCompliantDwg() override;
    CTqPreferencesDesignResources* DesignResources() override;
    CTqPreferencesTablet* Tablet() override;
    CTqPreferencesDiscardDuplicatesSettings* DiscardDuplicatesSettings() override;
    CTqPreferencesLayerStateManager* LayerStateSettings() override;
    CTqPreferencesDynamicInputs* DynamicInputs() override;
    CTqPreferencesAutocomplete* AutocompleteSettings() override;
    CTqPreferencesAdvancedAttEdit* AdvancedAttEdit() override;
    CTqPreferencesMLeaderSettings* MLeaderSettings() override;
    CTqPreferencesAutoSplitDimensions* AutoSplitDimensions() override;
    CTqPreferencesInputHistory* InputHistory() override;
    CTqPreferencesLayerPallete* LayerPallete() override;

    // The concrete group of a class, for the shell's own callers (the
    // display group's Apply functions, the system group's setters).
    template <typename Group>
    Group& GroupImpl();

private:
#define TQ_PREFERENCE_GROUP(Class, Interface, Stem, name) Class m_##Class;
#include <TqPreferencesTable.inc>
};

#define TQ_PREFERENCE_GROUP(Class, Interface, Stem, name) \
    template <>                                           \
    inline Class& CTqPreferencesImpl::GroupImpl<Class>()  \
    {                                                     \
        return m_##Class;                                 \
    }
#include <TqPreferencesTable.inc>
