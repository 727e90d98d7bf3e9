#include "OdRxInit.h"

#include "OdDbKitSysVars.h"
#include "OdDbUndoController.h"
#include "OdDbUndoControllerRecord.h"
#include "OdError.h"
#include "OdFileBuf.h"
#include "OdResBuf.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdRxKitState.h"
#include "OdRxModuleRegistry.h"
#include "OdRxObjectImpl.h"
#include "OdRxStandardClasses.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"
#include "OdSysVarInfo.h"

#include <algorithm>

namespace {

struct KitClass
{
    void (*rxInit)();
    void (*rxUninit)();
    OdRxClass* (*desc)();
};

// The kit's own classes, parents before children; the stop unregisters them
// in reverse.
const KitClass kKitClasses[] = {
    {&OdRxObject::rxInit, &OdRxObject::rxUninit, &OdRxObject::desc},
    {&OdRxClass::rxInit, &OdRxClass::rxUninit, &OdRxClass::desc},
    {&OdRxIterator::rxInit, &OdRxIterator::rxUninit, &OdRxIterator::desc},
    {&OdRxDictionaryIterator::rxInit, &OdRxDictionaryIterator::rxUninit,
     &OdRxDictionaryIterator::desc},
    {&OdRxDictionary::rxInit, &OdRxDictionary::rxUninit, &OdRxDictionary::desc},
    {&OdRxModule::rxInit, &OdRxModule::rxUninit, &OdRxModule::desc},
    {&OdRxDLinkerReactor::rxInit, &OdRxDLinkerReactor::rxUninit, &OdRxDLinkerReactor::desc},
    {&OdRxDynamicLinker::rxInit, &OdRxDynamicLinker::rxUninit, &OdRxDynamicLinker::desc},
    {&OdRxSystemServices::rxInit, &OdRxSystemServices::rxUninit, &OdRxSystemServices::desc},
    {&OdStreamBuf::rxInit, &OdStreamBuf::rxUninit, &OdStreamBuf::desc},
    {&OdFileBuf::rxInit, &OdFileBuf::rxUninit, &OdFileBuf::desc},
    {&OdDbUndoController::rxInit, &OdDbUndoController::rxUninit, &OdDbUndoController::desc},
    {&OdDbUndoControllerRecord::rxInit, &OdDbUndoControllerRecord::rxUninit,
     &OdDbUndoControllerRecord::desc},
    {&OdResBuf::rxInit, &OdResBuf::rxUninit, &OdResBuf::desc},
    {&OdSysVarInfo::rxInit, &OdSysVarInfo::rxUninit, &OdSysVarInfo::desc},
};

bool isKitClass(const OdRxClass* pClass)
{
    return std::any_of(std::begin(kKitClasses), std::end(kKitClasses),
                       [pClass](const KitClass& row) { return row.desc() == pClass; });
}

void stopKit(OdRxKitState& state)
{
    if (OdRxDynamicLinker* pLinker = state.m_pLinker)
        pLinker->unloadAll();
    // Modules the host's loader made that the linker never took.
    OdRxModuleRegistry::instance().unloadAll();
    state.m_pLinker = nullptr;

    // Entries go before the classes: their destructors may still ask for
    // a class. The variable dictionary goes with them, so the next start
    // hands out a fresh one: entries whose functions reach into a host that
    // is gone by then must not outlive this run, and a host that keeps the
    // entry it finds as the kit's own must not find its own from last time.
    if (OdRxDictionary* pRegistry = state.sysRegistry()) {
        for (OdRxDictionaryIteratorPtr pIt = pRegistry->newIterator(OdRx::kDictReversed);
             !pIt->done(); pIt->next()) {
            if (pIt->getKey() != OdString(OdRx::kClassDictionaryKey))
                pRegistry->remove(pIt->getKey());
        }
    }

    std::vector<OdRxClassPtr> leftovers;
    for (const OdRxClassPtr& pClass : state.m_registeredClasses) {
        if (!isKitClass(pClass.get()) && !odrxIsStandardClass(pClass.get()))
            leftovers.push_back(pClass);
    }
    for (auto it = leftovers.rbegin(); it != leftovers.rend(); ++it) {
        state.warn(OdString(L"class ") + (*it)->name()
                   + L" was still registered when the kit stopped; unregistered");
        deleteOdRxClass(it->get());
    }
    odrxUninitStandardClasses();
    for (auto it = std::rbegin(kKitClasses); it != std::rend(kKitClasses); ++it) {
        if (it->desc())
            it->rxUninit();
    }

    state.m_pClassDictionary.release();
    state.m_pSysRegistry.release();
    state.m_pServices.release();
    state.m_nDepth = 0;
}

} // namespace

void odInitialize(OdRxSystemServices* pServices)
{
    OdRxKitState& state = OdRxKitState::instance();
    if (state.m_nDepth > 0) {
        ++state.m_nDepth;
        return;
    }
    if (!pServices)
        throw OdError(OdString(L"odInitialize needs a system services object"));
    try {
        state.m_pServices = pServices;
        state.m_pSysRegistry = odrxCreateRxDictionary();
        state.m_pClassDictionary = odrxCreateRxDictionary();
        state.m_pSysRegistry->putAt(OdRx::kClassDictionaryKey, state.m_pClassDictionary);
        for (const KitClass& row : kKitClasses)
            row.rxInit();
        OdRxDynamicLinkerPtr pLinker = OdRxObjectImpl<OdRxDynamicLinker>::createObject();
        state.m_pSysRegistry->putAt(OdRx::kDynamicLinkerKey, pLinker);
        state.m_pLinker = pLinker.get();
        // Variable names are looked up whatever their letter case, as users
        // and scripts type them; the kit's own entries are there from the
        // start, so a host taking a name over finds the kit's entry.
        const OdRxDictionaryPtr pVariables = odrxCreateRxDictionary(OdRx::kDictKeysIgnoreCase);
        odDbAddKitSysVars(pVariables);
        state.m_pSysRegistry->putAt(OdRx::kSysVarDictionaryKey, pVariables);
        odrxInitStandardClasses();
    } catch (...) {
        stopKit(state);
        throw;
    }
    state.m_nDepth = 1;
}

void odUninitialize()
{
    OdRxKitState& state = OdRxKitState::instance();
    if (state.m_nDepth == 0)
        return;
    if (--state.m_nDepth > 0)
        return;
    stopKit(state);
}

OdRxSystemServices* odSystemServices()
{
    return OdRxKitState::instance().services();
}
