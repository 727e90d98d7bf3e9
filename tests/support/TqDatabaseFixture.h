#pragma once

#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqTestKitSession.h"

#include <documents/TqDatabaseImpl.h>
#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>

#include <kit/OdDbObject.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QStringList>

// The kit started as during a run, with the program's database class, the
// host services on a fake hub (which records command-line output), every
// variable registered and the kit clock fixed: a test moves it with
// AdvanceClock. Databases come from the host services, as the kit makes them.
class TqDatabaseFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    OdSmartPtr<CTqDatabaseImpl> NewDatabase();
    // A plain object added to pDb, owned by ownerId.
    OdDbObjectPtr AddObject(OdDbDatabase* pDb, const OdDbObjectId& ownerId = OdDbObjectId());

    void AdvanceClock(OdInt64 msecs) { m_clockMsecs += msecs; }
    // The command-line texts written since the last call.
    QStringList TakeOutput();

    // Makes pDb the drawing of the active document (null: no active
    // document).
    void SetActiveDatabase(OdDbDatabase* pDb);

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    CTqFakeSystemServices m_hub;
    OdSmartPtr<CTqHostAppServicesImpl> m_pHost;
    OdStaticRxObject<CTqFakeDocument> m_document;
    CTqFakeDocumentManager m_documents;
    OdInt64 m_clockMsecs = 1700000000000;    // 2023-11-14, universal time
};
