#include "TqGsModelDataCleanerOnTimer.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>

#include <renderbase/TqGsModelImpl.h>

#include <QTimer>

#include <algorithm>

namespace {

int s_intervalMs = CTqGsModelDataCleanerOnTimer::kDefaultIntervalMs;   // GUI thread only

} // namespace

void CTqGsModelDataCleanerOnTimer::SetIntervalMs(int intervalMs)
{
    s_intervalMs = intervalMs < 0 ? kDefaultIntervalMs : intervalMs;
}

void CTqGsModelDataCleanerOnTimer::AddToList(CTqDocument* pDocument)
{
    m_documents.push_back(pDocument);
    QTimer::singleShot(s_intervalMs, this, &CTqGsModelDataCleanerOnTimer::onTimer);
}

void CTqGsModelDataCleanerOnTimer::RemoveFromList(CTqDocument* pDocument)
{
    std::replace(m_documents.begin(), m_documents.end(), pDocument,
                 static_cast<CTqDocument*>(nullptr));
}

void CTqGsModelDataCleanerOnTimer::onTimer()
{
    if (m_documents.empty())
        return;
    CTqDocument* pDocument = m_documents.front();
    m_documents.erase(m_documents.begin());
    if (!pDocument)
        return;

    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    CTqDocument* pActive = pManager ? pManager->GetActiveDocument() : nullptr;
    if (!pActive || pDocument == pActive)
        return;
    // Built again from the drawing when the drawing is shown.
    OdDbDatabase* pDb = pDocument->baseDatabase();
    if (CTqGsModelImpl* pModel = CTqGsModelImpl::ModelOf(pDb))
        pModel->Clear(pDb);
}
