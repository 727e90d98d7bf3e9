#include "TqCIPUIRecorder.h"

#include <kernel/TqCIP.h>
#include <kernel/TqCIPRecord.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>
#include <kernel/TqUIDockableWindow.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUIToolbarItemCollection.h>
#include <kernel/TqUIWorkspace.h>

namespace {

CTqDocumentManager* DocumentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

// One entry, submitted on its own.
void Submit(CTqCIPRecord& record, const wchar_t* category, const CTqString& value)
{
    record.SetValue(CTqString(category), CTqString(L"Name"), 1, value);
    record.Submit();
}

} // namespace

CTqCIPUIRecorder::~CTqCIPUIRecorder()
{
    if (m_bRecording)
        StopRecording();
}

void CTqCIPUIRecorder::StartRecording()
{
    if (CTqDocumentManager* pManager = DocumentManager())
        pManager->AddReactor(this);
    m_bRecording = true;
}

void CTqCIPUIRecorder::StopRecording()
{
    if (CTqDocumentManager* pManager = DocumentManager())
        pManager->RemoveReactor(this);
    m_bRecording = false;
}

void CTqCIPUIRecorder::DocumentCreated(CTqDocument* pDocument)
{
    if (!pDocument || !m_bRecording || m_bDone)
        return;
    CTqCIP* pCollector = GetTqCIP();
    CTqCIPRecord* pRecord = pCollector ? pCollector->GetCurrentRecord() : nullptr;
    if (!pRecord)
        return;
    CTqUI* pUI = GetTqUI();
    if (const CTqUIWorkspace* pWorkspace = pUI ? pUI->GetCurrentWorkspace() : nullptr) {
        Submit(*pRecord, L"Workspace", pWorkspace->GetName());
        if (const CTqUIToolbarItemCollection* pToolbars = pWorkspace->GetToolbars()) {
            for (int i = 0; i < pToolbars->GetCount(); ++i) {
                if (const CTqUIToolbarItem* pToolbar = pToolbars->GetItem(i))
                    Submit(*pRecord, L"Toolbar", pToolbar->GetUID());
            }
        }
        for (int i = 0; i < pWorkspace->GetDockableWindowCount(); ++i) {
            const CTqUIDockableWindow* pWindow = pWorkspace->GetDockableWindow(i);
            if (pWindow && pWindow->GetShow())
                Submit(*pRecord, L"DockWidget", pWindow->GetObjectName());
        }
    }
    // Only the first drawing describes the start-up state.
    m_bDone = true;
}
