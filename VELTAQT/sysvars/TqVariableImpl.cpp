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
