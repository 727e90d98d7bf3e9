#include "TqDocumentManagerFixture.h"

#include <sysvars/TqVariableImpl.h>

#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqDocument.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxInit.h>

#include <QCoreApplication>
#include <QEvent>

void CTqRecordingDocumentReactor::Record(const char* notification, CTqDocument* pDocument)
{
    const QString name = QString::fromLatin1(notification);
    m_pLog->append(m_tag + name + ":" + TqDocumentManagerFixture::Tag(pDocument));
    if (m_onNotification)
        m_onNotification(name, pDocument);
}

#define TQ_RECORD(Notification)                                                  \
    void CTqRecordingDocumentReactor::Notification(CTqDocument* pDocument)       \
    {                                                                            \
        Record(#Notification, pDocument);                                        \
    }
TQ_RECORD(DocumentCreateStarted)
TQ_RECORD(DocumentCreated)
TQ_RECORD(DocumentToBeDestroyed)
TQ_RECORD(DatabaseAttached)
TQ_RECORD(DatabaseDetached)
TQ_RECORD(DocumentToBeActivated)
TQ_RECORD(DocumentToBeDeactivated)
TQ_RECORD(DocumentActivated)
TQ_RECORD(DocumentCreateCanceled)
TQ_RECORD(DocumentBecameCurrent)
#undef TQ_RECORD

void CTqRecordingDocumentReactor::DocumentDestroyed(CTqDocument* pDocument,
                                                    const CTqString& /*fileName*/)
{
    Record("DocumentDestroyed", pDocument);
}

void CTqCloseVetoReactor::beginClose(OdDbDatabase* /*pDb*/)
{
    ++m_nBeginClose;
    if (m_bVeto)
        veto();
}

void CTqCloseVetoReactor::closeAborted(OdDbDatabase* /*pDb*/)
{
    ++m_nCloseAborted;
}

void TqDocumentManagerFixture::SetUp()
{
    odInitialize(&m_kitServices);
    CTqDatabase::rxInit();
    CTqDatabaseImpl::rxInit();
    CTqDatabaseReactor::rxInit();
    CTqDocument::rxInit();
    CTqDocumentImpl::rxInit();
    m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
    m_hub.m_pHostAppServices = m_pHost.get();
    SetTqSystemServices(&m_hub);
    CTqVariableImpl::Initialize();
    m_pHost->setFILETABSTATE(0);
    m_pManager = std::make_unique<CTqDocumentManagerImpl>();
    m_hub.m_pDocumentManager = m_pManager.get();
}

void TqDocumentManagerFixture::TearDown()
{
    m_hub.m_pDocumentManager = nullptr;
    m_pManager.reset();
    // The windows of the documents closed by the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetTqSystemServices(nullptr);
    m_hub.m_pHostAppServices = nullptr;
    m_pHost.release();
    CTqDocumentImpl::rxUninit();
    CTqDocument::rxUninit();
    CTqDatabaseReactor::rxUninit();
    CTqDatabaseImpl::rxUninit();
    CTqDatabase::rxUninit();
    odUninitialize();
}

CTqDatabasePtr TqDocumentManagerFixture::NewDatabase()
{
    CTqDatabasePtr pDb(m_pHost->createDatabase(true, OdDb::kEnglish));
    if (!pDb)
        throw OdError(eNotThatKindOfClass);
    return pDb;
}

CTqDocumentImpl* TqDocumentManagerFixture::Open(bool bActivate)
{
    return TqMakeTestDocument(*m_pManager, NewDatabase(), bActivate);
}

QString TqDocumentManagerFixture::Tag(const CTqDocument* pDocument)
{
    return pDocument ? QString::number(pDocument->GetTqNumber()) : QStringLiteral("none");
}
