#include "support/TqDatabaseFixture.h"

#include "support/TqTestDrawingClasses.h"

#include <sysvars/TqVariableImpl.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>
#include <kit/OdRxInit.h>
#include <kit/OdTimeStamp.h>

void TqDatabaseFixture::SetUp()
{
    odSetClock([this] { return m_clockMsecs; });
    m_kit.Start(&m_kitServices, TqTestDrawingClasses());
    m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
    m_hub.m_pHostAppServices = m_pHost.get();
    m_hub.m_pDocumentManager = &m_documents;
    SetTqSystemServices(&m_hub);
    CTqVariableImpl::Initialize();
}

void TqDatabaseFixture::TearDown()
{
    SetTqSystemServices(nullptr);
    m_hub.m_pHostAppServices = nullptr;
    m_hub.m_pDocumentManager = nullptr;
    m_pHost.release();
    m_kit.Stop();
    odResetClock();
}

OdSmartPtr<CTqDatabaseImpl> TqDatabaseFixture::NewDatabase()
{
    OdSmartPtr<CTqDatabaseImpl> pDb(m_pHost->createDatabase(true, OdDb::kEnglish));
    if (!pDb)
        throw OdError(eNotThatKindOfClass);
    return pDb;
}

OdDbObjectPtr TqDatabaseFixture::AddObject(OdDbDatabase* pDb, const OdDbObjectId& ownerId)
{
    OdDbObjectPtr pObject = OdRxObjectImpl<OdDbObject>::createObject();
    pDb->addOdDbObject(pObject.get(), ownerId);
    return pObject;
}

QStringList TqDatabaseFixture::TakeOutput()
{
    return m_hub.TakeTexts();
}

void TqDatabaseFixture::SetActiveDatabase(OdDbDatabase* pDb)
{
    m_document.m_pDatabase = pDb;
    m_documents.m_pActiveDocument = pDb ? &m_document : nullptr;
}
