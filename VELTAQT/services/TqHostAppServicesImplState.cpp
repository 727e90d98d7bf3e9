// The host variable store's state variables: the application-wide values
// that the open documents, the active drawing, its display device and its
// editing histories answer, asked again on every read.
#include "TqHostAppServicesImplState.h"

#include "documents/TqRefEditHistory.h"

#include <kernel/TqActionRecorder.h>
#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseHistory.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>

#include <renderbase/TqDisplayDeviceImpl.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdGsView.h>

namespace {

CTqDocumentManager* documentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

// The drawing of the active document; null without one.
CTqDatabase* activeDrawing()
{
    const CTqDocument* pDocument = ACTIVE_DOCUMENT();
    return pDocument ? CTqDatabase::cast(pDocument->baseDatabase()).get() : nullptr;
}

// The active drawing's editing history of that name; null without an
// active drawing, its histories or that history.
CTqRefEditHistory* editHistory(const wchar_t* name)
{
    CTqDatabase* pDb = activeDrawing();
    CTqDatabaseHistory* pHistories = pDb ? pDb->GetDatabaseHistory() : nullptr;
    return pHistories ? dynamic_cast<CTqRefEditHistory*>(pHistories->Get(CTqString(name)))
                      : nullptr;
}

CTqRefEditHistory* refEditHistory()
{
    return editHistory(L"REFEDIT");
}

// The block editor keeps a history of its own when it is there; without it
// a block is edited in place as a reference is, in the same history.
CTqRefEditHistory* blockEditHistory()
{
    return editHistory(CTqCustBlockUtils::Get() ? L"BEDIT" : L"REFEDIT");
}

} // namespace

namespace NTqHostState {

// Without an active drawing the value is the application's own, changed
// through the generic steps.
template <>
short HostValue<4193, short>(const CTqSysVariable<4193, short>& variable)
{
    const CTqDatabase* pDb = activeDrawing();
    return pDb ? pDb->dimfit() : variable.m_value;
}

template <>
bool HostSet<4193, short>(CTqSysVariable<4193, short>& variable, short value, const OdChar* name,
                          bool bValid)
{
    CTqDatabase* pDb = activeDrawing();
    if (!pDb)
        return CTqVariableFramework::set_impl(variable, value, name, bValid, nullptr);
    pDb->setDimfit(value);
    return true;
}

template <>
short HostValue<4410, short>(const CTqSysVariable<4410, short>&)
{
    CTqDocumentManager* pManager = documentManager();
    const CTqDocument* pActive =
        pManager && pManager->GetDocumentCount() > 0 ? pManager->GetActiveDocument() : nullptr;
    return pActive ? pActive->GetTqNumber() : short(-1);
}

// Activating is announced even when the document is active already: the
// caller asked for it, and a listener may act on the request itself.
template <>
bool HostSet<4410, short>(CTqSysVariable<4410, short>& variable, short value, const OdChar* name,
                          bool)
{
    CTqDocumentManager* pManager = documentManager();
    if (!pManager || pManager->GetDocumentCount() == 0)
        return false;
    CTqDocument* pDocument = pManager->GetDocumentByTqNumber(static_cast<unsigned short>(value));
    if (!pDocument)
        return false;
    const OdString variableName(name);
    const OdEditorImplPtr pEditor = odedEditor();
    if (pEditor)
        pEditor->fire_sysVarWillChange(pDocument->baseDatabase(), variableName);
    pManager->SetActiveDocument(pDocument);
    variable.m_value = value;
    if (pEditor)
        pEditor->fire_sysVarChanged(pDocument->baseDatabase(), variableName);
    return true;
}

// The line echoes what was written; the drawing did not change. Recorded
// for undo, the prompt that follows U would open an undo step of its own:
// REDO would find nothing left to redo, and the next U would take back that
// prompt instead of the command before.
template <>
bool HostSet<4420, OdString>(CTqSysVariable<4420, OdString>& variable, OdString value,
                             const OdChar* name, bool)
{
    if (CTqVariableFramework::IsEqual(variable.m_value, value))
        return true;
    OdDbDatabase* pDb = activeDrawing();
    const OdString variableName(name);
    const OdEditorImplPtr pEditor = odedEditor();
    if (pEditor)
        pEditor->fire_sysVarWillChange(pDb, variableName);
    variable.m_value = std::move(value);
    if (pEditor)
        pEditor->fire_sysVarChanged(pDb, variableName);
    return true;
}

template <>
OdString HostValue<4430, OdString>(const CTqSysVariable<4430, OdString>&)
{
    const CTqRefEditHistory* pHistory = refEditHistory();
    return pHistory ? pHistory->GetREFEDITNAME() : OdString();
}

// Every write is announced, the same name too: starting or ending a
// reference edit matters to the listeners whatever the name was.
template <>
bool HostSet<4430, OdString>(CTqSysVariable<4430, OdString>&, OdString value, const OdChar* name,
                             bool)
{
    CTqRefEditHistory* pHistory = refEditHistory();
    if (!pHistory)
        return false;
    OdDbDatabase* pDb = activeDrawing();
    const OdString variableName(name);
    const OdEditorImplPtr pEditor = odedEditor();
    if (pEditor)
        pEditor->fire_sysVarWillChange(pDb, variableName);
    pHistory->SetREFEDITNAME(std::move(value));
    if (pEditor)
        pEditor->fire_sysVarChanged(pDb, variableName);
    return true;
}

template <>
OdString HostValue<4431, OdString>(const CTqSysVariable<4431, OdString>&)
{
    const CTqRefEditHistory* pHistory = blockEditHistory();
    return pHistory ? pHistory->GetBEDITNAME() : OdString();
}

// The block editor sets the name as it opens and closes; it tells its own
// listeners, so the variable announces nothing.
template <>
bool HostSet<4431, OdString>(CTqSysVariable<4431, OdString>&, OdString value, const OdChar*,
                             bool)
{
    CTqRefEditHistory* pHistory = blockEditHistory();
    if (!pHistory)
        return false;
    pHistory->SetBEDITNAME(std::move(value));
    return true;
}

// Without a view of the active viewport the value is the stored one.
template <>
OdGePoint2d HostValue<4435, OdGePoint2d>(const CTqSysVariable<4435, OdGePoint2d>& variable)
{
    const CTqDatabase* pDb = activeDrawing();
    const OdGsView* pView = pDb ? pDb->GetGsView(pDb->GetActiveViewportId()) : nullptr;
    if (!pView)
        return variable.m_value;
    return OdGePoint2d(pView->deviceWidth(), pView->deviceHeight());
}

template <>
short HostValue<4441, short>(const CTqSysVariable<4441, short>&)
{
    const CTqDocument* pDocument = ACTIVE_DOCUMENT();
    const CTqDisplayDeviceImpl* pDevice = pDocument ? pDocument->GetTqDisplayDevice() : nullptr;
    return pDevice && pDevice->GetMaximizedView() ? 1 : 0;
}

template <>
short HostValue<4460, short>(const CTqSysVariable<4460, short>&)
{
    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    const CTqActionRecorder* pRecorder = pDocument ? pDocument->GetActionRecorder() : nullptr;
    if (!pRecorder)
        return 0;
    if (pRecorder->IsRecording())
        return 1;
    return pRecorder->IsPlaying() ? 2 : 0;
}

} // namespace NTqHostState
