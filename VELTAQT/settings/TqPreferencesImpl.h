#pragma once

#include "TqModelSpacePreferencesPlotSettingsImpl.h"
#include "TqPaperSpacePreferencesPlotSettingsImpl.h"
#include "TqPreferencesAdvancedAttEditImpl.h"
#include "TqPreferencesAutoSplitDimensionsImpl.h"
#include "TqPreferencesAutocompleteImpl.h"
#include "TqPreferencesDesignResourcesImpl.h"
#include "TqPreferencesDimensionMoveImpl.h"
#include "TqPreferencesDimensionPaletteImpl.h"
#include "TqPreferencesDiscardDuplicatesSettingsImpl.h"
#include "TqPreferencesDisplayImpl.h"
#include "TqPreferencesDraftingImpl.h"
#include "TqPreferencesDwgStandardsImpl.h"
#include "TqPreferencesDynamicInputsImpl.h"
#include "TqPreferencesEnterpointImpl.h"
#include "TqPreferencesEntityMoveImpl.h"
#include "TqPreferencesHatchImpl.h"
#include "TqPreferencesHeadsUpDisplayImpl.h"
#include "TqPreferencesInputHistoryImpl.h"
#include "TqPreferencesLayerPalleteImpl.h"
#include "TqPreferencesLayerStateImpl.h"
#include "TqPreferencesMLeaderSettingsImpl.h"
#include "TqPreferencesMatrixToolbarImpl.h"
#include "TqPreferencesOLEEditorImpl.h"
#include "TqPreferencesOpenSaveImpl.h"
#include "TqPreferencesOutputImpl.h"
#include "TqPreferencesPackAndGoImpl.h"
#include "TqPreferencesSelectionImpl.h"
#include "TqPreferencesSystemImpl.h"
#include "TqPreferencesTabletImpl.h"
#include "TqPreferencesUserImpl.h"

#include <kernel/TqPreferences.h>

class CTqSettingsImpl;

// The preferences of one profile: the thirty groups, owned by value, loaded,
// saved and applied together. Loading from settings that lack a group or a
// key gives that value its default; saving writes every key the groups write.
class CTqPreferencesImpl : public CTqPreferences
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
