#pragma once

#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqModule.h>
#include <kernel/TqRecentlyErased.h>

#include <kit/OdSmartPtr.h>
#include <kit/TqExport.h>

class CTqDatabase;
class OdDbDatabase;
class OdDbObject;
class OdEdCommand;
class OdEdCommandContext;

// The objects the last erasing command of a drawing erased, for the
// undelete command. While one of the erasing commands runs ("_DELETE",
// "_MAKEBLOCK", "_EXPORTDRAWING" and their dash forms), the ids erased in
// this drawing are collected; when the command ends normally they become the
// list, when it is cancelled or fails the list stays. "_UNDELETE" and the
// component commands empty the list when they are over.
//
// Owned by its database, never reference-counted. The editor is shared by
// every drawing, so each drawing's list hears every command: an erasing
// command that ends in another drawing empties this one's list. The editor
// holds a reference-counted go-between rather than the list itself: a
// drawing may close while the editor is telling its reactors, and the editor
// lets go of a reactor removed then only after the telling is over.
class TQ_EXPORT CTqRecentlyErasedImpl : public CTqRecentlyErased,
                              public CTqEditorReactor,
                              public CTqDatabaseReactor
{
public:
    CTqRecentlyErasedImpl();
    ~CTqRecentlyErasedImpl() override;

    CTqRecentlyErasedImpl(const CTqRecentlyErasedImpl&) = delete;
    CTqRecentlyErasedImpl& operator=(const CTqRecentlyErasedImpl&) = delete;

    // Starts watching pDatabase and the kit's editor; called once by the
    // database that owns this list.
    void SetDatabase(CTqDatabase* pDatabase);

    const OdArray<OdDbObjectId>& GetObjects() const override { return m_objects; }
    void setEnabled(bool bEnabled) override { m_bEnabled = bEnabled; }
    bool IsEnabled() const { return m_bEnabled; }

    void commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
    void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
    void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
    void commandFailed(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
    void objectErased(const OdDbDatabase* pDb, const OdDbObject* pObject, bool bErased) override;

    // Owned by the database.
    void addRef() override {}
    void release() override {}
    OdUInt32 numRefs() const override { return 1; }

private:
    class CommandWatcher;

    // enable: the command starts (true) or is over; keep: it ended normally.
    void Enable(bool enable, OdEdCommand* pCommand, bool keep);

    OdArray<OdDbObjectId> m_objects;
    OdArray<OdDbObjectId> m_collected;
    bool m_bEnabled = false;
    CTqDatabase* m_pDatabase = nullptr;   // the owner
    OdSmartPtr<CommandWatcher> m_pWatcher;  // registered with the editor while a database is set
};
