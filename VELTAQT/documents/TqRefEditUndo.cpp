#include "TqRefEditUndo.h"

#include "TqBEditUIReactor.h"
#include "TqDatabaseImpl.h"
#include "TqDocumentImpl.h"
#include "TqRefEditHistory.h"
#include "TqWorkingSelectionSet.h"

#include "sysvars/TqVariableFramework.h"

#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqDatabaseHistory.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemServices.h>

#include <commandsbase/TqRefEditSettings.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGsModelImpl.h>

#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDwgFiler.h>
#include <kit/OdDbObject.h>

namespace {

CTqRefEditHistory* HistoryOf(const CTqDatabaseImpl* pDb, const wchar_t* name)
{
    CTqDatabaseHistory* pHistories = pDb->GetDatabaseHistory();
    return pHistories ? dynamic_cast<CTqRefEditHistory*>(pHistories->Get(CTqString(name)))
                      : nullptr;
}

// The top settings of the history; null for a missing or empty one.
CTqRefEditSettings* TopOf(CTqRefEditHistory* pHistory)
{
    if (!pHistory || pHistory->IsEmpty())
        return nullptr;
    return dynamic_cast<CTqRefEditSettings*>(&pHistory->Top());
}

// Puts a copy of the top of pFrom on pTo and drops it from pFrom; nothing
// when either is missing or pFrom is empty.
void MoveTop(CTqRefEditHistory* pFrom, CTqRefEditHistory* pTo)
{
    if (!pFrom || !pTo || pFrom->IsEmpty())
        return;
    pTo->Push(pFrom->Top());
    pFrom->Pop();
}

CTqDocument* DocumentOf(const OdDbDatabase* pDb)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pManager ? pManager->GetTqDocument(pDb) : nullptr;
}

CTqWorkingSelectionSet* WorkingSetOf(CTqDocument* pDocument)
{
    auto* pDocumentImpl = dynamic_cast<CTqDocumentImpl*>(pDocument);
    return pDocumentImpl ? pDocumentImpl->GetTqWorkingSelectionSet() : nullptr;
}

// The display preferences of the current profile; null without them.
CTqPreferencesDisplay* DisplayPreferences()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqPreferences* pPreferences = pProfile ? pProfile->GetPreferences() : nullptr;
    return pPreferences ? pPreferences->Display() : nullptr;
}

// The background the document's view takes; without preferences the
// device keeps the one it has.
enum class Background
{
    kEditing,
    kDrawing,
};

void ShowBackground(CTqDocument* pDocument, const CTqDatabaseImpl* pDb, Background background)
{
    CTqDisplayDeviceImpl* pDevice = pDocument ? pDocument->GetTqDisplayDevice() : nullptr;
    const CTqPreferencesDisplay* pDisplay = DisplayPreferences();
    if (!pDevice || !pDisplay)
        return;
    if (background == Background::kEditing)
        pDevice->SetBackgroundColor(pDisplay->GetRefeditBackgrndColor());
    else if (pDb->IsModelLayoutActive())
        pDevice->SetBackgroundColor(pDisplay->GetGraphicsWinModelBackgrndColor());
    else
        pDevice->SetBackgroundColor(pDisplay->GetGraphicsWinLayoutBackgrndColor());
}

// The block the edit works on. An edit of a block inside an external
// drawing (not the reference's own block) finds it again by name in that
// drawing, whose ids may have changed since, and keeps the id found in the
// settings. Null without settings or when the external drawing's block
// table does not open.
OdDbObjectId LocateEditedBlock(CTqRefEditSettings* pSettings, const OdString& name)
{
    if (!pSettings)
        return OdDbObjectId();
    if (!pSettings->IsXref() || pSettings->GetXrefBlockId() == pSettings->GetBlockId())
        return pSettings->GetBlockId();
    const OdDbBlockTableRecordPtr pReference =
        OdDbBlockTableRecord::cast(pSettings->GetXrefBlockId().openObject(OdDb::kForRead).get());
    const OdDbDatabase* pExternal = pReference.isNull() ? nullptr : pReference->xrefDatabase(false);
    if (!pExternal)
        return OdDbObjectId();
    const OdDbSymbolTablePtr pTable =
        OdDbSymbolTable::cast(pExternal->getBlockTableId().openObject(OdDb::kForRead).get());
    if (pTable.isNull())
        return OdDbObjectId();
    const OdDbObjectId blockId = pTable->getAt(name);
    pSettings->SetBlockId(blockId);
    return blockId;
}

std::vector<OdDbObjectId> ReadIds(OdDbDwgFiler* pFiler, OdInt32 count)
{
    std::vector<OdDbObjectId> ids;
    for (OdInt32 i = 0; i < count; ++i)
        ids.push_back(pFiler->rdSoftPointerId());
    return ids;
}

void WriteIds(OdDbDwgFiler* pFiler, const std::vector<OdDbObjectId>& ids)
{
    for (const OdDbObjectId& id : ids)
        pFiler->wrSoftPointerId(id);
}

// The drawing's undo filer with the record's frame begun; null while the
// drawing records no undo.
OdDbDwgFiler* BeginRecord(OdDbDatabase* pDb, CTqRefEditUndo::Code code)
{
    pDb->assertWriteEnabled(false, true);
    OdDbDwgFiler* pFiler = pDb->undoFiler();
    if (pFiler) {
        pFiler->wrClass(OdDbDatabase::desc());
        pFiler->wrInt16(code);
    }
    return pFiler;
}

} // namespace

void CTqRefEditUndo::Replay(CTqDatabaseImpl* pDb, OdInt16 code, OdDbDwgFiler* pFiler)
{
    switch (code) {
    case kRefEditState:
        ReplayRefEditState(pDb, pFiler);
        break;
    case kWorkingSetChange:
        ReplayWorkingSetChange(pDb, pFiler);
        break;
    case kBaseTranslation:
        ReplayBaseTranslation(pDb, pFiler);
        break;
    case kDisplayFlag:
        ReplayDisplayFlag(pDb, pFiler);
        break;
    case kBlockEditState:
        ReplayBlockEditState(pDb, pFiler);
        break;
    default:
        break;
    }
}

void CTqRefEditUndo::WriteRefEditState(OdDbDatabase* pDb, bool bFlag1, bool bFlag2,
                                       const OdString& referenceName, const OdString& blockName,
                                       const std::vector<OdDbObjectId>& ids)
{
    OdDbDwgFiler* pFiler = BeginRecord(pDb, kRefEditState);
    if (!pFiler)
        return;
    pFiler->wrBool(bFlag1);
    pFiler->wrBool(bFlag2);
    pFiler->wrString(referenceName);
    pFiler->wrString(blockName);
    pFiler->wrInt32(static_cast<OdInt32>(ids.size()));
    WriteIds(pFiler, ids);
}

void CTqRefEditUndo::WriteWorkingSetChange(OdDbDatabase* pDb, bool bRemove,
                                           const std::vector<OdDbObjectId>& ids)
{
    OdDbDwgFiler* pFiler = BeginRecord(pDb, kWorkingSetChange);
    if (!pFiler)
        return;
    pFiler->wrBool(bRemove);
    pFiler->wrInt32(static_cast<OdInt32>(ids.size()));
    WriteIds(pFiler, ids);
}

void CTqRefEditUndo::WriteBaseTranslation(OdDbDatabase* pDb, const OdGeVector3d& translation)
{
    if (OdDbDwgFiler* pFiler = BeginRecord(pDb, kBaseTranslation))
        pFiler->wrVector3d(translation);
}

void CTqRefEditUndo::WriteDisplayFlag(OdDbDatabase* pDb, bool bDirection,
                                      const OdDbDatabase* pTarget,
                                      const std::vector<OdDbObjectId>& ids)
{
    OdDbDwgFiler* pFiler = BeginRecord(pDb, kDisplayFlag);
    if (!pFiler)
        return;
    pFiler->wrBool(bDirection);
    pFiler->wrInt32(static_cast<OdInt32>(ids.size()));
    pFiler->wrAddress(pTarget);
    WriteIds(pFiler, ids);
}

void CTqRefEditUndo::WriteBlockEditState(OdDbDatabase* pDb, bool bFlag1, bool bFlag2,
                                         bool bNameSwitch, const OdString& blockName)
{
    OdDbDwgFiler* pFiler = BeginRecord(pDb, kBlockEditState);
    if (!pFiler)
        return;
    pFiler->wrBool(bFlag1);
    pFiler->wrBool(bFlag2);
    pFiler->wrBool(bNameSwitch);
    pFiler->wrString(blockName);
}

void CTqRefEditUndo::ReplayRefEditState(CTqDatabaseImpl* pDb, OdDbDwgFiler* pFiler)
{
    CTqDocument* pDocument = DocumentOf(pDb);
    CTqWorkingSelectionSet* pWorkingSet = WorkingSetOf(pDocument);
    CTqRefEditHistory* pEdits = HistoryOf(pDb, L"REFEDIT");
    CTqRefEditHistory* pUndone = HistoryOf(pDb, L"REFEDITUNDO");

    const bool bFlag1 = pFiler->rdBool();
    const bool bFlag2 = pFiler->rdBool();
    const OdString referenceName = pFiler->rdString();
    const OdString blockName = pFiler->rdString();
    const OdInt32 count = pFiler->rdInt32();
    const std::vector<OdDbObjectId> ids = ReadIds(pFiler, count);

    const OdDbObjectId blockId =
        LocateEditedBlock(TopOf(bFlag1 && !bFlag2 ? pUndone : pEdits), referenceName);

    CTqHostAppServices& host = CTqVariableFramework::HostAppServices();
    const bool bEnter = bFlag1 != bFlag2;
    if (bEnter) {
        if (bFlag1)
            MoveTop(pUndone, pEdits);
        host.setREFEDITNAME(referenceName);
        host.setBEDITNAME(blockName);
        if (pWorkingSet)
            pWorkingSet->SetIdArray_obsolete(ids, false, true);
    } else {
        host.setREFEDITNAME(OdString());
        host.setBEDITNAME(OdString());
        if (!bFlag1)
            MoveTop(pEdits, pUndone);
        if (pWorkingSet)
            pWorkingSet->Clear();
    }
    ShowBackground(pDocument, pDb, bEnter ? Background::kEditing : Background::kDrawing);
    if (CTqGsModelImpl* pModel = pDb->GetTqGsModel()) {
        pModel->SetEntitiesFlags({blockId}, bEnter ? kRefEditFlag : 0u,
                                 bEnter ? 0u : kRefEditFlag);
    }

    WriteRefEditState(pDb, !bFlag1, bFlag2, referenceName, blockName, ids);
}

void CTqRefEditUndo::ReplayWorkingSetChange(CTqDatabaseImpl* pDb, OdDbDwgFiler* pFiler)
{
    CTqRefEditSettings* pSettings = TopOf(HistoryOf(pDb, L"REFEDIT"));
    const bool bRemove = pFiler->rdBool();
    const OdInt32 count = pFiler->rdInt32();
    std::vector<OdDbObjectId> ids;
    for (OdInt32 i = 0; i < count; ++i) {
        const OdDbObjectId id = pFiler->rdSoftPointerId();
        ids.push_back(id);
        if (!pSettings)
            continue;
        if (bRemove) {
            pSettings->RemoveObject(id);
        } else {
            // An object that does not open (erased, gone) has nothing to add.
            const OdDbObjectPtr pObject = id.openObject(OdDb::kForRead, false);
            if (!pObject.isNull())
                pSettings->AppendObject(pObject.get(), false);
        }
    }
    WriteWorkingSetChange(pDb, !bRemove, ids);
}

void CTqRefEditUndo::ReplayBaseTranslation(CTqDatabaseImpl* pDb, OdDbDwgFiler* pFiler)
{
    CTqRefEditSettings* pSettings = TopOf(HistoryOf(pDb, L"REFEDIT"));
    const OdGeVector3d translation = pFiler->rdVector3d();
    // Without an edit nothing is replaced: the next replay offers the same
    // translation again.
    OdGeVector3d replaced = translation;
    if (pSettings) {
        replaced = pSettings->GetBaseTranslation();
        pSettings->SetBaseTranslation(translation);
    }
    WriteBaseTranslation(pDb, replaced);
}

void CTqRefEditUndo::ReplayDisplayFlag(CTqDatabaseImpl* pDb, OdDbDwgFiler* pFiler)
{
    const bool bDirection = pFiler->rdBool();
    const OdInt32 count = pFiler->rdInt32();
    const void* pAddress = pFiler->rdAddress();
    // The address may be of a drawing closed since (the record may even
    // come back from a spill file): it counts only when it is the drawing
    // of an open document, and is never followed otherwise.
    CTqDatabaseImpl* pTarget = nullptr;
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    for (unsigned short i = 0; pAddress && pManager && i < pManager->GetDocumentCount(); ++i) {
        const CTqDocument* pDocument = pManager->GetDocumentByIndex(i);
        OdDbDatabase* pOpen = pDocument ? pDocument->baseDatabase() : nullptr;
        if (pOpen && static_cast<const void*>(pOpen) == pAddress) {
            pTarget = dynamic_cast<CTqDatabaseImpl*>(pOpen);
            break;
        }
    }
    if (!pTarget)
        return;
    const std::vector<OdDbObjectId> ids = ReadIds(pFiler, count);
    if (CTqGsModelImpl* pModel = pTarget->GetTqGsModel()) {
        pModel->SetEntitiesFlags(ids, bDirection ? 0u : kHiddenFlag,
                                 bDirection ? kHiddenFlag : 0u);
    }
    WriteDisplayFlag(pDb, !bDirection, pTarget, ids);
}

void CTqRefEditUndo::ReplayBlockEditState(CTqDatabaseImpl* pDb, OdDbDwgFiler* pFiler)
{
    CTqDocument* pDocument = DocumentOf(pDb);
    CTqRefEditHistory* pEdits = HistoryOf(pDb, L"BEDIT");
    CTqRefEditHistory* pUndone = HistoryOf(pDb, L"BEDITUNDO");
    const bool bFlag1 = pFiler->rdBool();
    const bool bFlag2 = pFiler->rdBool();
    const bool bNameSwitch = pFiler->rdBool();
    OdString blockName = pFiler->rdString();

    CTqHostAppServices& host = CTqVariableFramework::HostAppServices();
    CTqCustBlockUtils* pBlockEditor = pDocument ? CTqCustBlockUtils::Get() : nullptr;
    if (bNameSwitch) {
        const OdString current = host.getBEDITNAME();
        const bool bDiffers = current.compare(blockName) != 0;
        if (bFlag1) {
            MoveTop(pUndone, pEdits);
        } else {
            if (pUndone && !pUndone->IsEmpty())
                pUndone->Pop();
            MoveTop(pEdits, pUndone);
        }
        if (bDiffers) {
            if (pBlockEditor) {
                const CTqRefEditSettings* pTop = TopOf(pEdits);
                pBlockEditor->SwitchEditedBlock(pDocument,
                                                pTop ? pTop->GetBlockId() : OdDbObjectId());
            }
            host.setBEDITNAME(blockName);
            blockName = current;
        }
    } else {
        const OdDbObjectId blockId =
            LocateEditedBlock(TopOf(bFlag1 && !bFlag2 ? pUndone : pEdits), blockName);
        const bool bEnter = bFlag1 != bFlag2;
        if (bEnter) {
            if (bFlag1)
                MoveTop(pUndone, pEdits);
            host.setBEDITNAME(blockName);
            if (pBlockEditor)
                pBlockEditor->StartBlockEditing(pDocument, pDb->getModelSpaceId(), blockId, false);
            if (CTqBEditUIReactor::IsToolbarEnabled())
                CTqBEditUIReactor::showToolbars(true);
        } else {
            if (pBlockEditor)
                pBlockEditor->EndBlockEditing(pDocument, false);
            host.setBEDITNAME(OdString());
            if (!bFlag1)
                MoveTop(pEdits, pUndone);
            if (CTqBEditUIReactor::IsToolbarEnabled())
                CTqBEditUIReactor::showToolbars(false);
        }
        ShowBackground(pDocument, pDb, bEnter ? Background::kEditing : Background::kDrawing);
    }
    WriteBlockEditState(pDb, !bFlag1, bFlag2, bNameSwitch, blockName);
}
