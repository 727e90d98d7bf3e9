#include "TqUIControl.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>

namespace {

CTqDocumentManager* HubDocumentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

} // namespace

CTqUIControl::CTqUIControl(OdDbDatabase* pDatabase, bool bDisabledOnCommand)
    : m_pDatabase(pDatabase), m_bDisabledOnCommand(bDisabledOnCommand)
{
}

CTqUIControl::~CTqUIControl()
{
    StopListeningToDocuments();
}

void CTqUIControl::release()
{
    if (--m_nRefs == 0)
        delete this;
}

void CTqUIControl::ListenToDocuments()
{
    if (m_pListenedManager)
        return;
    CTqDocumentManager* pManager = HubDocumentManager();
    if (!pManager)
        return;
    pManager->AddReactor(this);
    m_pListenedManager = pManager;
}

void CTqUIControl::StopListeningToDocuments()
{
    if (!m_pListenedManager)
        return;
    if (HubDocumentManager() == m_pListenedManager)
        m_pListenedManager->RemoveReactor(this);
    m_pListenedManager = nullptr;
}
