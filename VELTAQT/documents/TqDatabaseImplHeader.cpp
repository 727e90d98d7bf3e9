// CTqDatabaseImpl: the kit header values the drawing records for undo
// itself, the user strings and bind type by name, the editing times, the
// paper limits, TILEMODE and the guarded current layer.

#include "TqDatabaseImpl.h"

#include <commandsbase/TqLayoutControl.h>

#include <export/TqLayout.h>

#include <kernel/TqCommandToken.h>
#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqPaperProperties.h>
#include <kernel/TqResBufVariant.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDwgFiler.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbUserTimer.h>
#include <kit/OdEdCommand.h>
#include <kit/OdResBuf.h>

#include <QCoreApplication>

#include <algorithm>

namespace {

// Codes of the header values' undo records. The coordinate-system ones lie
// inside the range of the taken-over kit variables but belong to none.
constexpr unsigned short kUndoUCSORG = 4505;
constexpr unsigned short kUndoUCSXDIR = 4506;
constexpr unsigned short kUndoUCSYDIR = 4507;
constexpr unsigned short kUndoDWGCODEPAGE = 4647;
constexpr unsigned short kUndoTDUCREATE = 4648;
constexpr unsigned short kUndoTDUUPDATE = 4649;
constexpr unsigned short kUndoTDINDWG = 4650;
constexpr unsigned short kUndoTDUSRTIMER = 4651;
constexpr unsigned short kUndoPSTYLEMODE = 4652;
constexpr unsigned short kUndoPUCSORG = 4653;
constexpr unsigned short kUndoPUCSXDIR = 4654;
constexpr unsigned short kUndoPUCSYDIR = 4655;

// The record of a variable change, as the generic change writes it, so that
// one replay serves both: the database's class, the id, the value replaced.
template <typename T>
void DoUndoRecordValue(CTqDatabaseImpl& db, const T& value, unsigned short id)
{
    db.assertWriteEnabled(false, true);
    OdDbDwgFiler* pFiler = db.undoFiler();
    if (!pFiler)
        return;
    pFiler->wrClass(OdDbDatabase::desc());
    pFiler->wrInt16(static_cast<OdInt16>(id));
    CTqResBufVariant(value).Write(pFiler);
}

bool IsActiveDatabase(const OdDbDatabase* pDb)
{
    const CTqDocument* pDocument = ACTIVE_DOCUMENT();
    return pDocument && pDocument->baseDatabase() == pDb;
}

OdDbDate Now()
{
    return OdDbDate(OdTimeStamp::kInitUniversalTime);
}

OdString UserString(const OdDbDatabase* pDb, const OdChar* name)
{
    return pDb->getSysVar(name)->getString();
}

bool SetUserString(OdDbDatabase* pDb, const OdChar* name, const OdString& value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
    pValue->setString(value);
    pDb->setSysVar(name, pValue.get());
    return true;
}

// The first layer that is not frozen; when every layer is frozen, the
// first one, thawed. Null for an empty table.
OdDbLayerTableRecordPtr PickUsableLayer(const OdDbDatabase& db)
{
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(db.getLayerTableId().openObject().get());
    if (pTable.isNull())
        return OdDbLayerTableRecordPtr();
    for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step()) {
        const OdDbLayerTableRecordPtr pLayer =
            OdDbLayerTableRecord::cast(pIt->getRecord(OdDb::kForWrite).get());
        if (!pLayer.isNull() && !pLayer->isFrozen())
            return pLayer;
    }
    for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step()) {
        const OdDbLayerTableRecordPtr pLayer =
            OdDbLayerTableRecord::cast(pIt->getRecord(OdDb::kForWrite).get());
        if (!pLayer.isNull()) {
            pLayer->setIsFrozen(false);
            return pLayer;
        }
    }
    return OdDbLayerTableRecordPtr();
}

// The global name of the innermost command the document runs; empty when
// it runs none.
OdString RunningCommandName(CTqDocument* pDocument)
{
    // A document is its own command context.
    const auto* pContext = dynamic_cast<const CTqCommandContext*>(pDocument);
    const CTqCommandToken* pToken = pContext ? pContext->GetActiveCommandToken() : nullptr;
    const OdEdCommand* pCommand = pToken ? pToken->GetCommand() : nullptr;
    return pCommand ? pCommand->globalName() : OdString();
}

// The printable area of the paper-space layout's paper, lower corner
// (bLower) or upper; fallback when the layout cannot tell its paper.
OdGePoint2d PaperLimit(const OdDbDatabase& db, bool bLower, const OdGePoint2d& fallback)
{
    const OdDbBlockTableRecordPtr pBlock =
        OdDbBlockTableRecord::cast(db.getPaperSpaceId().openObject().get());
    if (pBlock.isNull())
        return fallback;
    CTqLayout layout(pBlock->getLayoutId());
    if (!layout.isValid())
        return fallback;
    OdArray<OdGePoint3d> printable;
    OdArray<OdGePoint3d> paper;
    GetPaperProperties(layout.getPlotSettings(), printable, paper);
    // An empty box has its upper corner below its lower one.
    OdGePoint2d lower(1e20, 1e20);
    OdGePoint2d upper(-1e20, -1e20);
    for (const OdGePoint3d& point : printable) {
        if (upper.x < lower.x || upper.y < lower.y) {
            lower = OdGePoint2d(point.x, point.y);
            upper = lower;
            continue;
        }
        lower = OdGePoint2d(std::min(lower.x, point.x), std::min(lower.y, point.y));
        upper = OdGePoint2d(std::max(upper.x, point.x), std::max(upper.y, point.y));
    }
    return bLower ? lower : upper;
}

} // namespace

bool CTqDatabaseImpl::setDWGCODEPAGE(OdCodePageId value)
{
    DoUndoRecordValue(*this, getDWGCODEPAGE(), kUndoDWGCODEPAGE);
    odDbSetDWGCODEPAGE(*this, value);
    return true;
}

bool CTqDatabaseImpl::setTDUCREATE(OdDbDate value)
{
    DoUndoRecordValue(*this, getTDUCREATE(), kUndoTDUCREATE);
    odDbSetTDUCREATE(*this, value);
    return true;
}

bool CTqDatabaseImpl::setTDUUPDATE(OdDbDate value)
{
    DoUndoRecordValue(*this, CTqDatabase::getTDUUPDATE(), kUndoTDUUPDATE);
    odDbSetTDUUPDATE(*this, value);
    return true;
}

bool CTqDatabaseImpl::setTDINDWG(OdDbDate value)
{
    // The old value holds the editing time not yet stored: once the new
    // total is stored, that time is spent and counting starts again.
    // No time is counted for a drawing that is not the active one: it
    // replaces its stored total.
    const OdDbDate now = Now();
    const OdDbDate old = IsActiveDatabase(this) ? TotalEditingTime(now) : CTqDatabase::getTDINDWG();
    DoUndoRecordValue(*this, old, kUndoTDINDWG);
    odDbSetTDINDWG(*this, value);
    m_editingCountedFrom = now;
    return true;
}

bool CTqDatabaseImpl::setTDUSRTIMER(OdDbDate value)
{
    DoUndoRecordValue(*this, CTqDatabase::getTDUSRTIMER(), kUndoTDUSRTIMER);
    odDbSetTDUSRTIMER(*this, value);
    m_timerStart = value;
    m_timerElapsed.setToZero();
    return true;
}

bool CTqDatabaseImpl::setPSTYLEMODE(bool value)
{
    DoUndoRecordValue(*this, getPSTYLEMODE(), kUndoPSTYLEMODE);
    odDbSetPSTYLEMODE(*this, value);
    return true;
}

bool CTqDatabaseImpl::setPUCSORG(OdGePoint3d value)
{
    DoUndoRecordValue(*this, getPUCSORG(), kUndoPUCSORG);
    odDbSetPUCSORG(*this, value);
    return true;
}

bool CTqDatabaseImpl::setPUCSXDIR(OdGeVector3d value)
{
    DoUndoRecordValue(*this, getPUCSXDIR(), kUndoPUCSXDIR);
    odDbSetPUCSXDIR(*this, value);
    return true;
}

bool CTqDatabaseImpl::setPUCSYDIR(OdGeVector3d value)
{
    DoUndoRecordValue(*this, getPUCSYDIR(), kUndoPUCSYDIR);
    odDbSetPUCSYDIR(*this, value);
    return true;
}

bool CTqDatabaseImpl::setUCSORG(OdGePoint3d value)
{
    DoUndoRecordValue(*this, getUCSORG(), kUndoUCSORG);
    odDbSetUCSORG(*this, value);
    return true;
}

bool CTqDatabaseImpl::setUCSXDIR(OdGeVector3d value)
{
    DoUndoRecordValue(*this, getUCSXDIR(), kUndoUCSXDIR);
    odDbSetUCSXDIR(*this, value);
    return true;
}

bool CTqDatabaseImpl::setUCSYDIR(OdGeVector3d value)
{
    DoUndoRecordValue(*this, getUCSYDIR(), kUndoUCSYDIR);
    odDbSetUCSYDIR(*this, value);
    return true;
}

OdString CTqDatabaseImpl::getUSERS1() const { return UserString(this, L"USERS1"); }
bool CTqDatabaseImpl::setUSERS1(const OdString& value) { return SetUserString(this, L"USERS1", value); }
OdString CTqDatabaseImpl::getUSERS2() const { return UserString(this, L"USERS2"); }
bool CTqDatabaseImpl::setUSERS2(const OdString& value) { return SetUserString(this, L"USERS2", value); }
OdString CTqDatabaseImpl::getUSERS3() const { return UserString(this, L"USERS3"); }
bool CTqDatabaseImpl::setUSERS3(const OdString& value) { return SetUserString(this, L"USERS3", value); }
OdString CTqDatabaseImpl::getUSERS4() const { return UserString(this, L"USERS4"); }
bool CTqDatabaseImpl::setUSERS4(const OdString& value) { return SetUserString(this, L"USERS4", value); }
OdString CTqDatabaseImpl::getUSERS5() const { return UserString(this, L"USERS5"); }
bool CTqDatabaseImpl::setUSERS5(const OdString& value) { return SetUserString(this, L"USERS5", value); }

short CTqDatabaseImpl::getBINDTYPE() const
{
    return getSysVar(L"BINDTYPE")->getInt16();
}

bool CTqDatabaseImpl::setBINDTYPE(short value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(value);
    setSysVar(L"BINDTYPE", pValue.get());
    return true;
}

OdDbDate CTqDatabaseImpl::TotalEditingTime(const OdDbDate& now) const
{
    const OdDbDate countedFrom =
        std::max({getTDUUPDATE(), m_timerStart, m_editingCountedFrom});
    return (now - countedFrom) + CTqDatabase::getTDINDWG();
}

OdDbDate CTqDatabaseImpl::getTDINDWG() const
{
    OdDbDate total;
    if (IsActiveDatabase(this))
        total = TotalEditingTime(Now());
    return total;
}

OdDbDate CTqDatabaseImpl::getTDUSRTIMER() const
{
    OdDbDate elapsed;
    if (IsActiveDatabase(this))
        elapsed = Now() - CTqDatabase::getTDUSRTIMER();
    return elapsed;
}

OdGePoint2d CTqDatabaseImpl::getPLIMMIN() const
{
    return PaperLimit(*this, true, CTqDatabase::getPLIMMIN());
}

OdGePoint2d CTqDatabaseImpl::getPLIMMAX() const
{
    return PaperLimit(*this, false, CTqDatabase::getPLIMMAX());
}

void CTqDatabaseImpl::setTILEMODE(bool bTiled)
{
    if (getTILEMODE() == bTiled)
        return;
    if (const CTqCustBlockUtils* pBlockEditor = CTqCustBlockUtils::Get()) {
        if (pBlockEditor->KeepsVariable(ACTIVE_DOCUMENT(), L"TILEMODE"))
            return;
    }
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(
        (bTiled ? getModelSpaceId() : getPaperSpaceId()).openObject().get());
    if (pBlock.isNull())
        return;
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(pBlock->getLayoutId().openObject().get());
    if (pLayout.isNull())
        return;
    // TILEMODE follows the layout made current.
    CTqLayoutControl::DoActivate(nullptr, this, pLayout->getLayoutName(), false);
}

void CTqDatabaseImpl::setCLAYER(OdDbHardPointerId layerId)
{
    const OdDbObjectId currentId = getCLAYER();
    OdDbObjectId targetId = layerId;
    OdDbLayerTableRecordPtr pLayer =
        OdDbLayerTableRecord::cast(layerId.openObject(OdDb::kForWrite).get());
    if (pLayer.isNull()) {
        // The kit judges an id that is no layer; only a drawing without a
        // current layer gets one picked for it.
        if (!currentId.isNull()) {
            CTqDatabase::setCLAYER(targetId);
            return;
        }
        pLayer = PickUsableLayer(*this);
        targetId = pLayer.isNull() ? OdDbObjectId() : pLayer->objectId();
        if (pLayer.isNull()) {
            CTqDatabase::setCLAYER(targetId);
            return;
        }
    }
    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    if (!pLayer->isFrozen() || !pDocument) {
        CTqDatabase::setCLAYER(targetId);
        return;
    }
    // Undoing an isolation makes its frozen layers current again.
    if (currentId.isNull() || RunningCommandName(pDocument) == OdString(L"_UNISOLATELAYER")) {
        pLayer->setIsFrozen(false);
        CTqDatabase::setCLAYER(targetId);
        return;
    }
    GetTqSystemServices()->WriteLine(CTqString(
        QCoreApplication::translate("CTqDatabase", "Cannot set CLAYER to that value.")));
}
