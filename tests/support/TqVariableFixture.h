#pragma once

#include "support/TqFakeSystemServices.h"
#include "support/TqTestKitSession.h"

#include <documents/TqDatabaseImpl.h>
#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>

#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

// The kit started as during a run: the program's kit system services, the
// host services registered with a hub, every variable registered and the
// program's database class in place. Databases come from the host services,
// as the kit makes them.
class TqVariableFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new drawing with default contents for the unit system.
    OdSmartPtr<CTqDatabaseImpl> NewDatabase(OdDb::MeasurementValue measurement = OdDb::kEnglish);

    // Whether SetUp registers the variables; a test of registration itself
    // turns it off and registers after looking at the kit's own entries.
    bool m_bRegister = true;

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    CTqFakeSystemServices m_hub;
    OdSmartPtr<CTqHostAppServicesImpl> m_pHost;
};
