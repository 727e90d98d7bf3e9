#include "support/TqTestDocumentsHarness.h"

#include "support/TqTestDrawingClasses.h"

#include <app/TqApplication.h>

#include <sysvars/TqVariableImpl.h>

#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqDocument.h>
#include <kernel/TqFileBuf.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>
#include <kit/OdRxInit.h>

#include <QCoreApplication>
#include <QEvent>

#include <utility>

void CTqTestDocumentsHarness::Start()
{
    std::vector<TqTestKitSession::KitClass> classes = TqTestDrawingClasses();
    classes.push_back({&CTqDocument::rxInit, &CTqDocument::rxUninit});
    classes.push_back({&CTqDocumentImpl::rxInit, &CTqDocumentImpl::rxUninit});
    // Files are opened through the kernel's file buffer, as in the program.
    classes.push_back({&CTqFileBuf::rxInit, &CTqFileBuf::rxUninit});
    m_kit.Start(&m_kitServices, std::move(classes));
    SetTqDbExtension(&m_dbExtension);
    m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
    m_hub.m_pHostAppServices = m_pHost.get();
    SetTqSystemServices(&m_hub);
    CTqVariableImpl::Initialize();
    m_pHost->setFILETABSTATE(0);
    if (!m_hub.m_pLISPModule) {
        // Never unloaded before the run ends: a document a test still holds
        // after Stop keeps its engine's code.
        static CTqLISPModule s_module(QStringLiteral(TQ_TEST_BIN_DIR));
        static const bool s_bLoaded = s_module.Load();
        if (s_bLoaded) {
            m_pLISPModule = &s_module;
            m_hub.m_pLISPModule = m_pLISPModule;
        }
    }
    m_pManager = std::make_unique<CTqDocumentManagerImpl>();
    m_hub.m_pDocumentManager = m_pManager.get();
    // The program makes its event filter at kit start-up; the input waits
    // of the documents register with it.
    CTqApplication::GetTqEventFilter();
}

void CTqTestDocumentsHarness::Stop()
{
    m_hub.m_pDocumentManager = nullptr;
    m_pManager.reset();
    // The windows of the documents closed meanwhile.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_pLISPModule && m_hub.m_pLISPModule == m_pLISPModule)
        m_hub.m_pLISPModule = nullptr;
    m_pLISPModule = nullptr;
    SetTqSystemServices(nullptr);
    m_hub.m_pHostAppServices = nullptr;
    m_pHost.release();
    SetTqDbExtension(nullptr);
    m_kit.Stop();
}

CTqDatabasePtr CTqTestDocumentsHarness::NewDatabase()
{
    CTqDatabasePtr pDb(m_pHost->createDatabase(true, OdDb::kEnglish));
    if (!pDb)
        throw OdError(eNotThatKindOfClass);
    return pDb;
}

CTqDocumentImpl* CTqTestDocumentsHarness::Open(bool bActivate)
{
    return TqMakeTestDocument(*m_pManager, NewDatabase(), bActivate);
}
