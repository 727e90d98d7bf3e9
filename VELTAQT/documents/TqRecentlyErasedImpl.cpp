#include "TqRecentlyErasedImpl.h"

#include <kernel/TqDatabase.h>

#include <kit/OdDbObject.h>
#include <kit/OdEdCommand.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdRxObjectImpl.h>

namespace {

// Compared with the command's global name exactly.
const OdChar* const kTracked[] = {L"_DELETE", L"_MAKEBLOCK", L"_EXPORTDRAWING", L"_-MAKEBLOCK",
                                  L"_-EXPORTDRAWING"};
const OdChar* const kClearing[] = {L"_UNDELETE", L"_CLOSECOMPONENT", L"_SAVECOMPONENT"};

template <std::size_t N>
bool IsOneOf(const OdString& name, const OdChar* const (&names)[N])
{
    for (const OdChar* pName : names) {
        if (name == pName)
            return true;
    }
    return false;
}

} // namespace

// Passes the editor's command events on to its list for as long as the list
// lives; the editor may hold it a little longer.
class CTqRecentlyErasedImpl::CommandWatcher : public OdEditorReactor
{
public:
    CTqRecentlyErasedImpl* m_pList = nullptr;

    void commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override
    {
        if (m_pList)
            m_pList->commandWillStart(pCommand, pCmdCtx);
    }
    void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override
    {
        if (m_pList)
            m_pList->commandEnded(pCommand, pCmdCtx);
    }
    void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override
    {
        if (m_pList)
            m_pList->commandCancelled(pCommand, pCmdCtx);
    }
    void commandFailed(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override
    {
        if (m_pList)
            m_pList->commandFailed(pCommand, pCmdCtx);
    }
};

CTqRecentlyErasedImpl::CTqRecentlyErasedImpl() = default;

CTqRecentlyErasedImpl::~CTqRecentlyErasedImpl()
{
    SetDatabase(nullptr);
}

void CTqRecentlyErasedImpl::SetDatabase(CTqDatabase* pDatabase)
{
    if (m_pDatabase == pDatabase)
        return;
    // Watching two drawings would collect the other one's erasures too.
    if (m_pDatabase)
        m_pDatabase->OdDbDatabase::removeReactor(static_cast<CTqDatabaseReactor*>(this));
    if (m_pWatcher) {
        m_pWatcher->m_pList = nullptr;
        if (OdEditorImplPtr pEditor = odedEditor())
            pEditor->removeReactor(m_pWatcher.get());
        m_pWatcher.release();
    }
    m_pDatabase = pDatabase;
    if (!m_pDatabase)
        return;
    // The kit's own list: the per-variable events are for add-ons.
    m_pDatabase->OdDbDatabase::addReactor(static_cast<CTqDatabaseReactor*>(this));
    if (OdEditorImplPtr pEditor = odedEditor()) {
        m_pWatcher = OdRxObjectImpl<CommandWatcher>::createObject();
        m_pWatcher->m_pList = this;
        pEditor->addReactor(m_pWatcher.get());
    }
}

void CTqRecentlyErasedImpl::commandWillStart(OdEdCommand* pCommand, OdEdCommandContext*)
{
    Enable(true, pCommand, true);
}

void CTqRecentlyErasedImpl::commandEnded(OdEdCommand* pCommand, OdEdCommandContext*)
{
    Enable(false, pCommand, true);
}

void CTqRecentlyErasedImpl::commandCancelled(OdEdCommand* pCommand, OdEdCommandContext*)
{
    Enable(false, pCommand, false);
}

void CTqRecentlyErasedImpl::commandFailed(OdEdCommand* pCommand, OdEdCommandContext*)
{
    Enable(false, pCommand, false);
}

void CTqRecentlyErasedImpl::objectErased(const OdDbDatabase* pDb, const OdDbObject* pObject,
                                         bool bErased)
{
    if (m_bEnabled && bErased && pObject && pDb
        && pDb == static_cast<const OdDbDatabase*>(m_pDatabase))
        m_collected.append(pObject->objectId());
}

void CTqRecentlyErasedImpl::Enable(bool enable, OdEdCommand* pCommand, bool keep)
{
    if (!pCommand)
        return;
    const OdString name = pCommand->globalName();
    if (IsOneOf(name, kTracked)) {
        m_bEnabled = enable;
        if (keep && !enable)
            m_objects = m_collected;
        m_collected.clear();
    }
    if (IsOneOf(name, kClearing) && !enable)
        m_objects.clear();
}
