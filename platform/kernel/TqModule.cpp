#include "TqModule.h"

#include <kit/OdDbEntity.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxClassMacros.h>
#include <kit/OdRxObjectImpl.h>

ODRX_NO_CONS_DEFINE_MEMBERS(CTqModule, OdRxModule)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqHairlineModule, CTqModule)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqInputPointManager, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqInputContextReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqEditorReactor, OdEditorReactor)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqSelectionSetReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqSelectionSetReactor2, CTqSelectionSetReactor)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqAppInfo, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqGripMenu, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqGripMenuEx, CTqGripMenu)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqDraggingPreview, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqDraggingPreviewOverride, CTqDraggingPreview)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqEntityDraggingPreview, CTqDraggingPreview)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqMultiModesGripPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqEntityDimensionInfoPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqCommandDimExt, OdRxObject)

void CTqModule::OnEvent(int /*id*/, const CTqEventData& /*data*/) {}

CTqString CTqAppInfo::TypeWord(int type)
{
    switch (type) {
    case kKitModule: return CTqString(L"TX");
    case kNativeLibrary: return CTqString(L"DLL");
    case kLispFile: return CTqString(L"LISP");
    default: return CTqString();
    }
}

void CTqInputContextReactor::BeginQuiescentState() {}
void CTqInputContextReactor::EndQuiescentState() {}
void CTqInputContextReactor::BeginGetPoint(CTqUserIO*) {}
void CTqInputContextReactor::EndGetPoint(int, CTqUserIO*, const OdGePoint3d&) {}
void CTqInputContextReactor::BeginGetAngle(CTqUserIO*) {}
void CTqInputContextReactor::EndGetAngle(int, CTqUserIO*, double) {}
void CTqInputContextReactor::BeginGetDistance(CTqUserIO*) {}
void CTqInputContextReactor::EndGetDistance(int, CTqUserIO*, double) {}
void CTqInputContextReactor::BeginGetOrientation(CTqUserIO*) {}
void CTqInputContextReactor::EndGetOrientation(int, CTqUserIO*, double) {}
void CTqInputContextReactor::BeginGetCorner(CTqUserIO*) {}
void CTqInputContextReactor::EndGetCorner(int, CTqUserIO*, const OdGePoint3d&) {}
void CTqInputContextReactor::BeginGetScaleFactor(CTqUserIO*) {}
void CTqInputContextReactor::EndGetScaleFactor(int, CTqUserIO*, double) {}
void CTqInputContextReactor::BeginGetString(CTqUserIO*) {}
void CTqInputContextReactor::EndGetString(int, CTqUserIO*, const CTqString&) {}
void CTqInputContextReactor::BeginGetKeyword(CTqUserIO*) {}
void CTqInputContextReactor::EndGetKeyword(int, CTqUserIO*, const CTqString&) {}
void CTqInputContextReactor::BeginGetInteger(const int*, CTqUserIO*) {}
void CTqInputContextReactor::EndGetInteger(int, CTqUserIO*, int) {}
void CTqInputContextReactor::BeginGetFileName(CTqUserIO*) {}
void CTqInputContextReactor::EndGetFileName(int, CTqUserIO*, const CTqString&) {}
void CTqInputContextReactor::BeginGetFileNames(CTqUserIO*) {}
void CTqInputContextReactor::EndGetFileNames(int, CTqUserIO*, const std::vector<CTqString>&) {}
void CTqInputContextReactor::BeginGetColor(const int*, CTqUserIO*) {}
void CTqInputContextReactor::EndGetColor(int, CTqUserIO*, int) {}
void CTqInputContextReactor::BeginGetReal(const double*, CTqUserIO*) {}
void CTqInputContextReactor::EndGetReal(int, CTqUserIO*, double) {}
void CTqInputContextReactor::BeginEntsel(CTqUserIO*) {}
void CTqInputContextReactor::EndEntsel(int, CTqUserIO*, const OdDbObjectId&) {}
void CTqInputContextReactor::BeginNentsel(CTqUserIO*) {}
void CTqInputContextReactor::EndNentsel(int, CTqUserIO*, const OdDbFullSubentPath&, const OdGePoint3d&) {}
void CTqInputContextReactor::BeginSSGet(CTqUserIO*) {}
void CTqInputContextReactor::EndSSGet(int, CTqUserIO*, const std::vector<OdDbObjectId>&) {}
void CTqInputContextReactor::BeginDragSequence(CTqUserIO*) {}
void CTqInputContextReactor::EndDragSequence(int, const OdGePoint3d&, const OdGeVector3d&, CTqUserIO*) {}

void CTqEditorReactor::closeAborted(OdDbDatabase*) {}
void CTqEditorReactor::selectionSetCreated(CTqSelectionSetImplPrivate*) {}
void CTqEditorReactor::beginSaveEx(OdDbDatabase*, const OdString&, int, int) {}
void CTqEditorReactor::appActivated() {}
void CTqEditorReactor::appDeactivated() {}
void CTqEditorReactor::mainFrameCreated(QMainWindow* /*pWindow*/) {}
void CTqEditorReactor::mainFrameDestroyed(QMainWindow* /*pWindow*/) {}

CTqDatabase* CTqEditorReactor::GetXrefRootDatabase() const
{
    return nullptr;
}

void CTqEditorReactor::FireSelectionSetCreated(CTqSelectionSetImplPrivate* pSet)
{
    const OdEditorImplPtr pEditor = odedEditor();
    if (!pEditor)
        return;
    // A copy of the list: a reactor may remove itself or another one.
    for (const OdEditorReactorPtr& pReactor : pEditor->reactors()) {
        auto* pTqReactor = dynamic_cast<CTqEditorReactor*>(pReactor.get());
        if (pTqReactor && pEditor->hasReactor(pTqReactor))
            pTqReactor->selectionSetCreated(pSet);
    }
}

OdSmartPtr<CTqDraggingPreview> CTqDraggingPreview::Create(const std::vector<OdDbObjectId>& ids, int nMode)
{
    if (nMode != 1)
        throw OdError(eInvalidInput, OdString(L"dragging preview mode"));
    OdSmartPtr<CTqDraggingPreview> pPreview = OdRxObjectImpl<CTqDraggingPreview>::createObject();
    for (const OdDbObjectId& id : ids) {
        if (id.isNull() || id.isErased())
            continue;
        const OdSmartPtr<OdDbEntity> pEntity = OdDbEntity::cast(id.openObject().get());
        if (pEntity.isNull())
            continue;
        CEntry entry;
        entry.id = id;
        entry.pOriginal = OdDbEntity::cast(pEntity->clone().get());
        entry.pPlaced = OdDbEntity::cast(pEntity->clone().get());
        pPreview->m_entries.push_back(std::move(entry));
    }
    return pPreview;
}

OdDbEntity* CTqDraggingPreview::GetEntity(const OdDbObjectId& id) const
{
    for (const CEntry& entry : m_entries) {
        if (entry.id == id)
            return entry.pPlaced.get();
    }
    return nullptr;
}

bool CTqDraggingPreview::Place(const OdDbObjectId& id, const OdGeMatrix3d& transform)
{
    for (CEntry& entry : m_entries) {
        if (entry.id != id)
            continue;
        const OdSmartPtr<OdDbEntity> pPlaced = OdDbEntity::cast(entry.pOriginal->clone().get());
        if (pPlaced->transformBy(transform) != eOk)
            return false;
        entry.pPlaced = pPlaced;
        return true;
    }
    return false;
}
