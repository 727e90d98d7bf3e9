// The host variable store's coupled variables: other names, values computed
// from other variables, values kept in the profile or the user interface,
// and the pairs that guard or follow each other.
#include "TqHostAppServicesImplAlias.h"

#include "settings/TqFileLocationVariables.h"
#include "sysvars/TqVariableRules.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqLanguageManager.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDrafting.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUserIO.h>

#include <renderbase/TqGLDriverInfo.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>

#include <QCoreApplication>

#include <utility>

namespace {

// LANGUAGE's range in the variable table.
constexpr int kLastLanguage = 22;
// The OpenGL profile the views run under.
constexpr int kCoreProfile = 0;

std::function<bool()>& automationQuery()
{
    static std::function<bool()> query;
    return query;
}

// The store's services as the hub hands them out; null without a hub (a
// store made on its own), where every variable keeps its own value.
CTqHostAppServices* services()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}

OdDbDatabase* activeDrawing()
{
    const CTqDocument* pDocument = ACTIVE_DOCUMENT();
    return pDocument ? pDocument->baseDatabase() : nullptr;
}

// A refusal's message on the active document's command line; without an
// active document, on the program's output.
void Say(const QString& text)
{
    const CTqString message(text);
    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    if (CTqUserIO* pIO = pDocument ? pDocument->GetTqUserIO() : nullptr) {
        pIO->Write(message);
        return;
    }
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(message);
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("CTqVariableImpl", text);
}

// The current profile's drafting preferences; null without a profile.
CTqPreferencesDrafting* draftingPreferences()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqPreferences* pPreferences = pProfile ? pProfile->GetPreferences() : nullptr;
    return pPreferences ? pPreferences->Drafting() : nullptr;
}

int openDrawings()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pManager ? pManager->GetDocumentCount() : 0;
}

// The selection effects are drawn by shaders: without them a value of 1 or
// more is refused by message, the value kept.
bool refusedWithoutShaders(short value)
{
    if (value < 1 || CTqGLDriverInfo::supportsShaderFiltering(kCoreProfile))
        return false;
    Say(Translated("Colored entity highlighting is not supported by detected hardware."));
    return true;
}

} // namespace

namespace NTqHostState {

void SetAutomationQuery(std::function<bool()> query)
{
    automationQuery() = std::move(query);
}

template <>
int HostValue<4322, int>(const CTqSysVariable<4322, int>& variable)
{
    const CTqHostAppServices* pHost = services();
    return pHost ? pHost->getPICKBOX() : variable.m_value;
}

// Narrowed first, 65539 would become PICKBOX 3: a value that does not fit
// PICKBOX's type is PICKBOX's error, and PICKBOX's own setter checks the rest
// of its range.
template <>
bool HostSet<4322, int>(CTqSysVariable<4322, int>& variable, int value, const OdChar* name,
                        bool bValid)
{
    CTqHostAppServices* pHost = services();
    if (!pHost)
        return CTqVariableFramework::set_impl(variable, value, name, bValid, nullptr);
    if (value != static_cast<short>(value))
        throw OdError_InvalidSysvarValue(OdString(L"PICKBOX"));
    pHost->setPICKBOX(static_cast<short>(value));
    return true;
}

template <>
short HostValue<4202, short>(const CTqSysVariable<4202, short>& variable)
{
    const CTqHostAppServices* pHost = services();
    return pHost ? pHost->getDYNASNAP() : variable.m_value;
}

template <>
bool HostSet<4202, short>(CTqSysVariable<4202, short>& variable, short value, const OdChar* name,
                          bool bValid)
{
    CTqHostAppServices* pHost = services();
    if (!pHost)
        return CTqVariableFramework::set_impl(variable, value, name, bValid, nullptr);
    pHost->setDYNASNAP(value);
    return true;
}

template <>
short HostValue<4196, short>(const CTqSysVariable<4196, short>& variable)
{
    const CTqHostAppServices* pHost = services();
    return pHost ? pHost->getDTEXTED() : variable.m_value;
}

// A value TEXTED's rule refuses changes nothing and raises nothing, as an
// older name has always answered.
template <>
bool HostSet<4196, short>(CTqSysVariable<4196, short>& variable, short value, const OdChar* name,
                          bool bValid)
{
    CTqHostAppServices* pHost = services();
    if (CTqVariableFramework::set_impl(variable, value, name, bValid, nullptr) && pHost)
        pHost->setDTEXTED(value);
    return true;
}

template <>
int HostValue<4279, int>(const CTqSysVariable<4279, int>& variable)
{
    const CTqHostAppServices* pHost = services();
    if (!pHost)
        return variable.m_value;
    return (pHost->getOSOPTIONS() & 1) ? 0 : 1;
}

// Bit 0 of OSOPTIONS leaves hatches out of object snaps; the change is
// OSOPTIONS's, announced and recorded under its name.
template <>
bool HostSet<4279, int>(CTqSysVariable<4279, int>& variable, int value, const OdChar* name,
                        bool bValid)
{
    CTqHostAppServices* pHost = services();
    if (!pHost)
        return CTqVariableFramework::set_impl(variable, value, name, bValid, nullptr);
    const int options = pHost->getOSOPTIONS();
    pHost->setOSOPTIONS(value == 0 ? (options | 1) : (options & ~1));
    return true;
}

template <>
short HostValue<4397, short>(const CTqSysVariable<4397, short>& variable)
{
    const CTqHostAppServices* pHost = services();
    if (!pHost)
        return variable.m_value;
    const bool bPdf = pHost->getPDFOSNAP();
    if (pHost->getDWFOSNAP() != bPdf || pHost->getDGNOSNAP() != bPdf)
        return 2;
    return bPdf ? 1 : 0;
}

// The stored value is never read back, so setting the value stored last
// still sets all three; a value UOSNAP's rule refuses changes nothing and
// raises nothing.
template <>
bool HostSet<4397, short>(CTqSysVariable<4397, short>& variable, short value, const OdChar* name,
                          bool bValid)
{
    CTqHostAppServices* pHost = services();
    if (!CTqVariableFramework::set_impl(variable, value, name, bValid, nullptr) || !pHost)
        return true;
    const bool bOn = value != 0;
    pHost->setPDFOSNAP(bOn);
    pHost->setDWFOSNAP(bOn);
    pHost->setDGNOSNAP(bOn);
    return true;
}

// Without a profile the value is the store's, which nothing writes.
template <>
short HostValue<4147, short>(const CTqSysVariable<4147, short>& variable)
{
    const CTqPreferencesDrafting* pDrafting = draftingPreferences();
    if (!pDrafting)
        return variable.m_value;
    const OdDbDatabase* pDb = activeDrawing();
    const int value = pDb && !pDb->getTILEMODE() ? pDrafting->GetSheetAnnoautoscaleValue()
                                                 : pDrafting->GetModelAnnoautoscaleValue();
    return static_cast<short>(value);
}

// Any value is stored, the ones beyond -4..4 too: the preference holds
// whatever an earlier release wrote, and the scale list reads it.
template <>
bool HostSet<4147, short>(CTqSysVariable<4147, short>&, short value, const OdChar*, bool)
{
    const OdDbDatabase* pDb = activeDrawing();
    CTqPreferencesDrafting* pDrafting = draftingPreferences();
    if (!pDb || !pDrafting)
        return false;
    if (pDb->getTILEMODE())
        pDrafting->SetModelAnnoautoscaleValue(value);
    else
        pDrafting->SetSheetAnnoautoscaleValue(value);
    return true;
}

// TODO(UI model): the manager's current workspace, switched through its
// workspace list, once the user-interface manager is there; until then no
// workspace exists, so the name is empty and every name is refused.
template <>
OdString HostValue<4465, OdString>(const CTqSysVariable<4465, OdString>&)
{
    return OdString();
}

template <>
bool HostSet<4465, OdString>(CTqSysVariable<4465, OdString>&, OdString, const OdChar*, bool)
{
    return false;
}

template <>
bool HostSet<4321, bool>(CTqSysVariable<4321, bool>& variable, bool value, const OdChar* name,
                         bool bValid)
{
    if (CTqVariableFramework::IsEqual(variable.m_value, value))
        return true;
    if (value) {
        if (openDrawings() >= 2) {
            Say(Translated(
                "The SDI variable cannot be reset unless there is only one drawing open."));
            return true;
        }
        if (CTqHostAppServices* pHost = services())
            pHost->setFILETABSTATE(0);
    }
    return CTqVariableFramework::set_impl(variable, value, name, bValid, nullptr);
}

template <>
short HostValue<4219, short>(const CTqSysVariable<4219, short>& variable)
{
    const CTqHostAppServices* pHost = services();
    if (pHost && pHost->getSDI())
        return 0;
    const std::function<bool()>& isAutomation = automationQuery();
    const CTqResources* pResources = GetTqResources();
    if (isAutomation && isAutomation() && pResources && pResources->IsFileTabsOffInAutomation())
        return 0;
    return variable.m_value;
}

template <>
bool HostSet<4219, short>(CTqSysVariable<4219, short>& variable, short value, const OdChar* name,
                          bool bValid)
{
    const CTqHostAppServices* pHost = services();
    if (value != 0 && pHost && pHost->getSDI()) {
        Say(Translated("Value not supported when SDI = 1"));
        return true;
    }
    return CTqVariableFramework::set_impl(variable, value, name, bValid, nullptr);
}

// The partner's setter finds this one equal already, so the two call each
// other once per change.
template <>
bool HostSet<4327, short>(CTqSysVariable<4327, short>& variable, short value, const OdChar* name,
                          bool bValid)
{
    if (refusedWithoutShaders(value))
        return true;
    if (!CTqVariableFramework::set_impl(variable, value, name, bValid, nullptr))
        return false;
    CTqHostAppServices* pHost = services();
    if (pHost && pHost->getPRESELECTIONEFFECT() != value)
        pHost->setPRESELECTIONEFFECT(value);
    return true;
}

template <>
bool HostSet<4296, short>(CTqSysVariable<4296, short>& variable, short value, const OdChar* name,
                          bool bValid)
{
    if (refusedWithoutShaders(value))
        return true;
    if (!CTqVariableFramework::set_impl(variable, value, name, bValid, nullptr))
        return false;
    CTqHostAppServices* pHost = services();
    if (pHost && pHost->getSELECTIONEFFECT() != value)
        pHost->setSELECTIONEFFECT(value);
    return true;
}

// The value kept is taken again without asking: the start sets the language
// it read back to follow a new system language, and a language that lost
// its support since must not stop the start. The change is announced; the
// file-location variables keep the value outside the store, so no undo
// record goes with it.
bool SetLanguage(int value, const OdChar* name)
{
    const int stored = CTqFileLocationVariables::GetLANGUAGE();
    if (value == stored)
        return true;
    const CTqLanguageManager* pLanguages = CTqLanguageManager::Get();
    const CTqLanguageManager::LangInfo info =
        pLanguages ? pLanguages->GetInfoByLangId(value) : CTqLanguageManager::LangInfo();
    if (!info.bSupported) {
        Say(Translated("Specified language: %1 is not supported.").arg(info.name.toQString()));
        return false;
    }
    if (!CTqVariableRules::Accepts(value, CTqVariableRules::MakeRange(0, kLastLanguage)))
        return false;
    const OdString variableName(name);
    OdDbDatabase* pDb = activeDrawing();
    const OdEditorImplPtr pEditor = odedEditor();
    if (pEditor)
        pEditor->fire_sysVarWillChange(pDb, variableName);
    CTqFileLocationVariables::SetLANGUAGE(value);
    if (pEditor)
        pEditor->fire_sysVarChanged(pDb, variableName);
    return true;
}

} // namespace NTqHostState
