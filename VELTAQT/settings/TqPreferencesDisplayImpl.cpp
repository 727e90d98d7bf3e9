#include "TqPreferencesDisplayImpl.h"

#include "TqPreferenceTargets.h"
#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesDisplayImpl

const CTqString CTqPreferencesDisplayImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesDisplayImpl");

CTqPreferencesDisplayImpl::CTqPreferencesDisplayImpl()
{
#define TQ_PREFERENCES_Display TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDisplayImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Display TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDisplayImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Display TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_Display TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>

void CTqPreferencesDisplayImpl::Apply()
{
    RefreshToolbars();
    RefreshCommandWindow();
}

void CTqPreferencesDisplayImpl::ApplyUseLargeToolbarsButtons()
{
    RefreshToolbars();
}

void CTqPreferencesDisplayImpl::ApplyLargeToolbarsIconSize()
{
    RefreshToolbars();
}

void CTqPreferencesDisplayImpl::ApplySmallToolbarsIconSize()
{
    RefreshToolbars();
}

void CTqPreferencesDisplayImpl::RefreshToolbars()
{
    if (CTqPreferenceTargets* pTargets = CTqPreferenceTargets::Get())
        pTargets->RefreshToolbars();
}

void CTqPreferencesDisplayImpl::RefreshCommandWindow()
{
    if (CTqPreferenceTargets* pTargets = CTqPreferenceTargets::Get())
        pTargets->RefreshCommandWindow();
}

// A document opened later reads the value when its window is made.
void CTqPreferencesDisplayImpl::SetDisplayScrollBars(const bool& value)
{
    m_DisplayScrollBars = tqPreferenceSet_intbool(value);
    CTqPreferenceTargets* pTargets = CTqPreferenceTargets::Get();
    if (!pTargets)
        return;
    for (int document = 0; document < pTargets->DocumentCount(); ++document)
        pTargets->ShowScrollBars(document, value);
}

// While a block is edited, the tab bars stay hidden and so do the status
// bar's layout buttons; otherwise the buttons stand in for the tabs exactly
// when the tabs are off.
void CTqPreferencesDisplayImpl::SetDisplayLayoutTabs(const bool& value)
{
    m_DisplayLayoutTabs = tqPreferenceSet_intbool(value);
    CTqPreferenceTargets* pTargets = CTqPreferenceTargets::Get();
    if (!pTargets)
        return;
    const bool bOutsideBlockEditor = !pTargets->IsEditingBlock();
    for (int document = 0; document < pTargets->DocumentCount(); ++document)
        pTargets->ShowTabBar(document, value && bOutsideBlockEditor);
    pTargets->ShowLayoutButtons(bOutsideBlockEditor && !value);
}

// The setters below refresh only on a change: the toolbars and the command
// window are rebuilt from scratch, which the user sees as a flicker.
void CTqPreferencesDisplayImpl::SetUseLargeToolbarsButtons(const bool& value)
{
    if (GetUseLargeToolbarsButtons() == value)
        return;
    m_UseLargeToolbarsButtons = tqPreferenceSet_intbool(value);
    RefreshToolbars();
}

void CTqPreferencesDisplayImpl::SetTextFont(const CTqString& value)
{
    if (m_TextFont == value)
        return;
    m_TextFont = value;
    RefreshCommandWindow();
}

void CTqPreferencesDisplayImpl::SetTextFontSize(const int& value)
{
    if (m_TextFontSize == value)
        return;
    m_TextFontSize = value;
    RefreshCommandWindow();
}

void CTqPreferencesDisplayImpl::SetTextWinBackgrndColor(const unsigned int& value)
{
    if (GetTextWinBackgrndColor() == value)
        return;
    m_TextWinBackgrndColor = tqPreferenceSet_uint(value);
    RefreshCommandWindow();
}

void CTqPreferencesDisplayImpl::SetTextWinTextColor(const unsigned int& value)
{
    if (GetTextWinTextColor() == value)
        return;
    m_TextWinTextColor = tqPreferenceSet_uint(value);
    RefreshCommandWindow();
}
