#include "support/TqDocumentManagerFixture.h"

#include <kit/OdEditorImpl.h>

void CTqTestDocumentReactor::Record(const char* notification, CTqDocument* pDocument)
{
    const QString name = QString::fromLatin1(notification);
    m_pLog->append(m_tag + name + ":" + TqDocumentManagerFixture::Tag(pDocument));
    if (m_onNotification)
        m_onNotification(name, pDocument);
}

#define TQ_RECORD(Notification)                                                  \
    void CTqTestDocumentReactor::Notification(CTqDocument* pDocument)       \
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

void CTqTestDocumentReactor::DocumentPreOpen(CTqDocument* pDocument, const CTqString&, int,
                                                  int)
{
    Record("DocumentPreOpen", pDocument);
}

void CTqTestDocumentReactor::DocumentDestroyed(CTqDocument* pDocument,
                                                    const CTqString& /*fileName*/)
{
    Record("DocumentDestroyed", pDocument);
}

void CTqTestCloseVetoReactor::beginClose(OdDbDatabase* /*pDb*/)
{
    ++m_nBeginClose;
    if (m_bVeto)
        veto();
}

void CTqTestCloseVetoReactor::closeAborted(OdDbDatabase* /*pDb*/)
{
    ++m_nCloseAborted;
}

void TqDocumentManagerFixture::SetUp()
{
    Start();
}

void TqDocumentManagerFixture::TearDown()
{
    Stop();
}

QString TqDocumentManagerFixture::Tag(const CTqDocument* pDocument)
{
    return pDocument ? QString::number(pDocument->GetTqNumber()) : QStringLiteral("none");
}
