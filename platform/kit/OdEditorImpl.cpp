#include "OdEditorImpl.h"

#include "OdError.h"
#include "OdRxEventReactor.h"
#include "OdRxClassMacros.h"
#include "OdRxDictionary.h"

#include <algorithm>

ODRX_DEFINE_MEMBERS(OdEditorImpl, OdEditor)

OdEditorImpl::~OdEditorImpl() = default;

int OdEditorImpl::indexOf(const OdEditorReactor* pReactor) const
{
    for (std::size_t i = 0; i < m_reactors.size(); ++i) {
        if (m_reactors[i].pReactor.get() == pReactor)
            return static_cast<int>(i);
    }
    return -1;
}

void OdEditorImpl::addReactor(OdEditorReactor* pReactor)
{
    if (!pReactor)
        throw OdError(eInvalidInput, OdString(L"null editor reactor"));
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const int index = indexOf(pReactor);
    if (index < 0)
        m_reactors.push_back(Entry{OdEditorReactorPtr(pReactor), false});
    else
        m_reactors[index].bRemoved = false;   // removed and added again during a notification
}

void OdEditorImpl::removeReactor(OdEditorReactor* pReactor)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const int index = indexOf(pReactor);
    if (index < 0)
        return;
    if (m_nFiring > 0)
        m_reactors[index].bRemoved = true;    // the loop under way still indexes the list
    else
        m_reactors.erase(m_reactors.begin() + index);
}

std::vector<OdEditorReactorPtr> OdEditorImpl::reactors() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::vector<OdEditorReactorPtr> result;
    for (const Entry& entry : m_reactors) {
        if (!entry.bRemoved)
            result.push_back(entry.pReactor);
    }
    return result;
}

bool OdEditorImpl::hasReactor(const OdEditorReactor* pReactor) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const int index = indexOf(pReactor);
    return index >= 0 && !m_reactors[index].bRemoved;
}

void OdEditorImpl::purgeRemoved()
{
    m_reactors.erase(std::remove_if(m_reactors.begin(), m_reactors.end(),
                                    [](const Entry& entry) { return entry.bRemoved; }),
                     m_reactors.end());
}

void OdEditorImpl::fire_sysVarWillChange(OdDbDatabase* pDb, const OdString& name)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->sysVarWillChange(pDb, name); });
}

void OdEditorImpl::fire_sysVarChanged(OdDbDatabase* pDb, const OdString& name)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->sysVarChanged(pDb, name); });
}

void OdEditorImpl::fire_beginDwgOpen(const OdString& fileName)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->beginDwgOpen(fileName); });
}

void OdEditorImpl::fire_endDwgOpen(const OdString& fileName, OdDbDatabase* pDb)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->endDwgOpen(fileName, pDb); });
}

void OdEditorImpl::fire_cancelDwgOpen()
{
    forEachReactor([](OdEditorReactor* pReactor) { pReactor->cancelDwgOpen(); });
}

void OdEditorImpl::fire_dwgFileOpened(OdDbDatabase* pDb, const OdString& fileName)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->dwgFileOpened(pDb, fileName); });
}

void OdEditorImpl::fire_beginSave(OdDbDatabase* pDb, const OdString& intendedName)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->beginSave(pDb, intendedName); });
}

void OdEditorImpl::fire_saveComplete(OdDbDatabase* pDb, const OdString& actualName)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->saveComplete(pDb, actualName); });
}

void OdEditorImpl::fire_abortSave(OdDbDatabase* pDb)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->abortSave(pDb); });
}

void OdEditorImpl::fire_beginClose(OdDbDatabase* pDb)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->beginClose(pDb); });
}

void OdEditorImpl::fire_beginAttach(OdDbDatabase* pToDb, const OdString& pathName,
                                    OdDbDatabase* pFromDb)
{
    forEachReactor(
        [&](OdEditorReactor* pReactor) { pReactor->beginAttach(pToDb, pathName, pFromDb); });
}

void OdEditorImpl::fire_abortAttach(OdDbDatabase* pFromDb)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->abortAttach(pFromDb); });
}

void OdEditorImpl::fire_endAttach(OdDbDatabase* pToDb)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->endAttach(pToDb); });
}

void OdEditorImpl::fire_commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx)
{
    forEachReactor(
        [&](OdEditorReactor* pReactor) { pReactor->commandWillStart(pCommand, pCmdCtx); });
}

void OdEditorImpl::fire_commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->commandEnded(pCommand, pCmdCtx); });
}

void OdEditorImpl::fire_commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx)
{
    forEachReactor(
        [&](OdEditorReactor* pReactor) { pReactor->commandCancelled(pCommand, pCmdCtx); });
}

void OdEditorImpl::fire_unknownCommand(const OdString& commandName,
                                       OdEdCommandContext* pCmdCtx)
{
    forEachReactor(
        [&](OdEditorReactor* pReactor) { pReactor->unknownCommand(commandName, pCmdCtx); });
}

void OdEditorImpl::fire_commandFailed(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx)
{
    forEachReactor([&](OdEditorReactor* pReactor) { pReactor->commandFailed(pCommand, pCmdCtx); });
}

void OdEditorImpl::fire_modelessOperationWillStart(const OdString& contextName)
{
    forEachReactor(
        [&](OdEditorReactor* pReactor) { pReactor->modelessOperationWillStart(contextName); });
}

void OdEditorImpl::fire_modelessOperationEnded(const OdString& contextName)
{
    forEachReactor(
        [&](OdEditorReactor* pReactor) { pReactor->modelessOperationEnded(contextName); });
}

void OdEditorImpl::fire_pickfirstModified()
{
    forEachReactor([](OdEditorReactor* pReactor) { pReactor->pickfirstModified(); });
}

bool OdEditorImpl::fire_beginQuit()
{
    bool bVetoed = false;
    forEachReactor([&bVetoed](OdEditorReactor* pReactor) {
        if (bVetoed)
            return;   // the first veto ends the round
        pReactor->setVetoByte(OdEditorReactor::kVetoAllowed);
        try {
            pReactor->beginQuit();
        } catch (const OdEdCancel&) {
            bVetoed = true;
        } catch (...) {
            pReactor->setVetoByte(0);
            throw;
        }
        if (pReactor->vetoByte() & OdEditorReactor::kVetoed)
            bVetoed = true;
        pReactor->setVetoByte(0);   // answered here; nobody reads it again
    });
    if (bVetoed)
        fire_quitAborted();
    return bVetoed;
}

void OdEditorImpl::fire_quitAborted()
{
    forEachReactor([](OdEditorReactor* pReactor) { pReactor->quitAborted(); });
}

void OdEditorImpl::fire_quitWillStart()
{
    forEachReactor([](OdEditorReactor* pReactor) { pReactor->quitWillStart(); });
}

void OdEditorImpl::fire_beginModalState()
{
    forEachReactor([](OdEditorReactor* pReactor) { pReactor->beginModalState(); });
}

void OdEditorImpl::fire_endModalState()
{
    forEachReactor([](OdEditorReactor* pReactor) { pReactor->endModalState(); });
}

void OdEditorImpl::fire_windowStateChanged(int windowType, int states)
{
    forEachReactor(
        [&](OdEditorReactor* pReactor) { pReactor->windowStateChanged(windowType, states); });
}

void OdEditorImpl::fire_mainFrameMovedOrResized(OdUInt64 mainFrameHandle, bool bMoved)
{
    forEachReactor([&](OdEditorReactor* pReactor) {
        pReactor->mainFrameMovedOrResized(mainFrameHandle, bMoved);
    });
}

void OdEditorImpl::fire_docFrameMovedOrResized(OdUInt64 docFrameHandle, bool bMoved)
{
    forEachReactor([&](OdEditorReactor* pReactor) {
        pReactor->docFrameMovedOrResized(docFrameHandle, bMoved);
    });
}

void OdEditorImpl::fire_endDeepClone(OdDbIdMapping& mapping)
{
    forEachReactor([&](OdEditorReactor* pReactor) {
        if (OdRxEventReactor* pEventReactor = dynamic_cast<OdRxEventReactor*>(pReactor))
            pEventReactor->endDeepClone(mapping);
    });
}

namespace {

OdEditorImplPtr editorUnder(const OdChar* key)
{
    OdRxDictionary* pRegistry = odrxSysRegistry();
    if (!pRegistry)
        return OdEditorImplPtr();
    const OdRxObjectPtr pEntry = pRegistry->getAt(key);
    return OdEditorImplPtr(pEntry.get());   // checked: throws for another class
}

} // namespace

OdEditorImplPtr odedEditor()
{
    return editorUnder(OdEd::kEditorKey);
}

OdEditorImplPtr odrxEvent()
{
    return editorUnder(OdEd::kRxEventKey);
}
