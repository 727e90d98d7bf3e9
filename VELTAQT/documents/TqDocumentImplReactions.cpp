// The document's reactions to its drawing and to the layout manager.

#include "TqDatabaseImpl.h"
#include "TqDocumentImpl.h"
#include "TqLayoutThumbnail.h"
#include "input/TqMainSelectionSet.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqExtensionNotify.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPlotSettingsManager.h>
#include <kernel/TqRasterImage.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>

#include <commandsbase/TqGripPointSetEx.h>
#include <commandsbase/TqLayoutControl.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGsModelImpl.h>
#include <renderbase/TqInputContext.h>
#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdDbDimStyleTableRecord.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbViewport.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// The main window's status bar; null without a main window.
CTqStatusBar* statusBar()
{
    CTqMainFrame* pFrame = GetTqMainFrame();
    return pFrame ? pFrame->GetStatusBar() : nullptr;
}

// A 16-bit header variable of the drawing; 0 when it has none.
int headerInt(const OdDbDatabase& db, const OdChar* name)
{
    return db.hasHeaderValue(name) ? db.headerValue(name)->getInt16() : 0;
}

// The variables that place the working plane: a change of one makes every
// request work its plane out again.
bool movesWorkingPlane(const OdString& name)
{
    static const OdChar* const kNames[] = {L"UCS",     L"PUCS",        L"ELEVATION",
                                           L"SNAPANG", L"SNAPSTYL",    L"SNAPISOPAIR",
                                           L"CVPORT",  L"UCSVP",       L"UCSNAME"};
    for (const OdChar* pName : kNames) {
        if (name == pName)
            return true;
    }
    return false;
}

void writeMessage(const char* text, CTqDocument* pDocument)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(QCoreApplication::translate("CTqDocumentImpl", text)),
                             pDocument);
}

// UPDATETHUMBNAIL's bits.
constexpr int kThumbnailModel = 1;
constexpr int kThumbnailSheets = 4;
constexpr int kThumbnailOnLeave = 8;

// The largest preview side, in pixels.
constexpr int kPreviewSide = 256;

} // namespace

bool CTqDocumentImpl::IsOwnDatabase(const OdDbDatabase* pDb) const
{
    return pDb && m_pDatabase && pDb == m_pDatabase.get();
}

void CTqDocumentImpl::InvalidateWorkingPlane()
{
    if (m_pUserIO)
        m_pUserIO->InvalidateWorkingPlane();
}

void CTqDocumentImpl::headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name)
{
    // The drawing's clock (its timers and dates) runs by itself: restarting
    // the user timer when a drawing comes to the front is no edit, and must
    // not make closing ask to save.
    static const OdString clock[] = {L"TDUSRTIMER", L"TDINDWG", L"TDUUPDATE", L"TDUCREATE",
                                     L"TDUPDATE", L"TDCREATE"};
    if (std::find(std::begin(clock), std::end(clock), name) == std::end(clock))
        MarkModified(pDb, kModifiedHeader);
    if (!IsOwnDatabase(pDb))
        return;
    CTqStatusBar* pBar = statusBar();
    if (name == L"GRIDMODE") {
        if (pBar)
            pBar->OnGRIDChanged(headerInt(*pDb, L"GRIDMODE"));
        if (m_pDisplayDevice)
            m_pDisplayDevice->Refresh();
        return;
    }
    if (name == L"SNAPMODE") {
        if (pBar)
            pBar->OnSNAPChanged(headerInt(*pDb, L"SNAPMODE"));
        return;
    }
    if (name == L"CVPORT") {
        CTqGripPointSetEx::GetInstance(ACTIVE_DOCUMENT()).UpdateAllGrips(true);
        if (pBar)
            pBar->UpdateButtons(this);
        if (m_pDisplayDevice)
            m_pDisplayDevice->Refresh();
        m_pUserIO->Fire_EndQuiescentState();
        m_pUserIO->Fire_BeginQuiescentState();
    } else if (name == L"LWDISPLAY") {
        if (pBar)
            pBar->OnLWTChanged(headerInt(*pDb, L"LWDISPLAY"));
        if (m_pDisplayDevice)
            m_pDisplayDevice->RebuildModel();
    } else if (name == L"LTSCALE") {
        if (headerInt(*pDb, L"REGENMODE") != 0) {
            writeMessage("Rebuilding model.", this);
            if (m_pDisplayDevice)
                m_pDisplayDevice->RebuildModel();
        } else {
            writeMessage("Rebuild queued.", this);
        }
    } else if (name == L"LWDISPSCALE") {
        if (m_pDisplayDevice)
            m_pDisplayDevice->RebuildModel();
    } else if (name == L"DIMSTYLE") {
        CopyDimensionStyleToHeader();
    } else if (name == L"TILEMODE") {
        headerSysVar_TILEMODE_Changed(pDb);
    }
    if (movesWorkingPlane(name))
        InvalidateWorkingPlane();
}

void CTqDocumentImpl::CopyDimensionStyleToHeader()
{
    const OdString styleName = m_pDatabase->headerValue(L"DIMSTYLE")->getString();
    const OdDbSymbolTablePtr pStyles =
        OdDbSymbolTable::cast(m_pDatabase->getDimStyleTableId().openObject().get());
    const OdDbDimStyleTableRecordPtr pStyle = pStyles.isNull()
        ? OdDbDimStyleTableRecordPtr()
        : OdDbDimStyleTableRecord::cast(pStyles->getAt(styleName).openObject().get());
    if (pStyle.isNull())
        return;
    for (int i = 0; i < OdDbDimStyleTableRecord::kDimVarCount; ++i) {
        const OdString name = OdDbDimStyleTableRecord::dimVarName(i);
        try {
            m_pDatabase->setHeaderValue(name, pStyle->dimVar(name).get());
        } catch (const OdError&) {
            // A value the header's kind cannot take keeps the header's.
        }
    }
}

void CTqDocumentImpl::headerSysVar_TILEMODE_WillChange(const OdDbDatabase*)
{
}

void CTqDocumentImpl::headerSysVar_TILEMODE_Changed(const OdDbDatabase* pDb)
{
    if (!IsOwnDatabase(pDb))
        return;
    if (CTqStatusBar* pBar = statusBar())
        pBar->OnMODELChanged(pDb->getActiveLayoutBTRId() != pDb->getModelSpaceId());
    if (CTqUI* pUI = GetTqUI())
        pUI->SwitchViewTilesItemToolbar();
}

void CTqDocumentImpl::objectAppended(const OdDbDatabase* pDb, const OdDbObject* pObject)
{
    if (!IsOwnDatabase(pDb) || !pObject || !pObject->isKindOf(OdDbEntity::desc()))
        return;
    // TODO(add-on API): the database hooks hear the entity with mode 4.
}

void CTqDocumentImpl::objectModified(const OdDbDatabase* pDb, const OdDbObject* pObject)
{
    // Erasing told objectErased already; what an erased object still does
    // is no change of the drawing.
    if (!pObject || pObject->isErased() || !IsOwnDatabase(pDb))
        return;
    const OdDbObjectId id = pObject->objectId();
    if (pObject->isKindOf(OdDbEntity::desc())) {
        if (pObject->isKindOf(OdDbViewport::desc())) {
            MarkModified(pDb, kModifiedViewport);
            if (CTqStatusBar* pBar = statusBar())
                pBar->UpdateButtons(this);
        }
        // TODO(pickfirst updates): a member of the main set is updated
        // there (its grips and highlight follow the entity); the set
        // redraws its members whole for now.
        SetCurrentEntity(id);
        // TODO(add-on API): the database hooks hear the entity with mode 1.
    } else if (pObject->isKindOf(OdDbLayerTableRecord::desc())) {
        // TODO(pickfirst updates): the main set hears of the layer, so members
        // on a layer now locked or frozen go.
    }
    MarkModified(pDb, kModifiedObject);
    TqNotifyExtensionInterface(9, CTqString());
}

void CTqDocumentImpl::objectErased(const OdDbDatabase* pDb, const OdDbObject* pObject,
                                   bool erasing)
{
    MarkModified(pDb, kModifiedObject);
    if (!erasing || !pObject || !IsOwnDatabase(pDb) || !pObject->isKindOf(OdDbEntity::desc()))
        return;
    const OdDbObjectId id = pObject->objectId();
    if (m_currentEntityId == id)
        m_currentEntityId = OdDbObjectId();
    // TODO(add-on API): the database hooks hear the entity with mode 2.
    if (m_pMainSelectionSet && m_pMainSelectionSet->IsMember(id))
        m_pMainSelectionSet->Remove(id);
}

void CTqDocumentImpl::layoutToBeDeactivated(const OdString&, const OdDbObjectId& layoutId)
{
    if (!IsOwnDatabase(layoutId.database()))
        return;
    if (m_pMainSelectionSet)
        m_pMainSelectionSet->Clear();
    if (!m_pDisplayDevice)
        return;
    // TODO(start-up switches): a program started hidden keeps no previews;
    // the switches are not reachable from the documents yet.
    if ((headerInt(*m_pDatabase, L"UPDATETHUMBNAIL") & kThumbnailOnLeave) != 0)
        UpdateThumbNail(layoutId);
    m_pDisplayDevice->ReleaseLayoutViews(layoutId);
}

void CTqDocumentImpl::layoutSwitched(const OdString& name, const OdDbObjectId& layoutId)
{
    if (!IsOwnDatabase(layoutId.database()))
        return;
    // TODO(layout repair result): the repair reports only the viewport it
    // found or made; once it reports an outcome, nothing more happens unless
    // that is 5100.
    CTqLayoutControl::FixEmptyLayout(name, m_pDatabase.get(), true);
    if (m_pDisplayDevice) {
        const OdDbObjectId shown = OdDbLayout::cast(layoutId.openObject().get()).isNull()
            ? m_pDatabase->currentLayoutId()
            : layoutId;
        const OdDbLayoutPtr pShown = OdDbLayout::cast(shown.openObject().get());
        const bool bModel =
            !pShown.isNull() && pShown->getBlockTableRecordId() == m_pDatabase->getModelSpaceId();
        m_pDisplayDevice->SetLayout(shown,
                                    bModel ? m_pDatabase->getActiveViewportId() : OdDbObjectId());
    }
    if (CTqInputPointManagerImpl* pManager = GetTqInputPointManager())
        pManager->GetCurrentInputContext()->SetWorkingPlaneValid(false);
    if (auto* pDbImpl = dynamic_cast<CTqDatabaseImpl*>(m_pDatabase.get())) {
        if (CTqGsModelImpl* pModel = pDbImpl->GetTqGsModel())
            pModel->LayoutSwitched(0, 0);
    }
    if (m_pDisplayDevice)
        m_pDisplayDevice->Refresh();
}

void CTqDocumentImpl::layoutRenamed(const OdString& oldName, const OdString&,
                                    const OdDbObjectId& layoutId)
{
    if (!IsOwnDatabase(layoutId.database()))
        return;
    CTqPlotSettingsManager* pManager = CTqPlotSettingsManager::GetManager();
    if (!pManager)
        return;
    const OdDbDatabase* pDb = m_pDatabase.get();
    if (pManager->HasSettings(pDb, oldName)) {
        const CTqPlotSettingsManager::Settings settings = pManager->GetSettings(pDb, oldName);
        pManager->RemoveSettings(pDb, oldName);
        pManager->StoreSettings(layoutId, settings);
    } else if (!pManager->IsBusy()) {
        pManager->StoreSettings(layoutId, CTqPlotSettingsManager::Settings());
    }
    pManager->Close();
}

void CTqDocumentImpl::UpdateThumbNail(const OdDbObjectId& layoutId)
{
    if (!m_pDatabase || !m_pDisplayDevice)
        return;
    const int update = headerInt(*m_pDatabase, L"UPDATETHUMBNAIL");
    if (update == 0)
        return;
    if (OdDbLayout::cast(layoutId.openObject().get()).isNull())
        return;
    const int wanted = IsModelSpaceLayout(layoutId) ? kThumbnailModel : kThumbnailSheets;
    if ((update & wanted) == 0)
        return;
    QImage picture;
    if (!m_pDisplayDevice->RenderCurrentView(picture) || picture.isNull())
        return;
    const QImage preview = ProcessImage(this, picture, layoutId)
                               .scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
    CTqSystemServices* pServices = GetTqSystemServices();
    const OdGiRasterImagePtr pImage = pServices ? pServices->CreateRasterImage()
                                                : OdGiRasterImagePtr();
    auto* pRaster = dynamic_cast<CTqRasterImage*>(pImage.get());
    if (!pRaster)
        return;
    pRaster->SetImage(preview);
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject(OdDb::kForWrite).get());
    if (!pLayout.isNull())
        pLayout->setPreviewImage(pRaster);
}

void CTqDocumentImpl::MarkModified(const OdDbDatabase* pDb, short bit)
{
    if (!m_pDatabase || pDb != m_pDatabase.get())
        return;
    const short modified = m_pDatabase->getDBMOD();
    // A header change writes its bit every time; the object bits only once.
    if (bit != kModifiedHeader && (modified & bit) != 0)
        return;
    m_pDatabase->setDBMOD(static_cast<short>(modified | bit));
}
