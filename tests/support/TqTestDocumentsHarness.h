#pragma once

#include "support/TqFakeSystemServices.h"
#include "support/TqTestDocuments.h"
#include "support/TqTestKitSession.h"

#include <documents/TqDatabaseImpl.h>
#include <commands/TqLISPModule.h>
#include <documents/TqDocumentManagerImpl.h>
#include <services/CODASystemServices.h>
#include <services/TqDbExtensionImpl.h>
#include <services/TqHostAppServicesImpl.h>

#include <kernel/TqDatabase.h>

#include <kit/OdRxObjectImpl.h>

#include <memory>

// The kit started with the program's host services, every variable
// registered, the document classes and a document manager on the fake
// services hub: what documents need to be made, attached and closed. Start
// and Stop bracket a test (or a benchmark).
class CTqTestDocumentsHarness
{
public:
    void Start();
    void Stop();

    CTqDatabasePtr NewDatabase();
    // A listed document with a new drawing; activated when asked.
    CTqDocumentImpl* Open(bool bActivate = true);

protected:
    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    CTqFakeSystemServices m_hub;
    OdSmartPtr<CTqHostAppServicesImpl> m_pHost;
    CTqDbExtensionImpl m_dbExtension;   // installed from Start to Stop, as at kit start
    // Made after the kit starts and gone before it stops: its documents
    // hold drawings.
    std::unique_ptr<CTqDocumentManagerImpl> m_pManager;
    // The LISP engine library of the build (loaded once for the whole run),
    // when it was built: documents get an engine as in the program. A test
    // that put its own module in m_hub before Start keeps it.
    CTqLISPModule* m_pLISPModule = nullptr;
};
