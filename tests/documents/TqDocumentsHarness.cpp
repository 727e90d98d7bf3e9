#include "TqDocumentsHarness.h"

#include <sysvars/TqVariableImpl.h>

#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqDocument.h>
#include <kernel/TqFileBuf.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>
#include <kit/OdRxInit.h>

#include <QCoreApplication>
#include <QEvent>

void CTqDocumentsHarness::Start()
{
    odInitialize(&m_kitServices);
    SetTqDbExtension(&m_dbExtension);
    CTqDatabase::rxInit();
    CTqDatabaseImpl::rxInit();
    CTqDatabaseReactor::rxInit();
    CTqDocument::rxInit();
    CTqDocumentImpl::rxInit();
    // Files are opened through the kernel's file buffer, as in the program.
    CTqFileBuf::rxInit();
    m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
    m_hub.m_pHostAppServices = m_pHost.get();
    SetTqSystemServices(&m_hub);
    CTqVariableImpl::Initialize();
    m_pHost->setFILETABSTATE(0);
    m_pManager = std::make_unique<CTqDocumentManagerImpl>();
    m_hub.m_pDocumentManager = m_pManager.get();
}

void CTqDocumentsHarness::Stop()
{
    m_hub.m_pDocumentManager = nullptr;
    m_pManager.reset();
    // The windows of the documents closed meanwhile.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetTqSystemServices(nullptr);
    m_hub.m_pHostAppServices = nullptr;
    m_pHost.release();
    CTqFileBuf::rxUninit();
    CTqDocumentImpl::rxUninit();
    CTqDocument::rxUninit();
    CTqDatabaseReactor::rxUninit();
    CTqDatabaseImpl::rxUninit();
    CTqDatabase::rxUninit();
    SetTqDbExtension(nullptr);
    odUninitialize();
}

CTqDatabasePtr CTqDocumentsHarness::NewDatabase()
{
    CTqDatabasePtr pDb(m_pHost->createDatabase(true, OdDb::kEnglish));
    if (!pDb)
        throw OdError(eNotThatKindOfClass);
    return pDb;
}

CTqDocumentImpl* CTqDocumentsHarness::Open(bool bActivate)
{
    return TqMakeTestDocument(*m_pManager, NewDatabase(), bActivate);
}
