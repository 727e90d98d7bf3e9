#include "TqDatabase.h"

#include "TqHostAppServices.h"
#include "TqSystemServices.h"

#include <kit/OdDbLayout.h>
#include <kit/OdError.h>
#include <kit/OdRxClassMacros.h>
#include <kit/TqDbExtension.h>

ODRX_NO_CONS_DEFINE_MEMBERS(CTqDatabase, OdDbDatabase)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqDocumentIterator, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqDocumentManagerReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqLayoutManagerReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqCommandContext, OdEdCommandContext)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqUndoController, OdDbUndoController)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqBagFiler, OdRxObject)
ODRX_DEFINE_MEMBERS(CTqBagFilerImpl, CTqBagFiler)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqSubentPath, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqSubentRxPath, CTqSubentPath)

OdSmartPtr<CTqBagFilerImpl> CTqBagFilerImpl::Create(OdDbDatabase* pDatabase,
                                                    OdDb::DwgVersion version, OdResBuf* pList,
                                                    bool bIncludeDefaults)
{
    const OdSmartPtr<CTqBagFilerImpl> pFiler = createObject();
    pFiler->init(pDatabase, version, pList);
    pFiler->setIncludesDefaultValues(bIncludeDefaults);
    return pFiler;
}

void CTqBagFilerImpl::init(OdDbDatabase* pDatabase, OdDb::DwgVersion version, OdResBuf* pList)
{
    m_pDatabase = pDatabase;
    m_version = version;
    m_pList = pList;
}

void CTqDocumentManagerReactor::DocumentCreateStarted(CTqDocument*) {}
void CTqDocumentManagerReactor::DocumentCreated(CTqDocument*) {}
void CTqDocumentManagerReactor::DocumentToBeDestroyed(CTqDocument*) {}
void CTqDocumentManagerReactor::DocumentDestroyed(CTqDocument*, const CTqString&) {}
void CTqDocumentManagerReactor::DatabaseAttached(CTqDocument*) {}
void CTqDocumentManagerReactor::DatabaseDetached(CTqDocument*) {}
void CTqDocumentManagerReactor::DocumentToBeActivated(CTqDocument*) {}
void CTqDocumentManagerReactor::DocumentToBeDeactivated(CTqDocument*) {}
void CTqDocumentManagerReactor::DocumentActivated(CTqDocument*) {}
void CTqDocumentManagerReactor::DocumentCreateCanceled(CTqDocument*) {}
void CTqDocumentManagerReactor::DocumentBecameCurrent(CTqDocument*) {}
void CTqDocumentManagerReactor::DocumentActivationModified(bool) {}
void CTqDocumentManagerReactor::DocumentPreOpen(CTqDocument*, const CTqString&, int, int) {}

CTqDatabasePtr CTqDatabase::LoadFile(const OdString& path, OdCodePageId* pCodePage,
                                     const OdString& password)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    if (!pHost)
        return CTqDatabasePtr();
    try {
        const OdDbDatabasePtr pDb =
            pHost->readFile(path, pCodePage != nullptr, false, Oda::kShareDenyNo, password);
        return CTqDatabase::cast(pDb.get());
    } catch (const OdError&) {
        // The host's reader reports what went wrong; a reader that only
        // throws has said it in its error, and no drawing came.
        return CTqDatabasePtr();
    }
}

OdDbObjectId CTqDatabase::GetActiveViewportId(const OdDbObjectId& layoutId) const
{
    const OdDbObjectId layout = layoutId.isNull() ? currentLayoutId() : layoutId;
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layout.openObject().get());
    if (pLayout.isNull() || pLayout->getBlockTableRecordId() != getModelSpaceId())
        return OdDbObjectId();
    return getActiveViewportId();
}

OdDbObjectId CTqDatabase::GetActiveBlockId() const
{
    return getActiveLayoutBTRId();
}

void CTqLayoutManagerReactor::layoutToBeActivated(const OdString&, const OdDbObjectId&) {}

OdGsView* CTqDatabase::GetGsView(const OdDbObjectId&) const
{
    return nullptr;
}

const std::set<OdDbObjectId>& CTqDatabase::GetBlockedPurge() const
{
    static const std::set<OdDbObjectId> s_none;
    return s_none;
}

void CTqUndoController::EnablePermanentUndo(bool bEnable)
{
    if (CTqDbExtension* pHook = GetTqDbExtension())
        pHook->EnablePermanentUndo(bEnable);
}

bool CTqUndoController::IsPermanentUndoEnabled() const
{
    const CTqDbExtension* pHook = GetTqDbExtension();
    return pHook && pHook->IsPermanentUndoEnabled();
}
