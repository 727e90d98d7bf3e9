#include "TqLayoutControl.h"

#include <kit/OdAbstractViewPE.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbViewport.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>

#include <kernel/TqMessageBox.h>
#include <kernel/TqPlotSettingsManager.h>

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<bool> s_bPrintConfigurations{false};
std::atomic<CTqLayoutControl::SettingsCallback> s_settingsCallback{nullptr};

constexpr int kMaxNameLength = 255;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqLayoutControl", text);
}

// The characters a symbol name may not hold: they separate names in lists
// and stand for others in patterns.
bool isValidName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("<>/\\\":;?*|,=`");
    if (name.isEmpty() || name.size() > kMaxNameLength || name.trimmed() != name)
        return false;
    for (const QChar c : name)
        if (kForbidden.contains(c) || c.unicode() < 0x20)
            return false;
    return true;
}

bool refuse(const QString& text)
{
    CTqMessageBox::warning(QApplication::activeWindow(), tr("Rename Sheet"), text);
    return false;
}

// Why newName cannot be given to the layout layoutId; empty when it can.
QString refusal(OdDbDatabase* pDb, const OdDbObjectId& layoutId, const QString& oldName,
                const QString& newName)
{
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
    if (pLayout.isNull())
        return tr("There is no sheet named \"%1\".").arg(oldName);
    if (pLayout->modelType())
        return tr("The Model tab cannot be renamed.");
    if (newName.isEmpty())
        return tr("A sheet name cannot be empty.");
    if (!isValidName(newName))
        return tr("\"%1\" is not a valid sheet name. A sheet name has at most %2 characters, "
                  "does not begin or end with a blank and holds none of <>/\\\":;?*|,=`.")
            .arg(newName)
            .arg(kMaxNameLength);
    if (newName.compare(QStringLiteral("Model"), Qt::CaseInsensitive) == 0)
        return tr("The name \"Model\" is reserved for the Model tab.");
    const OdDbObjectId otherId = pDb->findLayoutNamed(OdString(newName));
    if (!otherId.isNull() && otherId != layoutId)
        return tr("A sheet named \"%1\" already exists.").arg(newName);
    return QString();
}


} // namespace

void CTqLayoutControl::SetFeaturePrintConfigurations(bool bEnabled, SettingsCallback callback)
{
    s_bPrintConfigurations = bEnabled;
    s_settingsCallback = callback;
}

bool CTqLayoutControl::IsFeaturePrintConfigurations()
{
    return s_bPrintConfigurations;
}

CTqLayoutControl::SettingsCallback CTqLayoutControl::GetSettingsCallback()
{
    return s_settingsCallback;
}

OdDbObjectId CTqLayoutControl::FixEmptyLayout(const OdString& layoutName, OdDbDatabase* pDb,
                                              bool bCreate)
{
    if (!pDb)
        return OdDbObjectId();
    const OdDbLayoutPtr pLayout =
        OdDbLayout::cast(pDb->findLayoutNamed(layoutName).openObject().get());
    if (pLayout.isNull() || pLayout->modelType())
        return OdDbObjectId();
    const OdDbBlockTableRecordPtr pSheet =
        OdDbBlockTableRecord::cast(pLayout->getBlockTableRecordId().openObject().get());
    if (pSheet.isNull())
        return OdDbObjectId();
    for (const OdDbObjectId& id : pSheet->entityIds()) {
        const OdDbViewportPtr pViewport = OdDbViewport::cast(id.openObject().get());
        if (pViewport.isNull() || pViewport->isErased())
            continue;
        if (!pViewport->isPaperViewport())
            return id;
    }
    if (!bCreate)
        return OdDbObjectId();

    const OdGePoint2d low = pDb->headerValue(L"PLIMMIN")->getPoint2d();
    const OdGePoint2d high = pDb->headerValue(L"PLIMMAX")->getPoint2d();
    const double marginX = (high.x - low.x) / 20.0;
    const double marginY = (high.y - low.y) / 20.0;
    OdDbViewportPtr pViewport = OdRxObjectImpl<OdDbViewport>::createObject();
    pViewport->setCenterPoint(OdGePoint3d((low.x + high.x) / 2.0, (low.y + high.y) / 2.0, 0.0));
    pViewport->setWidth(std::max(0.0, high.x - low.x - 2.0 * marginX));
    pViewport->setHeight(std::max(0.0, high.y - low.y - 2.0 * marginY));
    pViewport->setStatus(1);
    // Number 1 is the sheet's own view; a floating one comes after it.
    pViewport->setNumber(2);
    const OdDbObjectId id = pSheet->appendOdDbEntity(pViewport.get());
    const OdAbstractViewPEPtr pView = OdAbstractViewPE::cast(pViewport.get());
    OdGeExtents3d extents;
    if (!pView.isNull() && pView->viewExtents(pViewport.get(), extents))
        pView->zoomExtents(pViewport.get(), &extents, 1.02);
    return id;
}

bool CTqLayoutControl::DoActivate(OdDbUserIO* pUserIO, OdDbDatabase* pDb,
                                  const OdString& layoutName, bool bRegen)
{
    static_cast<void>(pUserIO);
    static_cast<void>(bRegen);
    if (!pDb)
        return false;
    const OdDbObjectId layoutId = pDb->findLayoutNamed(layoutName);
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
    if (pLayout.isNull())
        return false;
    pDb->setCurrentLayout(layoutId);
    // The stored value, not the database's setTILEMODE: a host's setter
    // switches layouts through here.
    const OdResBufPtr pTiled = OdResBuf::newRb(OdResBuf::kRtInt16);
    pTiled->setInt16(pLayout->modelType() ? 1 : 0);
    pDb->setHeaderValue(L"TILEMODE", pTiled.get());
    return true;
}

bool CTqLayoutControl::Rename(OdDbDatabase* pDb, const OdString& oldName, const OdString& newName)
{
    if (!pDb)
        return false;
    const OdDbObjectId layoutId = pDb->findLayoutNamed(oldName);
    const QString problem =
        refusal(pDb, layoutId, oldName.toQString(), newName.toQString());
    if (!problem.isEmpty())
        return refuse(problem);
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject(OdDb::kForWrite).get());
    const OdString currentName = pLayout->getLayoutName();
    if (currentName == newName)
        return true;
    const OdDbDictionaryPtr pLayouts = OdDbDictionary::cast(
        pDb->getLayoutDictionaryId(false).openObject(OdDb::kForWrite).get());
    if (pLayouts.isNull())
        return false;

    OdDbLayoutManager* pReactors =
        pDb->appServices() ? pDb->appServices()->layoutManager() : nullptr;
    if (pReactors)
        pReactors->fireLayoutToBeRenamed(currentName, newName, layoutId);
    // One undo step of its own: a rename from a dialog runs outside any
    // command's group.
    pDb->startUndoRecord();
    pLayouts->setName(pLayouts->nameAt(layoutId), newName);
    pLayout->setLayoutName(newName);
    pDb->startUndoRecord();
    if (pReactors)
        pReactors->fireLayoutRenamed(currentName, newName, layoutId);

    if (CTqPlotSettingsManager* pManager = CTqPlotSettingsManager::GetManager()) {
        if (!pManager->IsCarryOverActiveConfiguration())
            pManager->SetActivePrintConfiguration(layoutId, CTqString());
    }
    return true;
}
