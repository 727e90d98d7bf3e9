#include "TqVariableFramework.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDwgFiler.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>

#include <algorithm>
#include <vector>

int CTqVariableFramework::s_nReplayedId = CTqVariableFramework::kNoReplay;

void CTqVariableFramework::SetVariablesDefault(CTqDatabase* pDb)
{
    pDb->SetVariablesDefault();
}

void CTqVariableFramework::AddEntry(bool bReadOnly, OdRxDictionary* pDictionary,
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

void CTqVariableFramework::TakeOverEntry(OdRxDictionary* pDictionary, OdSysVarInfoPtr& pInfo,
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

const CTqDatabase& CTqVariableFramework::ProgramDatabase(const OdDbDatabase* pDb)
{
    if (!pDb)
        throw OdError(eInvalidInput, OdString(L"a drawing variable needs a drawing"));
    const auto* pProgramDb = dynamic_cast<const CTqDatabase*>(pDb);
    if (!pProgramDb)
        throw OdError(eNotThatKindOfClass);
    return *pProgramDb;
}

CTqDatabase& CTqVariableFramework::ProgramDatabase(OdDbDatabase* pDb)
{
    return const_cast<CTqDatabase&>(ProgramDatabase(static_cast<const OdDbDatabase*>(pDb)));
}

const CTqDatabase* CTqVariableFramework::ProgramDatabaseOrNull(const OdDbDatabase* pDb)
{
    return dynamic_cast<const CTqDatabase*>(pDb);
}

CTqHostAppServices& CTqVariableFramework::HostAppServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    if (!pHost)
        throw OdError(eNotApplicable,
                      OdString(L"no host services: the drawing kit is not running"));
    return *pHost;
}

OdDbDatabase* CTqVariableFramework::BeginHostChange(const OdString& name, int id,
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

void CTqVariableFramework::EndHostChange(OdDbDatabase* pDb, const OdString& name)
{
    if (const OdEditorImplPtr pEditor = odedEditor())
        pEditor->fire_sysVarChanged(pDb, name);
}

void CTqVariableFramework::BeginDrawingChange(CTqDatabase* pDb,
                                         CTqDatabaseReactor::VariableNotification willChange,
                                         const OdString& name, int id,
                                         const CTqResBufVariant& oldValue)
{
    fireWillChange(pDb, willChange, name);
    if (const OdEditorImplPtr pEditor = odedEditor())
        pEditor->fire_sysVarWillChange(pDb, name);
    WriteUndoRecord(pDb, id, oldValue);
}

void CTqVariableFramework::EndDrawingChange(CTqDatabase* pDb,
                                       CTqDatabaseReactor::VariableNotification changed,
                                       const OdString& name)
{
    fireChanged(pDb, changed, name);
    if (const OdEditorImplPtr pEditor = odedEditor())
        pEditor->fire_sysVarChanged(pDb, name);
}

OdDbDatabase* CTqVariableFramework::KitDatabase(CTqDatabase* pDb)
{
    return pDb;
}

void CTqVariableFramework::WriteUndoRecord(OdDbDatabase* pDb, int id,
                                           const CTqResBufVariant& oldValue)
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

void CTqVariableFramework::fireWillChange(CTqDatabase* pDb,
                                     CTqDatabaseReactor::VariableNotification willChange,
                                     const OdString& name)
{
    Notify(pDb, &CTqDatabaseReactor::headerSysVarWillChange, willChange, name);
}

void CTqVariableFramework::fireChanged(CTqDatabase* pDb,
                                  CTqDatabaseReactor::VariableNotification changed,
                                  const OdString& name)
{
    Notify(pDb, &CTqDatabaseReactor::headerSysVarChanged, changed, name);
}
