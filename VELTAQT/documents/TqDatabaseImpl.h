#pragma once

#include <kit/TqExport.h>

#include "sysvars/TqQuasiVariable.h"
#include "sysvars/TqVariable.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqString.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdTimeStamp.h>

#include <memory>
#include <set>
#include <vector>

class CTqCloudReactor;
class CTqDatabaseHistory;
class CTqDatabaseHistoryImpl;
class CTqFileData;
class CTqGsModelImpl;
class OdGsView;
class OdStreamBuf;
class CTqRecentlyErased;
class CTqRecentlyErasedImpl;
class CTqUnitsFormatter;

// Makes the file a save writes the drawing into before it takes the
// target's place. The program makes it on the file system; a test puts in a
// maker that refuses, as a folder the user may not write into does.
class TQ_EXPORT CTqSaveFileOpener
{
public:
    virtual ~CTqSaveFileOpener() = default;
    // A new, empty file at path, open for writing; throws OdError when the
    // file cannot be made.
    virtual OdSmartPtr<OdStreamBuf> Open(const OdString& path) = 0;
};

// The program's drawing database: the class of every database the kit makes
// for the program (the host services name it as the kit's database class).
// It holds one variable object per per-drawing variable and per variable
// taken over from the kit, generated from the variable table, with their
// typed accessors.
//
// A per-drawing getter returns the stored value and its setter stores; a
// taken-over variable reads and writes through the kit's functions where the
// kit has them, else the stored value. Reading and setting through the
// framework's generic steps (CTqVariableFramework::set_impl, get_impl) keeps
// the place where checks, events and undo of a change belong in one spot.
//
// Besides the variables a drawing keeps here what the program needs of it
// from one command to the next: its file record, a units formatter, the
// objects the last erasing command removed, the named histories, the user
// timer, the objects purge must leave alone, and the name of the command
// whose undo group is open, so that runs of view or layer commands undo in
// one step.
class TQ_EXPORT CTqDatabaseImpl : public CTqDatabase
{
    ODRX_DECLARE_MEMBERS(CTqDatabaseImpl);

public:
    // Every variable value is defined from the start; the per-drawing ones
    // then get their defaults for the unit system the kit reports.
    CTqDatabaseImpl();
    ~CTqDatabaseImpl() override;

#define TQ_DATABASE_ACCESSORS(id, NAME, text, code, type, ...) \
    type get##NAME() const override;                          \
    bool set##NAME(type value) override;
#define TQ_SYSVAR_drawing TQ_DATABASE_ACCESSORS
#define TQ_SYSVAR_quasi TQ_DATABASE_ACCESSORS
#include <TqSysVarTable.inc>
#undef TQ_DATABASE_ACCESSORS

    // Kit header values recorded for undo (TqDatabaseImplHeader.cpp). Each
    // recorded setter writes the record of the value it replaces, even an
    // equal one, then stores through the kit; it returns true. The undo
    // replay calls the same setter, so it leaves the opposite record.
    bool setDWGCODEPAGE(OdCodePageId value) override;
    bool setTDUCREATE(OdDbDate value) override;
    bool setTDUUPDATE(OdDbDate value) override;
    // The total editing time; the time counted for the active drawing
    // starts again from now.
    bool setTDINDWG(OdDbDate value) override;
    // The user timer runs from value: its start becomes value, and the time
    // elapsed before is dropped.
    bool setTDUSRTIMER(OdDbDate value) override;
    bool setPSTYLEMODE(bool value) override;
    bool setPUCSORG(OdGePoint3d value) override;
    bool setPUCSXDIR(OdGeVector3d value) override;
    bool setPUCSYDIR(OdGeVector3d value) override;
    bool setUCSORG(OdGePoint3d value) override;
    bool setUCSXDIR(OdGeVector3d value) override;
    bool setUCSYDIR(OdGeVector3d value) override;
    OdString getUSERS1() const override;
    bool setUSERS1(const OdString& value) override;
    OdString getUSERS2() const override;
    bool setUSERS2(const OdString& value) override;
    OdString getUSERS3() const override;
    bool setUSERS3(const OdString& value) override;
    OdString getUSERS4() const override;
    bool setUSERS4(const OdString& value) override;
    OdString getUSERS5() const override;
    bool setUSERS5(const OdString& value) override;
    short getBINDTYPE() const override;
    bool setBINDTYPE(short value) override;
    // The editing times count for the active document's drawing only:
    // any other drawing reports a zero date. TDINDWG is the stored total
    // plus the time since the latest of TDUUPDATE, the user timer's start
    // and the last store of the total; TDUSRTIMER the time since the
    // stored timer start.
    OdDbDate getTDINDWG() const override;
    OdDbDate getTDUSRTIMER() const override;
    // The extents of the printable area of the paper-space layout's paper;
    // the stored limits when that layout cannot tell its paper.
    OdGePoint2d getPLIMMIN() const override;
    OdGePoint2d getPLIMMAX() const override;
    // Switches by making the model layout (true) or the paper-space layout
    // (false) current, unless the block editor keeps TILEMODE.
    void setTILEMODE(bool bTiled) override;
    void setCLAYER(OdDbHardPointerId layerId) override;
    using CTqDatabase::setCLAYER;

    // The input engine's quiet way to remember the last point picked:
    // stored at once, with no check, notice or undo record; setLASTPOINT is
    // the announced and recorded change of the same value.
    bool setLASTPOINTImpl(const OdGePoint3d& point) override;

    // Whether the drawing was made in this session, from nothing or from a
    // template, rather than read from a file. A drawing without a file is
    // new; the document manager marks a new drawing by its file type -1,
    // while a reader leaves the type of the file it read. Saving a new
    // drawing under a name does not make it one read from a file.
    bool IsNewDrawing() const override;
    // By the variable table's metric or imperial default of each variable.
    void SetVariablesDefault() override;

    // Replays the undo records of the program's own codes (class
    // OdDbDatabase, code 4096 and up); every other record goes to the kit.
    // A variable record puts its value back through the variable's typed
    // setter, which announces the change and records the value it replaces
    // for the opposite direction; the value is taken even where today's rule
    // would refuse it.
    void applyPartialUndo(OdDbDwgFiler* pFiler, OdRxClass* pClass) override;

    // The drawing's file record: path, file type, versions, read-only, lock.
    CTqFileData* GetFileData() const override { return m_pFileData.get(); }
    // Takes data's description over. When this session held the lock on the
    // drawing's file, the lock moves with the drawing: the file no longer
    // described is released and the newly named one locked.
    void SetFileData(const CTqFileData& data) override;
    // Writes the drawing to the file pData names (null: its own file) in the
    // file's format. The old file is never lost: the drawing goes to
    // "<file>.tmp", which is synced and then renamed over the file; unless
    // bNoBackup the old file is first copied to "<folder>/<base>.bak". On
    // any failure the old file stays as it was, the failure is said on the
    // command line, and the answer is false. A save into a file another
    // session holds open is refused with a message box.
    bool SaveFile(const CTqFileData* pData, bool bNoBackup) override;
    // Where every save makes its temporary file from now on; null: the file
    // system. Not owned.
    static void SetSaveFileOpener(CTqSaveFileOpener* pOpener);

    // Takes (true) or releases (false) the lock on the drawing's file; false
    // when the lock manager refuses.
    bool LockFile(bool bLock) override;
    // The file's name from the file record; for a drawing not read from or
    // saved to a file, the kit's name for it.
    OdString getFilename() const override;

    // Bound to this drawing for as long as it lives.
    CTqUnitsFormatter* GetUnitsFormatter() const override { return m_pUnitsFormatter.get(); }
    // The drawing's cached graphics; it drops this drawing's cache when the
    // drawing goes.
    CTqGsModelImpl* GetTqGsModel() const { return m_pGsModel.get(); }
    void ReleaseGraphics() override;
    CTqRecentlyErased* GetRecentlyErased() const;
    CTqDatabaseHistory* GetDatabaseHistory() const override;
    // The view of this drawing's document that shows the viewport object;
    // null without a document or when no view shows it.
    OdGsView* GetGsView(const OdDbObjectId& viewport) const;

    // Protects id from purge (block) or lets purge take it again. Always 5100.
    int BlockPurge(OdDbObjectId id, bool bBlock);
    const std::set<OdDbObjectId>& GetBlockedPurge() const { return m_blockedPurge; }

    // The user timer. While the kit's USRTIMER is on the elapsed time runs
    // from the timer's start; while it is off it stays where it stopped.
    OdTimeStamp getElapsedTime();
    // Switches the timer on or off (the kit's USRTIMER); the elapsed time
    // carries over, and switching on restarts TDUSRTIMER. Switching to the
    // state it is in changes nothing.
    void setUSRTIMER(bool bOn) override;
    // Restarts the timer at now: only for the drawing the user works in (the
    // active document's), as the command that asks for it runs there.
    void ResetTime();

    // Opens the undo group of a command (see UndoGrouping in the source):
    // called at every command start with the command's bare name.
    void StartUndoRecord(const CTqString& commandName);
    // The command name written into the newest undo group.
    const CTqString& LastUndoCommandName() const { return m_lastUndoCommandName; }

    // Whether the drawing has a name the user gave it: false for a drawing
    // made from a template or from nothing, until it is saved. DWGTITLED
    // reads it, and its setter changes it with notice; setting it here is
    // quiet (no notice, no undo), as the document manager and saving do.
    bool IsTitled() const { return m_DWGTITLED.m_value; }
    void SetTitled(bool bTitled) { m_DWGTITLED.m_value = bTitled; }

    // The kit's reactor list; a CTqDatabaseReactor also joins (or leaves)
    // the database's own list, which the variable changes walk.
    void addReactor(OdDbDatabaseReactor* pReactor) const override;
    void removeReactor(OdDbDatabaseReactor* pReactor) const override;
    // The CTqDatabaseReactor entries in the order they were added; not
    // owned, no reference held.
    const std::vector<CTqDatabaseReactor*>& TqReactors() const override { return m_tqReactors; }

private:
    friend class CTqVariableFramework;

    // After a save under the name saved gives: the drawing's file record
    // becomes saved, read-only when the file cannot be written.
    void AdoptSavedFile(const CTqFileData& saved);
    // The stored TDINDWG plus the time counted on top of it until now.
    OdDbDate TotalEditingTime(const OdDbDate& now) const;

#define TQ_SYSVAR_drawing(id, NAME, text, code, type, ...) \
    OdStaticRxObject<CTqVariable<id, type>> m_##NAME;
#define TQ_SYSVAR_quasi(id, NAME, text, code, type, ...) \
    OdStaticRxObject<CTqQuasiVariable<id, type>> m_##NAME;
#include <TqSysVarTable.inc>

    mutable std::vector<CTqDatabaseReactor*> m_tqReactors;

    OdTimeStamp m_timerStart;      // universal time
    OdTimeStamp m_timerElapsed;    // a duration; frozen while USRTIMER is off
    // When the editing time was last stored in TDINDWG (universal time);
    // the time counted on top of the stored total starts no earlier.
    OdTimeStamp m_editingCountedFrom;
    std::set<OdDbObjectId> m_blockedPurge;
    std::unique_ptr<CTqUnitsFormatter> m_pUnitsFormatter;
    std::unique_ptr<CTqFileData> m_pFileData;
    bool m_bSavedWhileNew = false;   // new, though its file record now names a saved file
    CTqString m_lastUndoCommandName;
    std::unique_ptr<CTqGsModelImpl> m_pGsModel;
    std::unique_ptr<CTqRecentlyErasedImpl> m_pRecentlyErased;
    std::unique_ptr<CTqDatabaseHistoryImpl> m_pHistory;
    std::unique_ptr<CTqCloudReactor> m_pCloudReactor;
};

// The command kinds whose undo groups UNDOCTL can merge; each is a plain
// substring test of the command name.
bool IsZoomCommand(const CTqString& name);   // "INTELLIZOOM", "INTELLI3DMOUSE"
bool IsPanCommand(const CTqString& name);    // "PAN", "INTELLI3DMOUSE"
bool IsViewCommand(const CTqString& name);   // a zoom or a pan command
bool IsLayerCommand(const CTqString& name);  // "LAYER" (also in "LAYERDIALOG", "LAYERPALETTE")

using CTqDatabaseImplPtr = OdSmartPtr<CTqDatabaseImpl>;
