#include "support/TqVariableFixture.h"

#include "support/TqPrinters.h"
#include "support/TqProgramEditorReactor.h"

#include <sysvars/TqVariableImpl.h>

#include <kernel/TqDatabaseReactor.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEditorReactor.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdSysVarInfo.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using DrawingDefaults = TqVariableFixture;

// Four values follow the unit system; the rest are the same for both.
TEST_F(DrawingDefaults, NewDrawingsStartFromTheirUnitSystemsValues)
{
    struct Row
    {
        OdDb::MeasurementValue measurement;
        double nudgeOffset;
        double centerLineExtension;
        double railFirstOffset;
        double railOffset;
    };
    const Row rows[] = {
        {OdDb::kMetric, 2.5, 2.5, 10.0, 6.0},
        {OdDb::kEnglish, 0.1, 0.25, 0.4, 0.25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.measurement);
        const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase(row.measurement);
        EXPECT_EQ(pDb->getNUDGEOFFSET(), row.nudgeOffset);
        EXPECT_EQ(pDb->getCLEXTENSION(), row.centerLineExtension);
        EXPECT_EQ(pDb->getDIMRAILFIRSTOFFSET(), row.railFirstOffset);
        EXPECT_EQ(pDb->getDIMRAILOFFSET(), row.railOffset);

        EXPECT_EQ(pDb->getDIMRAILANGLE(), M_PI / 12.0);
        EXPECT_EQ(pDb->getHPNAME(), OdString(L"ANSI31"));
        // LOGFILENAME reads the profile's log folder; without one, nothing.
        EXPECT_EQ(pDb->getLOGFILENAME(), OdString());
        EXPECT_EQ(pDb->getUNDOCTL(), 53);
        EXPECT_EQ(pDb->getHPDRAWORDER(), 3);
        EXPECT_EQ(pDb->getDONUTID(), 0.5);
        EXPECT_EQ(pDb->getWRITESTAT(), 1);
        EXPECT_EQ(pDb->getCIRCLERAD(), 0.0);
    }
}

// Counts every notification a change of a per-drawing variable could send.
class CountingReactor : public CTqDatabaseReactor
{
public:
    void headerSysVarWillChange(const OdDbDatabase*, const OdString&) override { ++m_nCalls; }
    void headerSysVarChanged(const OdDbDatabase*, const OdString&) override { ++m_nCalls; }
    void headerSysVar_CIRCLERAD_Changed(const OdDbDatabase*) override { ++m_nCalls; }
    void headerSysVar_NUDGEOFFSET_Changed(const OdDbDatabase*) override { ++m_nCalls; }

    int m_nCalls = 0;
};

TEST_F(DrawingDefaults, AnotherUnitSystemAssignsNothingAndNothingIsAnnounced)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase(OdDb::kMetric);
    OdStaticRxObject<CountingReactor> reactor;
    pDb->addReactor(&reactor);
    ASSERT_EQ(pDb->TqReactors().size(), 1u);
    pDb->setCIRCLERAD(5.0);
    reactor.m_nCalls = 0;

    // Back to the defaults, silently: no notification, however many values
    // change.
    CTqVariableImpl::SetVariablesDefault(pDb.get());
    EXPECT_EQ(pDb->getCIRCLERAD(), 0.0);
    EXPECT_EQ(reactor.m_nCalls, 0);

    // Twice is the same as once.
    CTqVariableImpl::SetVariablesDefault(pDb.get());
    EXPECT_EQ(pDb->getNUDGEOFFSET(), 2.5);

    // A unit system the table does not know leaves every value as it is.
    // The kit keeps MEASUREMENT to 0 or 1, so its entry answers 2 here.
    const OdSysVarInfoPtr pMeasurement(odrxSysVarDictionary()->getAt(L"MEASUREMENT"));
    ASSERT_TRUE(pMeasurement);
    const OdSysVarInfo::GetFn kitGetter = pMeasurement->m_getFn;
    pMeasurement->m_getFn = [](const OdDbDatabase*) {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
        pValue->setInt16(2);
        return pValue;
    };
    pDb->setCIRCLERAD(5.0);
    CTqVariableImpl::SetVariablesDefault(pDb.get());
    pMeasurement->m_getFn = kitGetter;
    EXPECT_EQ(pDb->getCIRCLERAD(), 5.0);
    EXPECT_EQ(pDb->getNUDGEOFFSET(), 2.5);

    // Changing the unit system of an open drawing changes none of them.
    pDb->setMEASUREMENT(OdDb::kEnglish);
    EXPECT_EQ(pDb->getNUDGEOFFSET(), 2.5);

    pDb->removeReactor(&reactor);
    EXPECT_TRUE(pDb->TqReactors().empty());
}

// A database the kit makes without default contents still has defined
// values: every member starts from zero, then from the defaults of the unit
// system the kit reports for a database just made.
TEST_F(DrawingDefaults, ADatabaseWithoutDefaultContentsHasDefinedValues)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb(m_pHost->createDatabase(false));
    ASSERT_TRUE(pDb);
    EXPECT_EQ(pDb->getHPNAME(), OdString(L"ANSI31"));
    EXPECT_EQ(pDb->getNUDGEOFFSET(), 0.1);
    EXPECT_EQ(pDb->getAREA(), 0.0);
}

// A drawing read from a file starts again from the defaults of the file's
// unit system, whatever was set in the database before.
TEST_F(DrawingDefaults, AnOpenedDrawingStartsFromTheFilesUnitSystem)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase(OdDb::kEnglish);
    pDb->setCIRCLERAD(5.0);
    pDb->setMEASUREMENT(OdDb::kMetric);     // as read from the file

    TqProgramEditorReactor reactor;
    reactor.Get()->dwgFileOpened(pDb.get(), L"/drawings/metric.dwg");

    EXPECT_EQ(pDb->getCIRCLERAD(), 0.0);
    EXPECT_EQ(pDb->getNUDGEOFFSET(), 2.5);
    // A drawing the program did not make has no per-drawing values to reset.
    const OdDbDatabasePtr pForeign = OdRxObjectImpl<OdDbDatabase>::createObject();
    reactor.Get()->dwgFileOpened(pForeign.get(), L"/drawings/other.dwg");
}

} // namespace
