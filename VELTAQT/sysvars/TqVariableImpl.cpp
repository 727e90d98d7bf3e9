#include "TqVariableImpl.h"

#include "TqQuasiVariable.h"
#include "TqSysVariable.h"
#include "TqVariable.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDwgFiler.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>

#include <algorithm>
#include <vector>

namespace {

// RE_INIT is registered like every other variable, then found by name only
// as "RE-INIT"; everywhere else (accessors, events, refusals, the profile's
// key) it keeps the name RE_INIT.
constexpr const OdChar* kReInitName = L"RE_INIT";
constexpr const OdChar* kReInitDictionaryName = L"RE-INIT";
constexpr const OdChar* kCurrentLayoutName = L"CTAB";

OdRxDictionaryPtr variableDictionary()
{
    OdRxDictionary* pRegistry = odrxSysRegistry();
    if (!pRegistry)
        throw OdError(eNotApplicable, OdString(L"the drawing kit is not running"));
    // The kit puts its dictionary there at start; anything else under the
    // key refuses the cast with OdError_NotThatKindOfClass.
    return OdRxDictionaryPtr(pRegistry->getAt(OdRx::kSysVarDictionaryKey));
}

} // namespace

// The wide literal of a variable's name.
#define TQ_WIDE_NAME(text) L"" text

int CTqVariableImpl::s_nReplayedId = CTqVariableImpl::kNoReplay;

void CTqVariableImpl::Initialize()
{
    const OdRxDictionaryPtr pDictionary = variableDictionary();
    // One holder serves every registration; each Add leaves it holding the
    // entry it registered.
    OdSysVarInfoPtr pInfo;

    // MENUNAME is the kit's own value of the drawing: no setter. The look-up
    // pass follows it, before the first variable of the program.
#define TQ_SYSVAR_menu(id, NAME, text, code, type, readOnly, ...)                           \
    CTqVariable<id, type>::Add(readOnly, pDictionary, pInfo, TQ_WIDE_NAME(text));          \
    CTqVariable<id, type>::s_getFn = &OdDbDatabase::get##NAME;                             \
    CTqVariable<id, type>::s_setFn = nullptr;                                              \
    Check(pDictionary.get());
#define TQ_SYSVAR_app(id, NAME, text, code, type, readOnly, ...)                            \
    CTqSysVariable<id, type>::Add(readOnly, pDictionary, pInfo, TQ_WIDE_NAME(text));       \
    CTqSysVariable<id, type>::s_getFn = &CTqHostAppServices::get##NAME;                    \
    CTqSysVariable<id, type>::s_setFn = &CTqHostAppServices::set##NAME;
#define TQ_SYSVAR_drawing(id, NAME, text, code, type, readOnly, ...)                        \
    CTqVariable<id, type>::Add(readOnly, pDictionary, pInfo, TQ_WIDE_NAME(text));          \
    CTqVariable<id, type>::s_getFn = &CTqDatabase::get##NAME;                              \
    CTqVariable<id, type>::s_setFn = &CTqDatabase::set##NAME;
#define TQ_SYSVAR_quasi(id, NAME, text, code, type, readOnly, ...)                          \
    CTqQuasiVariable<id, type>::Add(readOnly, pDictionary, pInfo, TQ_WIDE_NAME(text));     \
    CTqVariable<id, type>::s_getFn = &CTqDatabase::get##NAME;                              \
    CTqVariable<id, type>::s_setFn = &CTqDatabase::set##NAME;
    // The kit's own accessors: the virtual ones run the program's overrides;
    // VerticalApplicationsMode and PersistentUndoMode have plain ones that
    // only touch the kit's field, and by name those are what they reach.
#define TQ_SYSVAR_kit(id, NAME, text, code, type, readOnly, ...)                            \
    CTqSysVariable<id, type>::Add(readOnly, pDictionary, pInfo, TQ_WIDE_NAME(text));       \
    CTqSysVariable<id, type>::s_getFn = &OdDbHostAppServices::get##NAME;                   \
    CTqSysVariable<id, type>::s_setFn = &OdDbHostAppServices::set##NAME;
#include <TqSysVarTable.inc>

    if (const OdRxObjectPtr pReInit = pDictionary->remove(kReInitName))
        pDictionary->putAt(kReInitDictionaryName, pReInit.get());

    const OdSysVarInfoPtr pCurrentLayout(pDictionary->getAt(kCurrentLayoutName));
    if (pCurrentLayout)
        pCurrentLayout->m_mapTypeFn = &CTqVariableImpl::MapTypeFn_LayoutId;
}

void CTqVariableImpl::Check(OdRxDictionary* pDictionary)
{
#define TQ_CHECK_VARIABLE(id, NAME, text, ...) CheckVariable(pDictionary, TQ_WIDE_NAME(text));
#define TQ_SYSVAR_menu TQ_CHECK_VARIABLE
#define TQ_SYSVAR_quasi TQ_CHECK_VARIABLE
#define TQ_SYSVAR_kit TQ_CHECK_VARIABLE
#include <TqSysVarTable.inc>
#undef TQ_CHECK_VARIABLE
}

void CTqVariableImpl::CheckVariable(OdRxDictionary* pDictionary, const OdChar* name)
{
    // Any entry will do; the answer is not kept.
    pDictionary->getAt(name);
}

void CTqVariableImpl::MapTypeFn_LayoutId(OdDbDatabase* pDb, OdResBuf* pValue, int direction)
{
    map_type_DICT_ITEM_ID(pDb->getLayoutDictionaryId(true), pValue, direction, nullptr);
}

void CTqVariableImpl::SetVariablesDefault(CTqDatabase* pDb)
{
    pDb->SetVariablesDefault();
}

void CTqVariableImpl::AddEntry(bool bReadOnly, OdRxDictionary* pDictionary,
                               OdSysVarInfoPtr& pInfo, const OdString& name,
                               OdSysVarInfo::GetFn getFn, OdSysVarInfo::SetFn setFn)
{
    // The holder gives up what it held before it takes the entry found; any
    // object under the name is taken (the cast throws for one that is no
    // entry at all).
    pInfo.release();
    pInfo = OdSysVarInfoPtr(pDictionary->getAt(name));
    if (!pInfo) {
        pInfo = OdRxObjectImpl<OdSysVarInfo>::createObject();
        pDictionary->putAt(name, pInfo.get());
    }
    pInfo->m_mapTypeFn = nullptr;
    pInfo->m_getFn = getFn;
    if (!bReadOnly)
        pInfo->m_setFn = setFn;
}

void CTqVariableImpl::TakeOverEntry(OdRxDictionary* pDictionary, OdSysVarInfoPtr& pInfo,
                                    const OdString& name, OdSysVarInfo::GetFn& oldGetFn,
                                    OdSysVarInfo::SetFn& oldSetFn)
{
    pInfo.release();
    pInfo = OdSysVarInfoPtr(pDictionary->getAt(name));
    // Set from this start's kit alone, so a kit that no longer serves a
    // name after a restart leaves no function of the last run behind.
    oldGetFn = pInfo ? pInfo->m_getFn : nullptr;
    oldSetFn = pInfo ? pInfo->m_setFn : nullptr;
    if (pInfo)
        pDictionary->remove(name);
}

const CTqDatabase& CTqVariableImpl::ProgramDatabase(const OdDbDatabase* pDb)
{
    if (!pDb)
        throw OdError(eInvalidInput, OdString(L"a drawing variable needs a drawing"));
    const auto* pProgramDb = dynamic_cast<const CTqDatabase*>(pDb);
    if (!pProgramDb)
        throw OdError(eNotThatKindOfClass);
    return *pProgramDb;
}

CTqDatabase& CTqVariableImpl::ProgramDatabase(OdDbDatabase* pDb)
{
    return const_cast<CTqDatabase&>(ProgramDatabase(static_cast<const OdDbDatabase*>(pDb)));
}

const CTqDatabase* CTqVariableImpl::ProgramDatabaseOrNull(const OdDbDatabase* pDb)
{
    return dynamic_cast<const CTqDatabase*>(pDb);
}

CTqHostAppServices& CTqVariableImpl::HostAppServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    if (!pHost)
        throw OdError(eNotApplicable,
                      OdString(L"no host services: the drawing kit is not running"));
    return *pHost;
}

OdDbDatabase* CTqVariableImpl::BeginHostChange(const OdString& name, int id,
                                               const CTqResBufVariant& oldValue)
{
    const CTqDocument* pDocument = ACTIVE_DOCUMENT();
    OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr;
    if (const OdEditorImplPtr pEditor = odedEditor())
        pEditor->fire_sysVarWillChange(pDb, name);
    if (pDb)
        WriteUndoRecord(pDb, id, oldValue);
    return pDb;
}

void CTqVariableImpl::EndHostChange(OdDbDatabase* pDb, const OdString& name)
{
    if (const OdEditorImplPtr pEditor = odedEditor())
        pEditor->fire_sysVarChanged(pDb, name);
}

void CTqVariableImpl::BeginDrawingChange(CTqDatabase* pDb,
                                         CTqDatabaseReactor::VariableNotification willChange,
                                         const OdString& name, int id,
                                         const CTqResBufVariant& oldValue)
{
    fireWillChange(pDb, willChange, name);
    if (const OdEditorImplPtr pEditor = odedEditor())
        pEditor->fire_sysVarWillChange(pDb, name);
    WriteUndoRecord(pDb, id, oldValue);
}

void CTqVariableImpl::EndDrawingChange(CTqDatabase* pDb,
                                       CTqDatabaseReactor::VariableNotification changed,
                                       const OdString& name)
{
    fireChanged(pDb, changed, name);
    if (const OdEditorImplPtr pEditor = odedEditor())
        pEditor->fire_sysVarChanged(pDb, name);
}

OdDbDatabase* CTqVariableImpl::KitDatabase(CTqDatabase* pDb)
{
    return pDb;
}

void CTqVariableImpl::WriteUndoRecord(OdDbDatabase* pDb, int id, const CTqResBufVariant& oldValue)
{
    pDb->assertWriteEnabled(false, true);
    OdDbDwgFiler* pFiler = pDb->undoFiler();
    if (!pFiler)
        return;
    pFiler->wrClass(OdDbDatabase::desc());
    pFiler->wrInt16(static_cast<OdInt16>(id));
    oldValue.Write(pFiler);
}

namespace {

bool IsStillRegistered(const CTqDatabase* pDb, const CTqDatabaseReactor* pReactor)
{
    const std::vector<CTqDatabaseReactor*>& reactors = pDb->TqReactors();
    return std::find(reactors.begin(), reactors.end(), pReactor) != reactors.end();
}

// Walks a copy of the list taken before the first call: a reactor may add
// or remove reactors while it is told (the list may move in memory), one
// added meanwhile waits for the next notice, and one removed meanwhile
// (perhaps destroyed with it) is not called again, not even for the
// second half of its own pair.
void Notify(CTqDatabase* pDb, void (CTqDatabaseReactor::*generic)(const OdDbDatabase*,
                                                                     const OdString&),
            CTqDatabaseReactor::VariableNotification own, const OdString& name)
{
    const std::vector<CTqDatabaseReactor*> reactors = pDb->TqReactors();
    for (CTqDatabaseReactor* pReactor : reactors) {
        if (!IsStillRegistered(pDb, pReactor))
            continue;
        (pReactor->*generic)(pDb, name);
        if (!IsStillRegistered(pDb, pReactor))
            continue;
        (pReactor->*own)(pDb);
    }
}

} // namespace

void CTqVariableImpl::fireWillChange(CTqDatabase* pDb,
                                     CTqDatabaseReactor::VariableNotification willChange,
                                     const OdString& name)
{
    Notify(pDb, &CTqDatabaseReactor::headerSysVarWillChange, willChange, name);
}

void CTqVariableImpl::fireChanged(CTqDatabase* pDb,
                                  CTqDatabaseReactor::VariableNotification changed,
                                  const OdString& name)
{
    Notify(pDb, &CTqDatabaseReactor::headerSysVarChanged, changed, name);
}
