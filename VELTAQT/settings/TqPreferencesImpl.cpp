#include "TqPreferencesImpl.h"

#include "TqSettingsImpl.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kit/OdDbDatabase.h>

void CTqPreferencesImpl::Load(CTqSettingsImpl* pSettings)
{
#define TQ_PREFERENCE_GROUP(Class, Interface, Stem, name) m_##Class.Load(pSettings);
#include <TqPreferencesTable.inc>
}

void CTqPreferencesImpl::Save(CTqSettingsImpl* pSettings)
{
#define TQ_PREFERENCE_GROUP(Class, Interface, Stem, name) m_##Class.Save(pSettings);
#include <TqPreferencesTable.inc>
}

void CTqPreferencesImpl::Apply()
{
    m_CTqPreferencesDisplayImpl.Apply();
}

// The model layout is the one named "Model" in every drawing; any other
// layout is a sheet.
CTqPreferencesPlotSettings* CTqPreferencesImpl::PlotSettings()
{
    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    OdDbDatabase* pDatabase = pDocument ? pDocument->baseDatabase() : nullptr;
    if (!pDatabase || pDatabase->currentLayoutId().isNull())
        return &m_CTqModelSpacePreferencesPlotSettingsImpl;
    const OdString layout = pDatabase->layoutName(pDatabase->currentLayoutId());
    if (layout.iCompare(L"Model") == 0)
        return &m_CTqModelSpacePreferencesPlotSettingsImpl;
    return &m_CTqPaperSpacePreferencesPlotSettingsImpl;
}

CTqPreferencesDisplay* CTqPreferencesImpl::Display() { return &m_CTqPreferencesDisplayImpl; }
CTqPreferencesDrafting* CTqPreferencesImpl::Drafting() { return &m_CTqPreferencesDraftingImpl; }
CTqPreferencesDimensionPalette* CTqPreferencesImpl::DimensionPalette()
{
    return &m_CTqPreferencesDimensionPaletteImpl;
}
CTqPreferencesDimensionMove* CTqPreferencesImpl::DimensionMove()
{
    return &m_CTqPreferencesDimensionMoveImpl;
}
CTqPreferencesEntityMove* CTqPreferencesImpl::EntityMove()
{
    return &m_CTqPreferencesEntityMoveImpl;
}
CTqPreferencesHeadsUpDisplay* CTqPreferencesImpl::HeadsUpDisplay()
{
    return &m_CTqPreferencesHeadsUpDisplayImpl;
}
CTqPreferencesOLEEditor* CTqPreferencesImpl::OLEEditor() { return &m_CTqPreferencesOLEEditorImpl; }
CTqPreferencesOpenSave* CTqPreferencesImpl::OpenSave() { return &m_CTqPreferencesOpenSaveImpl; }
CTqPreferencesOutput* CTqPreferencesImpl::Output() { return &m_CTqPreferencesOutputImpl; }
CTqPreferencesSelection* CTqPreferencesImpl::Selection()
{
    return &m_CTqPreferencesSelectionImpl;
}
CTqPreferencesSystem* CTqPreferencesImpl::System() { return &m_CTqPreferencesSystemImpl; }
CTqPreferencesUser* CTqPreferencesImpl::User() { return &m_CTqPreferencesUserImpl; }
CTqPreferencesEnterpoint* CTqPreferencesImpl::Enterpoint()
{
    return &m_CTqPreferencesEnterpointImpl;
}
CTqPreferencesMatrixToolbar* CTqPreferencesImpl::MatrixToolbar()
{
    return &m_CTqPreferencesMatrixToolbarImpl;
}
CTqPreferencesHatch* CTqPreferencesImpl::Hatch() { return &m_CTqPreferencesHatchImpl; }
CTqPreferencesPackAndGo* CTqPreferencesImpl::PackAndGo() { return &m_CTqPreferencesPackAndGoImpl; }
CTqPreferencesDwgStandards* CTqPreferencesImpl::StandardCompliantDwg()
{
    return &m_CTqPreferencesDwgStandardsImpl;
}
CTqPreferencesDesignResources* CTqPreferencesImpl::DesignResources()
{
    return &m_CTqPreferencesDesignResourcesImpl;
}
CTqPreferencesTablet* CTqPreferencesImpl::Tablet() { return &m_CTqPreferencesTabletImpl; }
CTqPreferencesDiscardDuplicatesSettings* CTqPreferencesImpl::DiscardDuplicatesSettings()
{
    return &m_CTqPreferencesDiscardDuplicatesSettingsImpl;
}
CTqPreferencesLayerStateManager* CTqPreferencesImpl::LayerStateSettings()
{
    return &m_CTqPreferencesLayerStateImpl;
}
CTqPreferencesDynamicInputs* CTqPreferencesImpl::DynamicInputs()
{
    return &m_CTqPreferencesDynamicInputsImpl;
}
CTqPreferencesAutocomplete* CTqPreferencesImpl::AutocompleteSettings()
{
    return &m_CTqPreferencesAutocompleteImpl;
}
CTqPreferencesAdvancedAttEdit* CTqPreferencesImpl::AdvancedAttEdit()
{
    return &m_CTqPreferencesAdvancedAttEditImpl;
}
CTqPreferencesMLeaderSettings* CTqPreferencesImpl::MLeaderSettings()
{
    return &m_CTqPreferencesMLeaderSettingsImpl;
}
CTqPreferencesAutoSplitDimensions* CTqPreferencesImpl::AutoSplitDimensions()
{
    return &m_CTqPreferencesAutoSplitDimensionsImpl;
}
CTqPreferencesInputHistory* CTqPreferencesImpl::InputHistory()
{
    return &m_CTqPreferencesInputHistoryImpl;
}
CTqPreferencesLayerPallete* CTqPreferencesImpl::LayerPallete()
{
    return &m_CTqPreferencesLayerPalleteImpl;
}
