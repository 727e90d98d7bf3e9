#include "TqPreferencesPlotSettingsImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesPlotSettingsImpl

CTqPreferencesPlotSettingsImpl::CTqPreferencesPlotSettingsImpl()
{
#define TQ_PREFERENCES_PlotSettings TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesPlotSettingsImpl::LoadGroup(CTqSettingsImpl* pSettings,
                                               const CTqString& group)
{
#define TQ_PREFERENCES_PlotSettings TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesPlotSettingsImpl::SaveGroup(CTqSettingsImpl* pSettings,
                                               const CTqString& group)
{
#define TQ_PREFERENCES_PlotSettings TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_PlotSettings TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
