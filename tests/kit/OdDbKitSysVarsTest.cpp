#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbHeaderVariables.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbHostAppVariables.h>
#include <kit/OdDbKitSysVars.h>
#include <kit/OdError.h>
#include <kit/OdHatchPatternManager.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdSysVarInfo.h>
#include <kit/OdTimeStamp.h>


#include <gtest/gtest.h>

#include <cmath>

namespace {

OdSysVarInfoPtr entry(const OdChar* name)
{
    return OdSysVarInfo::cast(odrxSysVarDictionary()->getAt(name).get());
}

// Host services whose OSMODE lives somewhere else than the kit's field, as
// a host's own store would.
class HostWithOwnOsmode : public OdDbHostAppServices
{
public:
    short getOSMODE() const override { return m_nOsmode; }
    void setOSMODE(short mode) override
    {
        if (mode < 0)
            throw OdError_InvalidSysvarValue(L"OSMODE");
        m_nOsmode = mode;
        OdDbHostAppServices::setOSMODE(mode);
    }
    short m_nOsmode = 4;
};

class KitSysVarsTest : public KitWithDrawing<HostWithOwnOsmode>
{
protected:
    // What setSysVar throws, or a failure when it throws nothing.
    OdError refusalOf(const OdChar* name, const OdResBuf* pValue)
    {
        try {
            m_pDb->setSysVar(name, pValue);
        } catch (const OdError& error) {
            return error;
        }
        ADD_FAILURE() << OdString(name).toUtf8() << " took the value";
        return OdError(eOk);
    }
};

} // namespace

TEST_F(KitSysVarsTest, EveryHeaderVariableIsReachableByNameAsItsRowSays)
{
    for (const OdDbHeader::Variable& row : OdDbHeader::kVariables) {
        const OdString name(row.name);
        SCOPED_TRACE(name.toUtf8());
        const OdResBufPtr pStored = m_pDb->headerValue(name);
        EXPECT_EQ(*m_pDb->getSysVar(name), *pStored);
        if (row.readOnly) {
            EXPECT_EQ(refusalOf(row.name, pStored).code(), eNotApplicable);
        } else {
            EXPECT_NO_THROW(m_pDb->setSysVar(name, pStored));
        }
    }
}

TEST_F(KitSysVarsTest, HeaderVariablesAreWrittenByNameInAnyLetterCase)
{
    m_pDb->setSysVar(L"gridmode", numberValue(kInt16, 1));
    EXPECT_TRUE(m_pDb->getGRIDMODE());
    EXPECT_EQ(m_pDb->getSysVar(L"GridMode")->getInt16(), 1);

    OdResBufPtr pPoint = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pPoint->setPoint3d(OdGePoint3d(2.0, 3.0, 0.0));
    m_pDb->setSysVar(L"SnapUnit", pPoint);
    const OdResBufPtr pRead = m_pDb->getSysVar(L"SNAPUNIT");
    EXPECT_EQ(pRead->restype(), OdResBuf::kRtPoint2d);
    EXPECT_EQ(pRead->getPoint2d(), OdGePoint2d(2.0, 3.0));

    m_pDb->setSysVar(L"users1", textValue(L"note"));
    EXPECT_EQ(m_pDb->getSysVar(L"USERS1")->getString(), OdString(L"note"));

    m_pDb->setSysVar(L"MEASUREMENT", numberValue(kInt16, 1));
    EXPECT_EQ(m_pDb->getMEASUREMENT(), OdDb::kMetric);
    EXPECT_EQ(refusalOf(L"MEASUREMENT", numberValue(kInt16, 2)).code(),
              eInvalidSysvarValue)
        << "a drawing is imperial or metric";
    EXPECT_EQ(m_pDb->getMEASUREMENT(), OdDb::kMetric);
}

TEST_F(KitSysVarsTest, HostDeclaredVariablesReachTheHostsAccessors)
{
    // Every kit-declared name has an entry that reads the host's field.
#define EXPECT_HOST_ENTRY(type, NAME, kitDefault)                                   \
    EXPECT_FALSE(m_pDb->getSysVar(L"" #NAME).isNull()) << #NAME;                   \
    EXPECT_NE(entry(L"" #NAME)->m_setFn, nullptr) << #NAME;
    ODDB_HOST_VARIABLES(EXPECT_HOST_ENTRY)
#undef EXPECT_HOST_ENTRY

    struct Case
    {
        const OdChar* name;
        OdResBufPtr pWritten;
        OdResBufPtr pRead;
    };
    const Case cases[] = {
        {L"osmode", numberValue(kInt16, 7), numberValue(kInt16, 7)},
        {L"FONTALT", textValue(L"romans.shx"), textValue(L"romans.shx")},
        {L"ATTREQ", numberValue(kInt32, 0), numberValue(kInt16, 0)},
        {L"LWDEFAULT", numberValue(kInt16, 30), numberValue(kInt32, 30)},
        {L"LWDISPSCALE", numberValue(kInt16, 1), numberValue(kReal, 1.0)},
        {L"MAXHATCHDENSITY", numberValue(kInt32, 5000), numberValue(160, 5000)},
        {L"AcisProxyMode", numberValue(kInt16, -1), numberValue(kInt16, -1)},
        {L"MTMODE", numberValue(kInt16, 3), numberValue(kInt16, 3)},
        {L"VerticalApplicationsMode", numberValue(160, 4294967295.0),
         numberValue(160, 4294967295.0)},
        {L"PersistentUndoMode", numberValue(kInt16, 1), numberValue(kInt16, 1)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(OdString(row.name).toUtf8());
        m_pDb->setSysVar(row.name, row.pWritten);
        EXPECT_EQ(*m_pDb->getSysVar(row.name), *row.pRead);
    }
    EXPECT_EQ(m_host.m_nOsmode, 7) << "the host's override is what a by-name write reaches";
    EXPECT_EQ(m_host.OdDbHostAppServices::getOSMODE(), 7) << "and it mirrored into the field";
    EXPECT_EQ(m_host.getAlternateFontName(), OdString(L"romans.shx"));
    EXPECT_EQ(m_host.getVerticalApplicationsMode(), 4294967295u);
    EXPECT_TRUE(m_host.getPersistentUndoMode());

    EXPECT_EQ(refusalOf(L"OSMODE", numberValue(kInt16, -1)).code(), eInvalidSysvarValue)
        << "the host's own refusal reaches the caller";
    const OdError wrongKind = refusalOf(L"OSMODE", textValue(L"7"));
    EXPECT_EQ(wrongKind.code(), eInvalidInput);
    EXPECT_EQ(wrongKind.context(), OdString(L"OSMODE"));
    EXPECT_EQ(refusalOf(L"AcisProxyMode", numberValue(kInt16, 300)).code(), eInvalidInput)
        << "too wide for the variable's own type";
    EXPECT_EQ(m_host.getAcisProxyMode(), -1);
}

TEST_F(KitSysVarsTest, EntriesThatNeedADatabaseOrHostSayWhatIsMissing)
{
    const OdDbDatabasePtr pWithoutHost = OdRxObjectImpl<OdDbDatabase>::createObject();
    const OdChar* const reads[] = {L"OSMODE", L"PersistentUndoMode"};
    for (const OdChar* name : reads) {
        SCOPED_TRACE(OdString(name).toUtf8());
        try {
            pWithoutHost->getSysVar(name);
            ADD_FAILURE() << "read without host services";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eInvalidInput);
            EXPECT_NE(error.description().find(name), -1) << error.description().toUtf8();
        }
    }
    EXPECT_EQ(pWithoutHost->getSysVar(L"LTSCALE")->getDouble(), 1.0)
        << "header variables need no host";

    for (const OdChar* name : {L"LTSCALE", L"CTAB", L"OSMODE", L"MENUNAME"}) {
        SCOPED_TRACE(OdString(name).toUtf8());
        try {
            entry(name)->m_getFn(nullptr);
            ADD_FAILURE() << "read without a database";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eInvalidInput);
            EXPECT_NE(error.description().find(L"database"), -1) << error.description().toUtf8();
        }
    }
}

TEST_F(KitSysVarsTest, UnknownAndReadOnlyNamesAreRefusedNamingTheVariable)
{
    struct Case
    {
        const OdChar* name;
        OdResult expected;
    };
    const Case cases[] = {
        {L"NOSUCHVAR", eKeyNotFound},
        {L"dwgname", eNotApplicable},
        {L"VIEWMODE", eNotApplicable},
        {L"DATE", eNotApplicable},
        {L"MENUNAME", eNotApplicable},
        {L"VSEDGES", eNotApplicable},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(OdString(row.name).toUtf8());
        const OdError error = refusalOf(row.name, numberValue(kInt16, 1));
        EXPECT_EQ(error.code(), row.expected);
        EXPECT_EQ(error.context(), OdString(row.name));
    }
    try {
        m_pDb->getSysVar(L"NoSuchVar");
        FAIL() << "an unknown name was read";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eKeyNotFound);
        EXPECT_EQ(error.context(), OdString(L"NoSuchVar"));
    }
}

TEST_F(KitSysVarsTest, CtabReadsAndWritesAsTheLayoutsName)
{
    EXPECT_EQ(*m_pDb->getSysVar(L"CTAB"), *textValue(L"Model"));
    const OdResBufPtr pStored = entry(L"CTAB")->m_getFn(m_pDb);
    EXPECT_EQ(pStored->restype(), 330) << "stored as the layout's id";
    EXPECT_EQ(pStored->getObjectId(nullptr), m_pDb->findLayoutNamed(L"Model"));

    const OdResBufPtr pName = textValue(L"layout1");
    m_pDb->setSysVar(L"ctab", pName);
    EXPECT_EQ(m_pDb->currentLayoutId(), m_pDb->findLayoutNamed(L"Layout1"));
    EXPECT_EQ(*m_pDb->getSysVar(L"CTAB"), *textValue(L"Layout1"));
    EXPECT_EQ(*pName, *textValue(L"layout1")) << "the caller's buffer is left alone";

    const OdError unknown = refusalOf(L"CTAB", textValue(L"Nowhere"));
    EXPECT_EQ(unknown.code(), eKeyNotFound);
    EXPECT_EQ(unknown.context(), OdString(L"Nowhere"));
    EXPECT_EQ(m_pDb->currentLayoutId(), m_pDb->findLayoutNamed(L"Layout1"));

    m_pDb->setSysVar(L"CTAB", pStored);
    EXPECT_EQ(m_pDb->currentLayoutId(), m_pDb->findLayoutNamed(L"Model"))
        << "an id is taken as it is";

    int nWithMapper = 0;
    for (OdRxDictionaryIteratorPtr pIt = odrxSysVarDictionary()->newIterator(); !pIt->done();
         pIt->next()) {
        const OdSysVarInfoPtr pEntry = OdSysVarInfo::cast(pIt->object().get());
        if (pEntry->m_mapTypeFn) {
            ++nWithMapper;
            EXPECT_EQ(pIt->getKey(), OdString(L"CTAB"));
        }
    }
    EXPECT_EQ(nWithMapper, 1);
}

TEST_F(KitSysVarsTest, TakenOverNamesComeInThreeShapes)
{
    struct Case
    {
        const OdChar* name;
        bool hasGetter;
        bool hasSetter;
    };
    const Case cases[] = {
        {L"CTAB", true, true},
        {L"GRIDUNIT", true, true},
        {L"OLEFRAME", true, true},
        {L"DIMANNO", true, true},
        {L"DWGTITLED", true, false},
        {L"SYSCODEPAGE", true, false},
        {L"WORLDUCS", true, false},
        {L"GRIDDISPLAY", false, false},
        {L"VSSILHWIDTH", false, false},
        {L"DEFAULTLIGHTINGTYPE", false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(OdString(row.name).toUtf8());
        const OdSysVarInfoPtr pEntry = entry(row.name);
        ASSERT_FALSE(pEntry.isNull()) << "every taken-over name has a kit entry";
        EXPECT_EQ(pEntry->m_getFn != nullptr, row.hasGetter);
        EXPECT_EQ(pEntry->m_setFn != nullptr, row.hasSetter);
        if (row.hasGetter)
            EXPECT_FALSE(m_pDb->getSysVar(row.name).isNull());
        else
            EXPECT_THROW(m_pDb->getSysVar(row.name), OdError);
    }
    EXPECT_EQ(m_pDb->getSysVar(L"SYSCODEPAGE")->getInt16(), CP_ANSI_1252);
    EXPECT_EQ(m_pDb->getSysVar(L"DWGTITLED")->getInt16(), 0);
    EXPECT_EQ(*m_pDb->getSysVar(L"DWGNAME"), *textValue(L"")) << "no file yet";
}

namespace {

// The kit clock fixed at a local wall-clock time, whatever the machine's
// time zone; the login name fixed too.
class KitSysVarsAtFixedTime : public KitSysVarsTest
{
protected:
    void SetUp() override
    {
        KitSysVarsTest::SetUp();
        OdTimeStamp universal = m_localNow;
        universal.localToUniversal();
        const OdInt64 msecs = universal.packedValue() - OdTimeStamp(1, 1, 1970).packedValue();
        odSetClock([msecs] { return msecs; });
        odSetLoginName(L"kit-tester");
    }
    void TearDown() override
    {
        odSetLoginName(OdString());
        odResetClock();
        KitSysVarsTest::TearDown();
    }

    const OdTimeStamp m_localNow{3, 5, 2024, 7, 8, 9, 123};
};

} // namespace

TEST_F(KitSysVarsAtFixedTime, ClockAndLoginVariablesNeedNoDatabase)
{
    const OdDbDatabase* const databases[] = {nullptr, m_pDb.get()};
    for (const OdDbDatabase* pDb : databases) {
        SCOPED_TRACE(pDb ? "with a database" : "without a database");
        const OdResBufPtr pDate = entry(L"DATE")->m_getFn(pDb);
        EXPECT_EQ(pDate->restype(), OdResBuf::kRtDouble) << "a Julian date, as a real";
        EXPECT_NEAR(pDate->getDouble(), m_localNow.julianDate(), 1.0e-8);

        const double cdate = entry(L"CDATE")->m_getFn(pDb)->getDouble();
        EXPECT_EQ(std::floor(cdate), 20240305.0);
        EXPECT_NEAR(cdate, 20240305.070809123, 1.0e-8);

        EXPECT_EQ(*entry(L"LOGINNAME")->m_getFn(pDb), *textValue(L"kit-tester"));
    }
}

namespace {

// Starts on a stopped kit and leaves it stopped.
class KitSysVarsLifecycle : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(odSystemServices(), nullptr); }
    void TearDown() override
    {
        while (odSystemServices())
            odUninitialize();
    }

    OdStaticRxObject<RecordingServices> m_services;
    OdStaticRxObject<OdDbHostAppServices> m_host;
};

} // namespace

TEST_F(KitSysVarsLifecycle, KitClassesAndVariablesExistOnlyWhileTheKitRuns)
{
    try {
        OdHatchPatternManager::createObject();
        FAIL() << "made a pattern manager with the kit stopped";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotRegistered);
    }
    EXPECT_THROW(m_host.createDatabase(), OdError);

    odInitialize(&m_services);
    const OdHatchPatternManagerPtr pPatterns = OdHatchPatternManager::createObject();
    ASSERT_FALSE(pPatterns.isNull());
    EXPECT_EQ(pPatterns->appServices(), nullptr);
    pPatterns->setApplicationService(&m_host);
    EXPECT_EQ(pPatterns->appServices(), &m_host);
    EXPECT_EQ(m_host.patternManager(), nullptr) << "the kit's services make none of their own";

    const OdDbDatabasePtr pDb = m_host.createDatabase();
    pDb->setSysVar(L"LTSCALE", numberValue(kReal, 2.0));
    odUninitialize();

    EXPECT_EQ(pDb->headerValue(L"LTSCALE")->getDouble(), 2.0) << "the drawing keeps its values";
    try {
        pDb->getSysVar(L"LTSCALE");
        FAIL() << "a variable was read by name with the kit stopped";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eKeyNotFound);
    }
}
