#include "TqDocumentManager.h"

#include "TqSystemServices.h"

CTqDocumentManager::~CTqDocumentManager() = default;

CTqDocument* ACTIVE_DOCUMENT()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pManager ? pManager->GetActiveDocument() : nullptr;
}
