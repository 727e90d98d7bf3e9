#pragma once

#include <kit/TqExport.h>

#include <kit/OdCodePageId.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDate.h>
#include <kit/OdDbHardPointerId.h>
#include <kit/OdDbLayoutManagerReactor.h>
#include <kit/OdDbUndoController.h>
#include <kit/OdDbObjectId.h>
#include <kit/OdEdCommandContext.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>
#include <kit/OdBinaryData.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObject.h>
#include <kit/OdString.h>

#include "TqString.h"

#include <set>
#include <vector>

class CTqCommandToken;
class CTqDatabaseHistory;
class CTqDatabaseReactor;
class CTqDocument;
class CTqFileData;
class CTqUnitsFormatter;
class OdGsView;

// The kernel's drawing database, and the registration shells of the
// document classes: kit start registers each class (rxInit) and kit stop
// unregisters it (rxUninit); the shell implements most of them.
// TODO(kernel): the document classes' operations, and their own files.

// The program's drawing database: the kit's database with the program's
// per-drawing variables and the kit variables the program takes over. One
// typed getter and setter per such variable, generated from the variable
// table (getCIRCLERAD, setCIRCLERAD ...). A setter returns false when it
// refuses the value, and never throws for a refusal; read-only variables
// have a setter too, for the program's own use.
class TQ_EXPORT CTqDatabase : public OdDbDatabase
{
    ODRX_DECLARE_MEMBERS(CTqDatabase);

public:
#define TQ_DATABASE_ACCESSORS(id, NAME, text, code, type, ...) \
    virtual type get##NAME() const = 0;                       \
    virtual bool set##NAME(type value) = 0;
#define TQ_SYSVAR_drawing TQ_DATABASE_ACCESSORS
#define TQ_SYSVAR_quasi TQ_DATABASE_ACCESSORS
#include <TqSysVarTable.inc>
#undef TQ_DATABASE_ACCESSORS

    // The input requests' quiet way to keep the last point: stored at once,
    // with no check, notice or undo record (setLASTPOINT is the announced
    // and recorded change).
    virtual bool setLASTPOINTImpl(const OdGePoint3d& point) = 0;

    // Reads and writes values in the drawing's units; the drawing owns it.
    virtual CTqUnitsFormatter* GetUnitsFormatter() const = 0;
    // The drawing's file record: path, file type, versions, read-only, lock.
    virtual CTqFileData* GetFileData() const = 0;
    // Writes the drawing to the file pData names (null: its own file) in
    // that file's format; true when the file now holds the drawing. A
    // failure leaves the old file as it was and says why.
    virtual bool SaveFile(const CTqFileData* pData, bool bNoBackup) = 0;
    // Whether the drawing was made in this session, from nothing or from a
    // template, rather than read from a file.
    virtual bool IsNewDrawing() const = 0;
    // Gives the per-drawing variables their starting values by the
    // drawing's unit system (MEASUREMENT: 0 imperial, 1 metric; any other
    // value assigns nothing), with no check, event or undo record.
    virtual void SetVariablesDefault() = 0;

    // Kit header values the drawing records for undo itself: each setter
    // records the value it replaces (the same value included) and stores
    // the new one through the kit; true. The user strings and BINDTYPE go
    // through the kit's by-name access, whose checks and undo they keep.
    virtual bool setDWGCODEPAGE(OdCodePageId value) = 0;
    virtual bool setTDUCREATE(OdDbDate value) = 0;
    virtual bool setTDUUPDATE(OdDbDate value) = 0;
    virtual bool setTDINDWG(OdDbDate value) = 0;
    virtual bool setTDUSRTIMER(OdDbDate value) = 0;
    virtual bool setPSTYLEMODE(bool value) = 0;
    virtual bool setPUCSORG(OdGePoint3d value) = 0;
    virtual bool setPUCSXDIR(OdGeVector3d value) = 0;
    virtual bool setPUCSYDIR(OdGeVector3d value) = 0;
    virtual bool setUCSORG(OdGePoint3d value) = 0;
    virtual bool setUCSXDIR(OdGeVector3d value) = 0;
    virtual bool setUCSYDIR(OdGeVector3d value) = 0;
    virtual OdString getUSERS1() const = 0;
    virtual bool setUSERS1(const OdString& value) = 0;
    virtual OdString getUSERS2() const = 0;
    virtual bool setUSERS2(const OdString& value) = 0;
    virtual OdString getUSERS3() const = 0;
    virtual bool setUSERS3(const OdString& value) = 0;
    virtual OdString getUSERS4() const = 0;
    virtual bool setUSERS4(const OdString& value) = 0;
    virtual OdString getUSERS5() const = 0;
    virtual bool setUSERS5(const OdString& value) = 0;
    virtual short getBINDTYPE() const = 0;
    virtual bool setBINDTYPE(short value) = 0;
    // Makes the layer current unless it is frozen; a frozen layer is
    // refused with a message, except where no layer was current or the
    // command that isolates layers undoes its work. The kit's own
    // setCLAYER(OdDbObjectId) stays the kit's, without this guard.
    virtual void setCLAYER(OdDbHardPointerId layerId) = 0;
    using OdDbDatabase::setCLAYER;
    // The CTqDatabaseReactor observers in the order they were added, which
    // the variable changes walk; not owned.
    virtual const std::vector<CTqDatabaseReactor*>& TqReactors() const = 0;

    // The drawing at path read by the host services' reader (the kit's
    // readFile); null when there are no host services or the file cannot be
    // read. pCodePage: the code page of a drawing that names none, or null.
    static OdSmartPtr<CTqDatabase> LoadFile(const OdString& path, OdCodePageId* pCodePage,
                                            const OdString& password);

    // Takes data's description over; a lock this session held on the
    // drawing's file moves with the drawing to the newly named file.
    virtual void SetFileData(const CTqFileData& data) = 0;
    // Takes (true) or releases (false) the lock on the drawing's file; false
    // when the lock manager refuses.
    virtual bool LockFile(bool bLock) = 0;
    // The drawing's named history stacks ("FINDFILEDATA": the file search's
    // cache of the drawing's references).
    virtual CTqDatabaseHistory* GetDatabaseHistory() const = 0;
    // Drops the graphics cached for the drawing, which are made again when
    // next shown; nothing for a drawing that caches none.
    virtual void ReleaseGraphics() {}

    // The viewport that takes input in the layout (null: the current one):
    // the model's active viewport record. A sheet is shown whole, as no
    // viewport object of its own: null.
    OdDbObjectId GetActiveViewportId(const OdDbObjectId& layoutId = OdDbObjectId()) const;
    // Whether the drawing shows its model layout now (rather than a sheet).
    bool IsModelLayoutActive() const { return getTILEMODE(); }
    // The block the user draws in now, where new entities go: the current
    // layout's. Null when the drawing has no current layout.
    // TODO(sheet viewports): the model's while the user works inside a
    // sheet's viewport, once the kit lets a viewport be entered.
    OdDbObjectId GetActiveBlockId() const;
    // The graphics view of the drawing's document that shows the viewport
    // object; null without a document or when no view shows it.
    virtual OdGsView* GetGsView(const OdDbObjectId& viewport) const;
    // The objects the drawing keeps from purge; none by default.
    virtual const std::set<OdDbObjectId>& GetBlockedPurge() const;
};

using CTqDatabasePtr = OdSmartPtr<CTqDatabase>;

// Walks the open documents in opening order. Opening or closing a document
// while an iterator is in use invalidates it.
class TQ_EXPORT CTqDocumentIterator : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqDocumentIterator);

public:
    // Back to the first document.
    virtual void Start() = 0;
    // Past the last document.
    virtual bool Done() const = 0;
    virtual void Step() = 0;
    // The document at the position; null past the end.
    virtual CTqDocument* Document() = 0;
    // Moves to that document, or past the end when it is not open.
    virtual void Seek(const CTqDocument* pDocument) = 0;
};

using CTqDocumentIteratorPtr = OdSmartPtr<CTqDocumentIterator>;

// Told when documents open, close and switch. Every notification does
// nothing by default.
class TQ_EXPORT CTqDocumentManagerReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqDocumentManagerReactor);

public:
    // A document object was made, before it has a number.
    virtual void DocumentCreateStarted(CTqDocument* pDocument);
    // Its drawing is attached (not sent when a single-document session
    // reuses the active document).
    virtual void DocumentCreated(CTqDocument* pDocument);
    virtual void DocumentToBeDestroyed(CTqDocument* pDocument);
    // After the document left the list; fileName is its drawing's, empty
    // without one.
    virtual void DocumentDestroyed(CTqDocument* pDocument, const CTqString& fileName);
    virtual void DatabaseAttached(CTqDocument* pDocument);
    virtual void DatabaseDetached(CTqDocument* pDocument);
    virtual void DocumentToBeActivated(CTqDocument* pDocument);
    virtual void DocumentToBeDeactivated(CTqDocument* pDocument);
    virtual void DocumentActivated(CTqDocument* pDocument);
    virtual void DocumentCreateCanceled(CTqDocument* pDocument);
    virtual void DocumentBecameCurrent(CTqDocument* pDocument);
    virtual void DocumentActivationModified(bool bActivation);
    // Before the file is read.
    virtual void DocumentPreOpen(CTqDocument* pDocument, const CTqString& path, int codePage,
                                 int openFlags);
};

// Told when layouts are added, renamed and switched: the kit's layout-manager
// reactor as the program registers it.
class TQ_EXPORT CTqLayoutManagerReactor : public OdDbLayoutManagerReactor
{
    ODRX_DECLARE_MEMBERS(CTqLayoutManagerReactor);

public:
    // The layout about to become current; the kit's own reactor has no such
    // notice, the database hook passes it on to the program's reactors.
    virtual void layoutToBeActivated(const OdString& name, const OdDbObjectId& layoutId);
};

// A document's command context.
class TQ_EXPORT CTqCommandContext : public OdEdCommandContext
{
    ODRX_DECLARE_MEMBERS(CTqCommandContext);

public:
    // The token of the innermost running command, which tells a command
    // how it was reached (a variable name runs SETVAR); null when no
    // command runs or the context keeps no tokens.
    virtual const CTqCommandToken* GetActiveCommandToken() const { return nullptr; }
};

// Keeps a drawing's undo records. Each record is the step's options value
// (4 bytes, little-endian) followed by the step's bytes.
class TQ_EXPORT CTqUndoController : public OdDbUndoController
{
    ODRX_DECLARE_MEMBERS(CTqUndoController);

public:
    // The kit's permanent-undo switch, which is global to the kit: off,
    // and not switched, while the kit has no hook for it.
    virtual void EnablePermanentUndo(bool bEnable);
    virtual bool IsPermanentUndoEnabled() const;
    // Writes the records to folder, one file per record, and reads them
    // back; a controller that keeps nothing on disk ignores both.
    virtual void StoreData(const CTqString& folder, CTqDatabase* pDatabase) = 0;
    virtual void LoadData(const CTqString& folder, CTqDatabase* pDatabase) = 0;
    // The record index steps back from the newest record held in memory (0
    // is the newest); an index at or past the count gives an empty record.
    virtual const OdBinaryData& GetRecordData(OdUInt32 index) const = 0;
    virtual OdUInt32 GetRecordCount() const = 0;
};

// Writes and reads object data as result buffers.
class TQ_EXPORT CTqBagFiler : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqBagFiler);
};

// The kernel's bag filer, made through its class once registered: bound by
// init to a drawing, the file version its data follows and the list it
// fills or reads; whether values equal to their defaults are written too.
// TODO(kernel): filing objects through it, when a caller files one.
class TQ_EXPORT CTqBagFilerImpl : public CTqBagFiler
{
    ODRX_DECLARE_MEMBERS(CTqBagFilerImpl);

public:
    // A new filer through the registered class, bound and set as init and
    // setIncludesDefaultValues do.
    static OdSmartPtr<CTqBagFilerImpl> Create(OdDbDatabase* pDatabase, OdDb::DwgVersion version,
                                              OdResBuf* pList, bool bIncludeDefaults);
    // pDatabase is not owned; the list is shared with the caller.
    void init(OdDbDatabase* pDatabase, OdDb::DwgVersion version, OdResBuf* pList);
    void setIncludesDefaultValues(bool bInclude) { m_bIncludesDefaults = bInclude; }
    bool includesDefaultValues() const { return m_bIncludesDefaults; }
    OdDbDatabase* database() const { return m_pDatabase; }
    OdDb::DwgVersion dwgVersion() const { return m_version; }
    OdResBuf* list() const { return m_pList.get(); }

private:
    OdDbDatabase* m_pDatabase = nullptr;
    OdDb::DwgVersion m_version = OdDb::kDHL_CURRENT;
    OdResBufPtr m_pList;
    bool m_bIncludesDefaults = false;
};

// A path to a sub-entity inside nested blocks.
class TQ_EXPORT CTqSubentPath : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqSubentPath);
};

// A sub-entity path as a run-time object.
class TQ_EXPORT CTqSubentRxPath : public CTqSubentPath
{
    ODRX_DECLARE_MEMBERS(CTqSubentRxPath);
};
