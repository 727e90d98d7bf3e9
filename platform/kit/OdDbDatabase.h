#pragma once

#include "TqExport.h"

#include "OdCodePageId.h"
#include "OdDbDate.h"
#include "OdDbHandleMap.h"
#include "OdDbPendingObjects.h"
#include "OdDbUndoController.h"
#include "OdDbObject.h"
#include "OdDbObjectId.h"
#include "OdDbObjectIdArray.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdResBuf.h"
#include "OdResult.h"
#include "OdRxObject.h"
#include "OdString.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class OdDbDatabaseReactor;
class OdDbDwgFiler;
class OdStreamBuf;
struct OdDbDxfSource;
class OdDbObject;
class OdDbHostAppServices;
class OdDbUndoFiler;

namespace OdDb {

// The kinds of file a drawing is saved as.
enum SaveType : int
{
    kDwg = 0,
    kDxf = 1,       // ASCII DXF
    kDxb = 2,       // binary DXF
};

// File format versions, by the numbers callers pass; a DXF file names the
// version in $ACADVER.
enum DwgVersion : int
{
    kDHL_Unknown = 0,   // no file version: a drawing not read or written yet
    kDHL_1009 = 16,     // AC1009 (R12)
    kDHL_1015 = 23,     // AC1015
    kDHL_1018 = 25,     // AC1018
    kDHL_1021 = 27,     // AC1021
    kDHL_1024 = 29,     // AC1024
    kDHL_1027 = 31,     // AC1027
    kDHL_1032 = 33,     // AC1032
    kDHL_CURRENT = kDHL_1032,
};

// The unit system of a drawing (header variable MEASUREMENT).
enum MeasurementValue : int
{
    kEnglish = 0,
    kMetric = 1,
};

} // namespace OdDb

// A drawing: its header variables, its layouts and its reactors. Made by the
// host services (OdDbHostAppServices::createDatabase) as the class the host
// names in databaseClass(), so a host's subclass is what every new drawing
// is. Valid without a file.
//
// By-name access goes through the variable dictionary (odrxSysVarDictionary):
// getSysVar and setSysVar find the entry under the name, letter case
// ignored, and call its functions with this database. The kit's own entries
// read and write the header values held here.
//
// The database owns its objects (addOdDbObject) and records its changes for
// undo in groups. A record is a class marker written with the undo filer's
// wrClass, then what its writer puts after it; undo() replays the newest
// group's records, newest first, each through applyPartialUndo, and what
// the replay records becomes a redo group (redo the other way round). A
// finished undo group goes as bytes to the undo controller the host
// services give (newUndoController), which keeps the undo steps; the redo
// groups stay here, and what a redo records goes back to the controller
// as an undo step. The kit's own records carry OdDbDatabase::desc() and a
// 16-bit code below kFirstHostUndoCode (header values, the current layout,
// added objects), or the class of an object followed by its id
// (OdDbObject::assertWriteEnabled).
//
// Every database has its nine symbol tables and its named-objects
// dictionary from construction on; initialize() fills them with the default
// records and the layouts, each layout an object tied to its block both
// ways.
//
// A transaction (startTransaction) groups changes that abortTransaction
// takes back: it is a stretch of undo groups, recorded even while undo is
// disabled, that an abort replays and drops, and that an end leaves as undo
// history (or drops, when undo is disabled). Transactions nest.
class OdDbDatabaseSummaryInfo;

class TQ_EXPORT OdDbDatabase : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbDatabase);

public:
    // Codes of undo records with the database's class from here up belong
    // to the host: the kit's applyPartialUndo passes over them.
    static constexpr OdInt16 kFirstHostUndoCode = 4096;

    // An empty database: every header value at its imperial default, no
    // layouts, an empty named-objects dictionary, nothing to undo.
    // initialize() gives it its default contents.
    OdDbDatabase();
    ~OdDbDatabase() override;

    OdDbDatabase(const OdDbDatabase&) = delete;
    OdDbDatabase& operator=(const OdDbDatabase&) = delete;

    // Default contents: the header values of the unit system (MEASUREMENT
    // set to it); linetypes "ByBlock", "ByLayer" and "Continuous"; layer
    // "0"; text and dimension styles "Standard"; registered application
    // "ACAD"; viewport "*Active"; blocks "*Model_Space" and "*Paper_Space"
    // (and "*Paper_Space0"); the group and layout dictionaries; the layouts
    // "Model" (current), "Layout1" and "Layout2". None of it is a change to
    // undo, and the database stays unmodified.
    void initialize(OdDb::MeasurementValue measurement = OdDb::kEnglish);

    // The nine symbol tables.
    OdDbObjectId getBlockTableId() const { return m_tableIds[kBlockTable]; }
    OdDbObjectId getLayerTableId() const { return m_tableIds[kLayerTable]; }
    OdDbObjectId getLinetypeTableId() const { return m_tableIds[kLinetypeTable]; }
    OdDbObjectId getTextStyleTableId() const { return m_tableIds[kTextStyleTable]; }
    OdDbObjectId getViewTableId() const { return m_tableIds[kViewTable]; }
    OdDbObjectId getViewportTableId() const { return m_tableIds[kViewportTable]; }
    OdDbObjectId getUCSTableId() const { return m_tableIds[kUCSTable]; }
    OdDbObjectId getRegAppTableId() const { return m_tableIds[kRegAppTable]; }
    OdDbObjectId getDimStyleTableId() const { return m_tableIds[kDimStyleTable]; }

    // Records the shell asks for often; null when the drawing lacks them.
    OdDbObjectId getModelSpaceId() const;
    OdDbObjectId getPaperSpaceId() const;
    OdDbObjectId getLayerZeroId() const;
    OdDbObjectId getLinetypeContinuousId() const;
    OdDbObjectId getLinetypeByLayerId() const;
    OdDbObjectId getLinetypeByBlockId() const;
    OdDbObjectId getTextStyleStandardId() const;
    OdDbObjectId getRegAppAcadId() const;
    OdDbObjectId getActiveViewportId() const;    // the viewport table's "*Active"
    // The block of the current layout.
    OdDbObjectId getActiveLayoutBTRId() const;
    // The group dictionary ("ACAD_GROUP" in the named-objects dictionary).
    OdDbObjectId getGroupDictionaryId(bool createIfNotFound = true);

    // Transactions, see the class comment. endTransaction and
    // abortTransaction without one started throw OdError(eNotApplicable).
    void startTransaction();
    void endTransaction();
    void abortTransaction();
    int numActiveTransactions() const { return static_cast<int>(m_transactions.size()); }

    // The host services that made this database; null for one made
    // directly.
    OdDbHostAppServices* appServices() const { return m_pAppServices; }
    void setAppServices(OdDbHostAppServices* pServices) { m_pAppServices = pServices; }

    // The value of the variable registered under name, passed through the
    // entry's type mapper (direction 0) when it has one. Throws
    // OdError(eKeyNotFound) naming the variable when no entry has the name
    // (or the kit is stopped); whatever the entry's getter throws passes
    // unchanged.
    OdResBufPtr getSysVar(const OdString& name) const;
    // Writes the variable through its entry: a copy of pValue goes through
    // the type mapper (direction 1) when there is one, then to the setter.
    // Throws OdError(eKeyNotFound) for an unknown name, and
    // OdError(eNotApplicable) naming the variable when the entry has no
    // setter (a read-only variable); the setter's exception passes
    // unchanged.
    void setSysVar(const OdString& name, const OdResBuf* pValue);

    // Header values the kit keeps, by name (upper case, as the header
    // variable list of the kit names them). An unknown name throws
    // OdError(eKeyNotFound). setHeaderValue converts the value to the
    // variable's own kind (an integer kind takes any integer kind, a real
    // any number), throws OdError(eInvalidInput) when it cannot, and when
    // the value changes tells the reactors (headerSysVarWillChange,
    // headerSysVarChanged) and records the old value for undo. The typed
    // setters below go through it.
    OdResBufPtr headerValue(const OdString& name) const;
    void setHeaderValue(const OdString& name, const OdResBuf* pValue);
    bool hasHeaderValue(const OdString& name) const;

    // Measures the drawing's extents and keeps them in the header: EXTMIN
    // and EXTMAX from the entities of model space, PEXTMIN and PEXTMAX from
    // those of paper space (the sheet's own viewport not counted), each the
    // box of the entities' getGeomExtents; a space with nothing measurable
    // gets the no-extents values (1e20 each for the minimum, -1e20 for the
    // maximum). The extents follow from the entities, so measuring them is
    // no change of the drawing: it is not marked modified, no undo is
    // recorded and no reactor is told. The kit measures exactly either way
    // (bExact is accepted for callers written against kits that estimate).
    // Writing a file measures a drawing that is modified, and a space whose
    // header pair is no box; an unmodified drawing keeps the extents its
    // file gave.
    void updateExt(bool bExact = true);
    // Asks every view of the drawing to build what it shows again from the
    // drawing (a regeneration): the views hear regenRequested through the
    // database's reactors. Nothing of the drawing changes.
    void requestRegen() const;

    // The path of the file the drawing was read from or last written to
    // (empty for a drawing made in memory, or read from a stream that is no
    // file); a host that keeps the file's path itself answers with that.
    virtual OdString getFilename() const;

    // Writes the drawing to the stream, from its position on: fileType
    // kDxf (ASCII, reals with dxfPrecision significant digits, 16: exact)
    // or kDxb (binary DXF), fileVersion the $ACADVER written (kDHL_1009,
    // R12, as ASCII only and in R12's forms; kDHL_1015 up; a version between
    // two is written as the older, one above the newest as the newest). A
    // drawing read from DXF keeps the groups the kit does not model
    // (OdDbDxfWriter). DWG and every other type throw
    // OdError(eUnsupportedFileFormat) naming the format; an older version
    // and a binary R12 file OdError(eUnsupportedDwgVersion). After a
    // write to a file, getFilename names it: the database hook's
    // ActualWriteFileName when set, else the stream's file. The editor's
    // reactors hear beginSave, then saveComplete or abortSave, unless the
    // hook's SuppressWriteFileEvents is set (the host fires them itself).
    // The thumbnail is not written (the kit keeps none).
    void writeFile(OdStreamBuf* pStreamBuf, OdDb::SaveType fileType, OdDb::DwgVersion fileVersion,
                   bool saveThumbnailImage = false, int dxfPrecision = 16);
    // The version of the file the drawing was read from; kDHL_Unknown for
    // a drawing not read from a file, or read from one whose $ACADVER names
    // no version the kit knows.
    OdDb::DwgVersion originalFileVersion() const;
    // The version the drawing was last written to a file in, else the one
    // it was read in; kDHL_Unknown when neither happened.
    OdDb::DwgVersion lastSavedAsVersion() const { return m_lastSavedAsVersion; }

    // Typed header values used by callers.
    virtual OdString getMENUNAME() const;
    void setMENUNAME(const OdString& name);
    OdDb::MeasurementValue getMEASUREMENT() const;
    void setMEASUREMENT(OdDb::MeasurementValue measurement);
    bool getGRIDMODE() const;
    void setGRIDMODE(bool bOn);
    bool getSNAPMODE() const;
    void setSNAPMODE(bool bOn);
    short getCVPORT() const;
    void setCVPORT(short number);
    // The user timer's switch. Virtual, and what a by-name write of
    // USRTIMER calls: a host that runs the timer itself must see every
    // switch, whichever road it comes by.
    bool getUSRTIMER() const;
    virtual void setUSRTIMER(bool bOn);
    // The obsolete DIMFIT, kept as it is given: the kit does not model the
    // dimension variables that replaced it, so it checks, announces and
    // records nothing.
    OdInt16 dimfit() const { return m_dimfit; }
    void setDimfit(OdInt16 value) { m_dimfit = value; }

    // Header values a host may record for undo itself: it writes its own
    // record and stores through the odDbSet functions (OdDbUserTimer.h),
    // which leave no record of the kit's. Dates are universal time; the
    // editing times (TDINDWG, TDUSRTIMER) are durations. The virtual ones
    // are what a by-name read reaches, so a host that keeps a running
    // clock or a computed value answers there.
    OdCodePageId getDWGCODEPAGE() const;
    OdDbDate getTDUCREATE() const;
    virtual OdDbDate getTDUUPDATE() const;
    virtual OdDbDate getTDINDWG() const;
    virtual OdDbDate getTDUSRTIMER() const;
    bool getPSTYLEMODE() const;
    OdGePoint3d getPUCSORG() const;
    OdGeVector3d getPUCSXDIR() const;
    OdGeVector3d getPUCSYDIR() const;
    OdGePoint3d getUCSORG() const;
    OdGeVector3d getUCSXDIR() const;
    OdGeVector3d getUCSYDIR() const;
    // The paper limits of the sheet.
    virtual OdGePoint2d getPLIMMIN() const;
    virtual OdGePoint2d getPLIMMAX() const;
    // Whether the model layout is current. The kit's setTILEMODE makes the
    // model layout (true) or the paper-space block's layout (false) current
    // and stores the value; the same value changes nothing.
    bool getTILEMODE() const;
    virtual void setTILEMODE(bool bTiled);
    // The current layer, kept by name: null when no layer has that name.
    // setCLAYER takes any layer of this database that is not erased, frozen
    // ones included, and throws OdError(eInvalidInput) naming CLAYER for
    // any other id, the null one included.
    virtual OdDbObjectId getCLAYER() const;
    virtual void setCLAYER(const OdDbObjectId& layerId);

    // Layouts. The layout dictionary ("ACAD_LAYOUT" in the named-objects
    // dictionary) holds each layout (OdDbLayout) under its name; an erased
    // layout is no layout. The current layout is CTAB.
    OdDbObjectId getLayoutDictionaryId(bool createIfNotFound = true);
    OdDbObjectId findLayoutNamed(const OdString& name) const;     // null when absent
    OdString layoutName(const OdDbObjectId& layoutId) const;       // empty when absent
    OdDbObjectId currentLayoutId() const;
    // Makes the layout current; OdError(eInvalidInput) for an id that is not
    // a layout of this database. Tells the reactors about CTAB and records
    // the change for undo. A layout current for the first time is set up:
    // its extents become its limits (LIMMIN/LIMMAX for model space,
    // PLIMMIN/PLIMMAX for a sheet), undone with the switch.
    void setCurrentLayout(const OdDbObjectId& layoutId);
    // Adds a sheet layout under name, with a paper-space block of its own
    // ("*Paper_Space" for the first, then "*Paper_Space0", "*Paper_Space1"
    // ...), last among the tabs, and returns its id; OdError(eInvalidInput)
    // for an empty name or one already used (letter case ignored). Undo
    // erases both.
    OdDbObjectId addLayout(const OdString& name);

    // A new id of this database (the next handle). Handles never wrap
    // round to ones in use: OdError(eOutOfMemory) when none is left.
    OdDbObjectId newObjectId();

    // Objects. addOdDbObject gives the object the next handle and takes a
    // reference to it for the database's lifetime; undoing the addition
    // erases the object. OdError(eInvalidInput) for a null object or one
    // that already has an id.
    OdDbObjectId addOdDbObject(OdDbObject* pObject,
                               OdDbObjectId ownerId = OdDbObjectId::kNull);
    // The root dictionary of the drawing's named objects; every database
    // has one from its construction on.
    OdDbObjectId getNamedObjectsDictionaryId() const { return m_namedObjectsDictionaryId; }

    // Narrows ids, objects the caller means to erase, to those that may go:
    // the database hook takes out what its host keeps, then every id still
    // referenced (a hard reference the hook counts) is taken out.
    // TODO(kit): the references the drawing's own objects hold.
    void purge(OdDbObjectIdArray& ids);

    // A new drawing (default contents, this drawing's unit system and host)
    // whose model space holds copies of the entities of ids, in that order,
    // with what they use: their layers and linetypes, and the blocks their
    // references show, copied by name (a name the new drawing has already
    // is used as it is). Its INSBASE is basePoint. When done the event
    // reactors (odrxEvent()) hear endDeepClone with what was copied. Every
    // id must be an entity of this drawing (OdError(eInvalidInput)
    // otherwise) and none a proxy entity, which cannot be copied faithfully
    // (OdError(eWriteBlockFailed)); nothing is made then.
    // TODO(kit): text and dimension styles, and the layers of the
    // vertices and attributes complex entities own, stay those of this
    // drawing.
    OdSmartPtr<OdDbDatabase> wblock(const OdDbObjectIdArray& ids, const OdGePoint3d& basePoint);

    // A new block of this drawing named blockName holding copies of the
    // entities of pSource's model space, in order, with what they use
    // brought along by name as wblock does; returns the block's id. The
    // source is left as it was. Refused with OdError before anything is
    // made: eInvalidInput for a null or this same source, or an empty name;
    // eDuplicateKey for a name this drawing's block table holds already.
    OdDbObjectId insert(const OdString& blockName, OdDbDatabase* pSource);

    // Called before a change of the database itself: marks the database
    // modified when recordModified. autoUndo is not used here: the changer
    // writes its own undo record. Never refuses.
    // TODO(kit): read-only databases; no database is read-only yet.
    void assertWriteEnabled(bool autoUndo = true, bool recordModified = true)
    {
        static_cast<void>(autoUndo);
        m_bModified = m_bModified || recordModified;
    }
    // Whether anything changed since the database was made or last marked
    // unmodified (a save does that).
    bool isModified() const { return m_bModified; }
    void setModified(bool bModified) { m_bModified = bModified; }

    // Undo recording. The filer that records into the current undo group;
    // null while recording is disabled or blocked, otherwise never null:
    // without an open group the call opens one. Outside a replay, asking
    // for the filer means a change is coming, which makes the redo groups
    // stale: they are dropped.
    OdDbDwgFiler* undoFiler();
    // Closes the current group (an empty one is dropped); the next record
    // starts a new one. Does nothing while a group is being replayed, which
    // is one group whatever its records do. Virtual so that a host can
    // start each of its groups with a record of its own.
    virtual void startUndoRecord();
    bool hasUndo() const;
    bool hasRedo() const;
    // Drops every group, the controller's steps too (clearData);
    // OdError(eNotApplicable) during a replay.
    void clearUndo();
    // Replays the newest undo (redo) group, see the class comment. Throws
    // OdError eNothingToUndo (eNothingToRedo) when there is none, and
    // eNotApplicable when called from inside a replay. An exception from a
    // record stops the replay and reaches the caller: the records replayed
    // before it stay replayed and can be redone (undone), the failing
    // record is dropped, and the records not yet replayed stay the newest
    // undo (redo) group. A step the controller cannot give back (its
    // popData throws) or gives back damaged reaches the caller as that
    // error before anything is replayed; the step is gone.
    void undo();
    void redo();
    // Replays one record, the filer just after its class marker and limited
    // to that record's bytes. The kit's records: header values (replayed
    // through setHeaderValue, so the replay records the reverse change and
    // tells the reactors like any change), the current layout, added
    // objects; codes from kFirstHostUndoCode up are passed over. A record of
    // another class goes to the object whose id follows the marker
    // (OdDbObject::applyPartialUndo). Throws OdError(eInvalidUndoRecord) for
    // a kit code it does not know or an id that names no object here.
    virtual void applyPartialUndo(OdDbDwgFiler* pFiler, OdRxClass* pClass);
    // Disabled recording gives no filer until enabled again; the groups
    // already recorded stay.
    void disableUndoRecording(bool bDisable) { m_bUndoDisabled = bDisable; }
    bool isUndoRecordingDisabled() const { return m_bUndoDisabled; }
    // A short suspension of recording, for changes that must leave no
    // record (a replay's own bookkeeping, loading).
    void blockUndoRecording(bool bBlock) { m_bUndoBlocked = bBlock; }
    bool isUndoRecordingBlocked() const { return m_bUndoBlocked; }
    // Whether a group is open and holds a record.
    bool isUndoBlockStarted() const;

    // Reactors are told in the order they were added; adding one twice has
    // no effect. Virtual (and const, like every notification list) so that a
    // subclass can keep reactors of its own kind in a list of its own too.
    virtual void addReactor(OdDbDatabaseReactor* pReactor) const;
    virtual void removeReactor(OdDbDatabaseReactor* pReactor) const;

protected:
    enum Table
    {
        kBlockTable,
        kLayerTable,
        kLinetypeTable,
        kTextStyleTable,
        kViewTable,
        kViewportTable,
        kUCSTable,
        kRegAppTable,
        kDimStyleTable,
        kTableCount,
    };

    // Stores a 16-bit header value through setHeaderValue.
    void setInt16Header(const OdChar* name, OdInt16 value);
    // The kit's header-variable notifications, to every reactor in order.
    void fireHeaderSysVarWillChange(const OdString& name) const;
    void fireHeaderSysVarChanged(const OdString& name) const;

private:
    friend class OdDbObject;
    friend class OdDbObjectId;
    friend class OdDbDxfReader;
    friend class OdDbDxfWriter;
    friend class OdDbSymbolTableRecord;
    friend OdSmartPtr<OdDbDatabaseSummaryInfo> oddbGetSummaryInfo(OdDbDatabase* pDb);
    friend void oddbPutSummaryInfo(const OdDbDatabaseSummaryInfo* pInfo);

    using UndoGroups = std::vector<std::unique_ptr<OdDbUndoFiler>>;

    // updateExt for one space and its header pair.
    void updateSpaceExt(const OdDbObjectId& spaceId, const OdChar* minName, const OdChar* maxName);
    // Whether the header pair is a box (the no-extents values are not).
    bool holdsExtents(const OdChar* minName, const OdChar* maxName) const;

    // The object under the handle, built first when it is pending; null
    // when there is none.
    OdDbObject* objectAt(const OdDbHandle& handle) const;
    // Whether the handle holds an object, built or pending.
    bool holdsObject(const OdDbHandle& handle) const { return m_objects.lookup(OdUInt64(handle)) != 0; }
    // The object under the handle when it is built; null when there is none
    // or it is pending (a pending object is unchanged since it was read, so
    // never erased).
    OdDbObject* builtObjectAt(const OdDbHandle& handle) const { return m_objects.find(OdUInt64(handle)); }

    // Pending objects (OdDbPendingObjects). An entity read from DXF that
    // only the map holds gives way to a note to build it again from its
    // groups in pSource, when first asked for (unless it cannot be noted).
    void deferObject(OdDbObject* pObject, const std::shared_ptr<const OdDbDxfSource>& pSource);
    // One look at a handle: true with object filled when what it holds is
    // pending; else false with pBuilt the object it holds (null for none).
    bool pendingAt(OdUInt64 handle, OdDbPendingObjects::Object& object, OdDbObject*& pBuilt) const;
    // The class of what the handle holds, built or pending; null for none.
    OdRxClass* classAt(OdUInt64 handle) const;
    // Builds every pending object. A pending entity names its layer and
    // other records by name, so this comes before any record changes its
    // name or is erased; and building never changes the drawing.
    void buildPending();
    OdDbObject* buildObject(OdUInt64 handle, std::uint32_t number) const;
    // Files the open group, when it holds a record, with the controller.
    void closeUndoGroup();
    // The controller, asked of the host services (or made by the kit when
    // there are none) the first time; kept for the database's life.
    OdDbUndoController* undoController();
    // Hands a group to the controller as the newest undo step.
    void fileUndoStep(const OdDbUndoFiler& group);
    // Takes the newest undo step back from the controller; see undo().
    std::unique_ptr<OdDbUndoFiler> takeUndoStep();
    // Drops the undo steps filed since the database counted start steps.
    void dropUndoStepsAfter(std::size_t start);
    void replay(bool bUndo);
    void applyKitUndoRecord(OdDbDwgFiler* pFiler);
    // The record under name in a table; null when none.
    OdDbObjectId recordIn(Table table, const OdString& name) const;
    // The dictionary under key in the named-objects dictionary, made when
    // absent and create is set.
    OdDbObjectId namedDictionary(const OdChar* key, bool create);
    OdDbObjectId addLayoutFor(const OdString& name, const OdDbObjectId& blockId);
    // Gives a layout never set up (EXTMIN above EXTMAX) its first extents;
    // one already set up keeps its own.
    void setUpLayout(const OdDbObjectId& layoutId);
    void addDefaultRecords();

    // Reading a drawing file (OdDbDxfReader). The database gives up its
    // objects and tables to take the file's objects under the file's own
    // handles; handles it makes itself start at nextHandle. No undo is
    // recorded until endAdopting.
    void beginAdopting(OdUInt64 nextHandle, std::size_t objectCount);
    // Takes pObject (not yet in a database) under handle, which must be
    // free.
    void adoptObject(OdDbObject* pObject, OdUInt64 handle);
    // Gives back an object adopted whose groups could not be read.
    void releaseAdopted(OdDbObject* pObject);
    // What was read is the drawing as it stands: nothing is modified, undo
    // records again, and unchanged objects are written back as read from
    // pSource. Handles made from now on come after handSeed too.
    void endAdopting(OdUInt64 handSeed, std::shared_ptr<const OdDbDxfSource> pSource,
                     const OdString& fileName);
    // The header variables a file read does not name, from those it does:
    // MEASUREMENT from its INSUNITS, else from its limits (metric when they
    // span kMetricSheetSide or more both ways); in a metric drawing the
    // others it lacks take their metric defaults; paper limits it lacks are
    // its limits. A file naming MEASUREMENT keeps it.
    void completeHeaderRead(const OdDbDxfSource& source);
    static constexpr double kMetricSheetSide = 100.0;

    // The notifications of object changes, to every reactor in order.
    void fireObjectAppended(const OdDbObject* pObject) const;
    void fireObjectUnAppended(const OdDbObject* pObject) const;
    void fireObjectReAppended(const OdDbObject* pObject) const;
    void fireObjectOpenedForModify(const OdDbObject* pObject) const;
    void fireObjectModified(const OdDbObject* pObject) const;
    void fireObjectErased(const OdDbObject* pObject, bool erasing) const;
    template <typename Notify>
    void fireToReactors(Notify notify) const;

    OdDbHostAppServices* m_pAppServices = nullptr;
    std::vector<OdResBufPtr> m_header;          // by position in the kit's header list
    // The drawing's properties (OdDbDatabaseSummaryInfo); one text each.
    struct SummaryFields
    {
        OdString title, subject, author, keywords, comments, lastSavedBy, revisionNumber,
            hyperlinkBase;
    } m_summary;
    OdUInt64 m_nextHandle = 1;
    // The handles of the BLOCK and ENDBLK groups of each block record, by
    // the record's handle: as a file gave them, or made by the first save
    // that writes them, so that every later save writes the same.
    std::unordered_map<OdUInt64, std::pair<OdUInt64, OdUInt64>> m_blockGroupHandles;
    OdDbObjectId m_tableIds[kTableCount];
    OdDbObjectId m_currentLayoutId;
    mutable OdDbObjectId m_modelSpaceId;        // found last; checked before use
    mutable std::uint64_t m_nModelSpaceRenames = 0;    // the records' renames when it was found
    mutable std::vector<OdSmartPtr<OdDbDatabaseReactor>> m_reactors;

    OdDbHandleMap m_objects;
    mutable OdDbPendingObjects m_pending;
    // Set while a pending object is built: no one is told of it.
    mutable bool m_bBuilding = false;
    OdDbObjectId m_namedObjectsDictionaryId;
    bool m_bModified = false;
    OdInt16 m_dimfit = 3;

    UndoGroups m_redoGroups;                    // oldest first
    std::unique_ptr<OdDbUndoFiler> m_pOpenGroup;    // being written; null: none
    OdDbUndoControllerPtr m_pUndoController;    // null until the first step is filed
    // The steps filed with the controller and not taken back; a transaction
    // notes it when it starts. A controller that drops its oldest steps to
    // make room leaves it too high, which only matters to an abort that
    // reaches back that far.
    std::size_t m_nUndoSteps = 0;
    // Counts the groups opened so far; an object remembers the serial of
    // the group that holds its state.
    OdUInt64 m_nUndoGroupSerial = 0;
    bool m_bReplaying = false;
    // Per open transaction, the number of undo steps when it started.
    std::vector<std::size_t> m_transactions;
    bool m_bUndoDisabled = false;
    bool m_bUndoBlocked = false;

    // The DXF file the drawing was read from, for writing unchanged objects
    // back as read; null for a drawing not read from DXF.
    std::shared_ptr<const OdDbDxfSource> m_pDxfSource;
    OdString m_fileName;
    OdDb::DwgVersion m_lastSavedAsVersion = OdDb::kDHL_Unknown;
};

using OdDbDatabasePtr = OdSmartPtr<OdDbDatabase>;

// The type mapper of a variable whose stored value is the id of an entry of
// a dictionary (CTAB: the current layout). Direction 0 turns the id in pValue
// into the entry's name (a string), direction 1 a name into the id;
// dictionaryId names the dictionary (its database tells where to look). An
// unknown name throws OdError(eKeyNotFound) unless pDefaultName is given,
// whose entry is then taken.
TQ_EXPORT void map_type_DICT_ITEM_ID(const OdDbObjectId& dictionaryId, OdResBuf* pValue, int direction,
                           const OdChar* pDefaultName);
