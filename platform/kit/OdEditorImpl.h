#pragma once

#include "TqExport.h"

#include "OdEditor.h"
#include "OdEditorReactor.h"
#include "OdString.h"

#include <mutex>
#include <vector>

class OdDbDatabase;
class OdDbIdMapping;
class OdEdCommand;
class OdEdCommandContext;

namespace OdEd
{
// Keys in odrxSysRegistry() under which kit start puts its own editor; a
// host that replaces the editor replaces both entries.
constexpr const OdChar* kEditorKey = L"OdEditor";
constexpr const OdChar* kRxEventKey = L"OdRxEvent";
} // namespace OdEd

// The editor: keeps its reactors in the order they were added and tells
// them, synchronously and in that order, what fire_* reports. A reactor may
// add or remove reactors (itself included) while it is being told: a removed
// one hears nothing more, an added one hears the next notification. An
// exception from a reactor stops the notification and reaches the caller;
// the list stays sound.
class TQ_EXPORT OdEditorImpl : public OdEditor
{
    ODRX_DECLARE_MEMBERS(OdEditorImpl);

public:
    OdEditorImpl() = default;
    ~OdEditorImpl() override;

    // Throws OdError eInvalidInput for null.
    void addReactor(OdEditorReactor* pReactor) override;
    void removeReactor(OdEditorReactor* pReactor) override;
    // The reactors still registered, in registration order.
    std::vector<OdEditorReactorPtr> reactors() const;
    bool hasReactor(const OdEditorReactor* pReactor) const;

    // pDb null: a program-wide variable.
    void fire_sysVarWillChange(OdDbDatabase* pDb, const OdString& name);
    void fire_sysVarChanged(OdDbDatabase* pDb, const OdString& name);

    void fire_beginDwgOpen(const OdString& fileName);
    void fire_endDwgOpen(const OdString& fileName, OdDbDatabase* pDb);
    void fire_cancelDwgOpen();
    void fire_dwgFileOpened(OdDbDatabase* pDb, const OdString& fileName);
    void fire_beginSave(OdDbDatabase* pDb, const OdString& intendedName);
    void fire_saveComplete(OdDbDatabase* pDb, const OdString& actualName);
    void fire_abortSave(OdDbDatabase* pDb);
    void fire_beginClose(OdDbDatabase* pDb);
    void fire_unknownCommand(const OdString& commandName, OdEdCommandContext* pCmdCtx);
    void fire_beginAttach(OdDbDatabase* pToDb, const OdString& pathName, OdDbDatabase* pFromDb);
    void fire_abortAttach(OdDbDatabase* pFromDb);
    void fire_endAttach(OdDbDatabase* pToDb);

    void fire_commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
    void fire_commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
    void fire_commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
    void fire_commandFailed(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
    void fire_modelessOperationWillStart(const OdString& contextName);
    void fire_modelessOperationEnded(const OdString& contextName);
    void fire_pickfirstModified();

    // Asks every reactor whether the program may quit. The first reactor
    // that vetoes (veto() or OdEdCancel from beginQuit) ends the round; then
    // every reactor hears quitAborted before this returns true. Other
    // exceptions pass to the caller. False: nobody vetoed.
    bool fire_beginQuit();
    void fire_quitAborted();
    void fire_quitWillStart();

    void fire_beginModalState();
    void fire_endModalState();
    void fire_windowStateChanged(int windowType, int states);
    void fire_mainFrameMovedOrResized(OdUInt64 mainFrameHandle, bool bMoved);
    void fire_docFrameMovedOrResized(OdUInt64 docFrameHandle, bool bMoved);
    // Deep clones: only the reactors that are OdRxEventReactor hear it.
    void fire_endDeepClone(OdDbIdMapping& mapping);

protected:
    // Calls notify(reactor) for each registered reactor in order, under the
    // editor's lock. Removals made meanwhile take effect at once; the list is
    // compacted when the outermost notification ends.
    template <class Notify>
    void forEachReactor(Notify notify);

private:
    struct Entry
    {
        OdEditorReactorPtr pReactor;
        bool bRemoved = false;
    };
    int indexOf(const OdEditorReactor* pReactor) const;
    void purgeRemoved();

    mutable std::recursive_mutex m_mutex;
    std::vector<Entry> m_reactors;
    int m_nFiring = 0;      // nesting of notifications under way
};

using OdEditorImplPtr = OdSmartPtr<OdEditorImpl>;

template <class Notify>
void OdEditorImpl::forEachReactor(Notify notify)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    struct FiringScope
    {
        explicit FiringScope(OdEditorImpl& editor) : m_editor(editor) { ++m_editor.m_nFiring; }
        ~FiringScope()
        {
            if (--m_editor.m_nFiring == 0)
                m_editor.purgeRemoved();
        }
        OdEditorImpl& m_editor;
    } scope(*this);
    // By index: a reactor added meanwhile may move the entries; it is told
    // from the next notification on.
    const std::size_t count = m_reactors.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_reactors[i].bRemoved)
            continue;
        const OdEditorReactorPtr pReactor = m_reactors[i].pReactor;   // alive while told
        notify(pReactor.get());
    }
}

// The editor under OdEd::kEditorKey in the system registry: the kit's own
// unless a host replaced it. Null while the kit is stopped or the entry is
// missing; throws OdError_NotThatKindOfClass when the entry is no editor.
TQ_EXPORT OdEditorImplPtr odedEditor();
// The same for the event source under OdEd::kRxEventKey.
TQ_EXPORT OdEditorImplPtr odrxEvent();
