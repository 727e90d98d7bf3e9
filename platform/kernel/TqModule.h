#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <kit/OdDbObjectId.h>
#include <kit/OdEditorReactor.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>
#include <kit/OdRxModule.h>
#include <kit/OdRxObject.h>

#include <vector>

class CTqDatabase;
class CTqDocument;
class CTqSettings;
class CTqSelectionSetImplPrivate;
class OdDbDatabase;
class OdDbEntity;
class OdDbFullSubentPath;
class OdGeMatrix3d;
class CTqUserIO;

// Registration shells of the kernel's module, input, grip and editing
// helper classes. Kit start registers each class (rxInit) and kit stop
// unregisters it (rxUninit). Named after its first class; one file holds
// the group because each class is only its registration yet.
// TODO(input engine): their operations.

// A module of the maker's libraries. CTqModuleEvents tells every loaded one
// what happened to the documents (OnEvent).
class TQ_EXPORT CTqModule : public OdRxModule
{
    ODRX_DECLARE_MEMBERS(CTqModule);

public:
    // What an event is about: the drawing it concerns (null when none) and
    // a number whose meaning depends on the event (-1 when unused).
    struct CTqEventData
    {
        CTqEventData(OdDbDatabase* pDatabase = nullptr, int nValue = -1)
            : m_pDatabase(pDatabase)
            , m_nValue(nValue)
        {
        }
        OdDbDatabase* m_pDatabase;
        int m_nValue;
    };

    // The module events.
    enum
    {
        kDatabaseAttached = 3,     // a drawing was attached to its document
        kDatabaseDetached = 4,     // ... and taken off it
    };

    // Told of a module event; does nothing by default.
    virtual void OnEvent(int id, const CTqEventData& data);
};

// The module of the hairline device.
class TQ_EXPORT CTqHairlineModule : public CTqModule
{
    ODRX_DECLARE_MEMBERS(CTqHairlineModule);
};

// Computes input points from the cursor.
class TQ_EXPORT CTqInputPointManager : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqInputPointManager);
};

// Told when input requests begin and end. Every notification does nothing
// by default. pUserIO is the engine that asks; result is the request's
// result code (5100 for an answer); a default is null when the request has
// none.
class TQ_EXPORT CTqInputContextReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqInputContextReactor);

public:
    // No command runs any more / a command starts asking.
    virtual void BeginQuiescentState();
    virtual void EndQuiescentState();

    virtual void BeginGetPoint(CTqUserIO* pUserIO);
    virtual void EndGetPoint(int result, CTqUserIO* pUserIO, const OdGePoint3d& point);
    virtual void BeginGetAngle(CTqUserIO* pUserIO);
    virtual void EndGetAngle(int result, CTqUserIO* pUserIO, double value);
    virtual void BeginGetDistance(CTqUserIO* pUserIO);
    virtual void EndGetDistance(int result, CTqUserIO* pUserIO, double value);
    virtual void BeginGetOrientation(CTqUserIO* pUserIO);
    virtual void EndGetOrientation(int result, CTqUserIO* pUserIO, double value);
    virtual void BeginGetCorner(CTqUserIO* pUserIO);
    virtual void EndGetCorner(int result, CTqUserIO* pUserIO, const OdGePoint3d& point);
    virtual void BeginGetScaleFactor(CTqUserIO* pUserIO);
    virtual void EndGetScaleFactor(int result, CTqUserIO* pUserIO, double value);
    virtual void BeginGetString(CTqUserIO* pUserIO);
    virtual void EndGetString(int result, CTqUserIO* pUserIO, const CTqString& text);
    virtual void BeginGetKeyword(CTqUserIO* pUserIO);
    virtual void EndGetKeyword(int result, CTqUserIO* pUserIO, const CTqString& keyword);
    virtual void BeginGetInteger(const int* pDefault, CTqUserIO* pUserIO);
    virtual void EndGetInteger(int result, CTqUserIO* pUserIO, int value);
    virtual void BeginGetFileName(CTqUserIO* pUserIO);
    virtual void EndGetFileName(int result, CTqUserIO* pUserIO, const CTqString& fileName);
    virtual void BeginGetFileNames(CTqUserIO* pUserIO);
    virtual void EndGetFileNames(int result, CTqUserIO* pUserIO,
                                 const std::vector<CTqString>& fileNames);
    virtual void BeginGetColor(const int* pDefault, CTqUserIO* pUserIO);
    virtual void EndGetColor(int result, CTqUserIO* pUserIO, int colorIndex);
    virtual void BeginGetReal(const double* pDefault, CTqUserIO* pUserIO);
    virtual void EndGetReal(int result, CTqUserIO* pUserIO, double value);
    virtual void BeginEntsel(CTqUserIO* pUserIO);
    virtual void EndEntsel(int result, CTqUserIO* pUserIO, const OdDbObjectId& id);
    virtual void BeginNentsel(CTqUserIO* pUserIO);
    // path: the block references to the entity, outermost first, then the
    // entity; empty when nothing was picked.
    virtual void EndNentsel(int result, CTqUserIO* pUserIO, const OdDbFullSubentPath& path,
                            const OdGePoint3d& point);
    virtual void BeginSSGet(CTqUserIO* pUserIO);
    virtual void EndSSGet(int result, CTqUserIO* pUserIO, const std::vector<OdDbObjectId>& ids);
    virtual void BeginDragSequence(CTqUserIO* pUserIO);
    virtual void EndDragSequence(int result, const OdGePoint3d& point, const OdGeVector3d& vector,
                                 CTqUserIO* pUserIO);
};

// The kernel's editor reactor: the kit's editor notifications and the kernel's own.
class QMainWindow;

class TQ_EXPORT CTqEditorReactor : public OdEditorReactor
{
    ODRX_DECLARE_MEMBERS(CTqEditorReactor);

public:
    // A reactor vetoed the close of the drawing (beginClose); it stays open.
    virtual void closeAborted(OdDbDatabase* pDb);
    // A document made pSet (it owns it) for a drawing just attached.
    virtual void selectionSetCreated(CTqSelectionSetImplPrivate* pSet);
    // A save of pDb to fileName begins (after beginSave), with the file's
    // type and version; the reactor may veto it while vetoes are allowed.
    virtual void beginSaveEx(OdDbDatabase* pDb, const OdString& fileName, int fileType,
                             int version);
    // The application became the active one, or stopped being it.
    virtual void appActivated();
    virtual void appDeactivated();
    // The program's main window was made, or is about to go.
    virtual void mainFrameCreated(QMainWindow* pWindow);
    virtual void mainFrameDestroyed(QMainWindow* pWindow);
    // The drawing at the root of the external-reference attach under way,
    // which the file search uses to find files relative to it; null while
    // none is under way, and for a reactor that does not follow attaches.
    virtual CTqDatabase* GetXrefRootDatabase() const;

    // Tells selectionSetCreated(pSet) to every kernel reactor of the kit
    // editor, in registration order; a reactor removed by an earlier one
    // hears nothing. Nothing without an editor (kit stopped).
    static void FireSelectionSetCreated(CTqSelectionSetImplPrivate* pSet);
};

// Told when a selection set changes.
class TQ_EXPORT CTqSelectionSetReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqSelectionSetReactor);
};

// Told when a selection set changes, with the objects.
class TQ_EXPORT CTqSelectionSetReactor2 : public CTqSelectionSetReactor
{
    ODRX_DECLARE_MEMBERS(CTqSelectionSetReactor2);
};

// An add-in application's record: what it is, why it is loaded, where its
// file is and how its last load went. The add-in list owns its records.
class TQ_EXPORT CTqAppInfo : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqAppInfo);

public:
    // What a record stands for; one value per record.
    enum _ApplicationType
    {
        kOtherType = 0,
        kExtendedApiModule = 1,   // a line of "acad.rx"
        kLispFile = 2,            // ".lsp", ".mnl"
        kNativeLibrary = 4,       // the platform's shared library
        kKitModule = 8,           // ".tx", a line of "startup.rx"
    };

    // Why a record is loaded; a record holds one of them.
    enum _LoadReasons
    {
        kProxy = 1,
        kStartup = 2,       // LISP records: loaded into every drawing at its start-up
        kCommand = 4,       // loaded by command; never saved
        kLoad = 8,          // a new record's reason
        kDisable = 16,
        kTransparent = 32,
    };

    enum _Status
    {
        kNotLoaded = 1,
        kLoaded = 2,
        kFailed = 4,
    };

    // The type's word in the settings and the usage data: "TX", "DLL",
    // "LISP", empty for any other value.
    static CTqString TypeWord(int type);

    virtual int GetType() const = 0;
    virtual void SetType(int type) = 0;
    virtual int GetLoadReasons() const = 0;
    virtual void SetLoadReasons(int reasons) = 0;
    virtual CTqString GetFileName() const = 0;
    virtual void SetFileName(const CTqString& fileName) = 0;
    virtual CTqString GetAppName() const = 0;
    virtual void SetAppName(const CTqString& appName) = 0;
    virtual CTqString GetAppDesc() const = 0;
    virtual void SetAppDesc(const CTqString& description) = 0;
    virtual void SetManaged(bool bManaged) = 0;
    virtual bool IsManaged() const = 0;
    // The record's values in a settings group.
    virtual bool Load(CTqSettings* pSettings, const CTqString& group) = 0;
    virtual bool Save(CTqSettings* pSettings, const CTqString& group) = 0;
    virtual void SetGlobalCommandNames(const std::vector<CTqString>& names) = 0;
    virtual std::vector<CTqString> GetGlobalCommandNames() const = 0;
    virtual void SetLocalCommandNames(const std::vector<CTqString>& names) = 0;
    virtual std::vector<CTqString> GetLocalCommandNames() const = 0;
    virtual void SetGroupNames(const std::vector<CTqString>& names) = 0;
    virtual std::vector<CTqString> GetGroupNames() const = 0;
    virtual int GetStatus() const = 0;
    virtual void SetStatus(int status) = 0;
    // Loads the application into the document, or takes it out; true when
    // that worked.
    virtual bool Load(CTqDocument* pDocument) = 0;
    virtual bool Unload(CTqDocument* pDocument) = 0;
};

// The menu of a grip.
class TQ_EXPORT CTqGripMenu : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqGripMenu);
};

// The menu of a grip with several modes.
class TQ_EXPORT CTqGripMenuEx : public CTqGripMenu
{
    ODRX_DECLARE_MEMBERS(CTqGripMenuEx);
};

// What is drawn while objects are dragged: a copy of each entity dragged,
// one per id in the order given, placed wherever the drag takes it. The
// copies belong to no drawing, so placing them never touches the drawing;
// each placement starts again from the entity as it was when the preview
// was made, so placements do not add up.
class TQ_EXPORT CTqDraggingPreview : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqDraggingPreview);

public:
    // Copies of the entities of ids; an id that opens as no entity (null,
    // erased, another kind of object) is passed over. nMode 1 copies the
    // entities as they are, the only way there is so far: another mode
    // throws OdError(eInvalidInput).
    static OdSmartPtr<CTqDraggingPreview> Create(const std::vector<OdDbObjectId>& ids, int nMode);

    std::size_t GetCount() const { return m_entries.size(); }
    // The copy of the id's entity as placed last; null for an id it does
    // not hold.
    OdDbEntity* GetEntity(const OdDbObjectId& id) const;
    OdDbEntity* GetEntityAt(std::size_t index) const { return m_entries.at(index).pPlaced.get(); }
    // Places the copy of the id's entity: the entity as copied, moved by
    // transform. False for an id it does not hold or an entity that cannot
    // be so transformed (it keeps its last placement then).
    bool Place(const OdDbObjectId& id, const OdGeMatrix3d& transform);

private:
    struct CEntry
    {
        OdDbObjectId id;
        OdSmartPtr<OdDbEntity> pOriginal;   // never changed
        OdSmartPtr<OdDbEntity> pPlaced;
    };
    std::vector<CEntry> m_entries;
};

// A dragging preview a class draws its own way.
class TQ_EXPORT CTqDraggingPreviewOverride : public CTqDraggingPreview
{
    ODRX_DECLARE_MEMBERS(CTqDraggingPreviewOverride);
};

// The dragging preview of an entity.
class TQ_EXPORT CTqEntityDraggingPreview : public CTqDraggingPreview
{
    ODRX_DECLARE_MEMBERS(CTqEntityDraggingPreview);
};

// The grip modes of an entity class.
class TQ_EXPORT CTqMultiModesGripPE : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqMultiModesGripPE);
};

// The dimensions shown while an entity is edited.
class TQ_EXPORT CTqEntityDimensionInfoPE : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqEntityDimensionInfoPE);
};

// Dimension input of a command.
class TQ_EXPORT CTqCommandDimExt : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqCommandDimExt);
};
