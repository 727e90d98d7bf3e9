#include "support/TqVariableFixture.h"

#include "support/TqTestDrawingClasses.h"

#include <sysvars/TqVariableImpl.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>
#include <kit/OdRxInit.h>

void TqVariableFixture::SetUp()
{
    m_kit.Start(&m_kitServices, TqTestDrawingClasses());
    m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
    m_hub.m_pHostAppServices = m_pHost.get();
    SetTqSystemServices(&m_hub);
    if (m_bRegister)
        CTqVariableImpl::Initialize();
}

void TqVariableFixture::TearDown()
{
    SetTqSystemServices(nullptr);
    m_hub.m_pHostAppServices = nullptr;
    m_pHost.release();
    m_kit.Stop();
}

OdSmartPtr<CTqDatabaseImpl> TqVariableFixture::NewDatabase(OdDb::MeasurementValue measurement)
{
    OdSmartPtr<CTqDatabaseImpl> pDb(m_pHost->createDatabase(true, measurement));
    if (!pDb)
        throw OdError(eNotThatKindOfClass);
    return pDb;
}
