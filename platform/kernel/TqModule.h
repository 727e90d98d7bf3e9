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
class CTqSelectionSetImplPrivate;
class OdDbFullSubentPath;
class CTqUserIO;

// Registration shells of the kernel's module, input, grip and editing
// helper classes. Kit start registers each class (rxInit) and kit stop
// unregisters it (rxUninit). Named after its first class; one file holds
// the group because each class is only its registration yet.
// TODO(input engine): their operations.

// A module of the maker's libraries.
class TQ_EXPORT CTqModule : public OdRxModule
{
    ODRX_DECLARE_MEMBERS(CTqModule);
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

// An add-in application's record.
class TQ_EXPORT CTqAppInfo : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqAppInfo);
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

// What is drawn while objects are dragged.
class TQ_EXPORT CTqDraggingPreview : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqDraggingPreview);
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
