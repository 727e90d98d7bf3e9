#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxClassMacros.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <vector>

// A host's database class: reads a header value by name while it is being
// built, as a host's constructor may.
class TestDatabase : public OdDbDatabase
{
    ODRX_DECLARE_MEMBERS(TestDatabase);

public:
    TestDatabase() : m_measurementAtConstruction(getSysVar(L"MEASUREMENT")->getInt16()) {}
    OdString getMENUNAME() const override { return L"host menu"; }

    int m_measurementAtConstruction;
};

ODRX_DEFINE_MEMBERS(TestDatabase, OdDbDatabase)

namespace {

OdResBufPtr int16(OdInt16 value)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(value);
    return pValue;
}

// Writes down every notification as "<tag> will|did <name>".
class RecordingReactor : public OdDbDatabaseReactor
{
public:
    RecordingReactor(const char* tag, std::vector<std::string>* pLog) : m_tag(tag), m_pLog(pLog) {}
    void headerSysVarWillChange(const OdDbDatabase*, const OdString& name) override
    {
        m_pLog->push_back(m_tag + " will " + name.toUtf8());
    }
    void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override
    {
        m_pLog->push_back(m_tag + " did " + name.toUtf8());
    }

private:
    std::string m_tag;
    std::vector<std::string>* m_pLog;
};

// Host services naming a class of their choice as the database class.
class HostNamingClass : public OdDbHostAppServices
{
public:
    OdRxClass* databaseClass() const override
    {
        return m_pClass ? m_pClass : OdDbHostAppServices::databaseClass();
    }
    OdRxClass* m_pClass = nullptr;     // null: the kit's own
};

class DatabaseTest : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        TestDatabase::rxInit();
        m_pDb = m_host.createDatabase();
    }
    void TearDown() override
    {
        m_pDb.release();
        TestDatabase::rxUninit();
        KitStarted::TearDown();
    }

    OdStaticRxObject<HostNamingClass> m_host;
    OdDbDatabasePtr m_pDb;
};

} // namespace

TEST_F(DatabaseTest, NewDatabasesTakeTheDefaultsOfTheirUnitSystem)
{
    struct Case
    {
        const char* why;
        bool createDefault;
        OdDb::MeasurementValue measurement;
        OdDb::MeasurementValue expectedMeasurement;
        OdGePoint2d limmax;
        double textSize;
        OdGePoint2d gridUnit;
        bool hasLayouts;
    };
    const Case cases[] = {
        {"imperial drawing", true, OdDb::kEnglish, OdDb::kEnglish, {12.0, 9.0}, 0.2, {0.5, 0.5},
         true},
        {"metric drawing", true, OdDb::kMetric, OdDb::kMetric, {420.0, 297.0}, 2.5,
         {10.0, 10.0}, true},
        {"an empty database ignores the unit system: a file will fill it", false,
         OdDb::kMetric, OdDb::kEnglish, {12.0, 9.0}, 0.2, {0.5, 0.5}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        const OdDbDatabasePtr pDb = m_host.createDatabase(row.createDefault, row.measurement);
        ASSERT_FALSE(pDb.isNull());
        EXPECT_EQ(pDb->appServices(), &m_host);
        EXPECT_EQ(pDb->getMEASUREMENT(), row.expectedMeasurement);
        EXPECT_EQ(pDb->headerValue(L"LIMMAX")->getPoint2d(), row.limmax);
        EXPECT_EQ(pDb->headerValue(L"TEXTSIZE")->getDouble(), row.textSize);
        EXPECT_EQ(pDb->headerValue(L"GRIDUNIT")->getPoint2d(), row.gridUnit);
        EXPECT_EQ(pDb->headerValue(L"LIMMAX")->restype(), OdResBuf::kRtPoint2d);
        EXPECT_EQ(pDb->getCVPORT(), 2);
        EXPECT_EQ(pDb->getMENUNAME(), OdString(L"plandrel"));
        EXPECT_EQ(!pDb->findLayoutNamed(L"Model").isNull(), row.hasLayouts);
        EXPECT_EQ(!pDb->findLayoutNamed(L"Layout1").isNull(), row.hasLayouts);
        EXPECT_EQ(pDb->currentLayoutId(), pDb->findLayoutNamed(L"Model"));
    }
}

TEST_F(DatabaseTest, TheHostsDatabaseClassIsWhatItGets)
{
    m_host.m_pClass = TestDatabase::desc();
    const OdDbDatabasePtr pDb = m_host.createDatabase(true, OdDb::kMetric);
    auto* pOwn = dynamic_cast<TestDatabase*>(pDb.get());
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->m_measurementAtConstruction, 0)
        << "the header is readable by name inside the subclass's constructor";
    EXPECT_EQ(pDb->getMEASUREMENT(), OdDb::kMetric);
    EXPECT_EQ(pDb->getSysVar(L"MENUNAME")->getString(), OdString(L"host menu"))
        << "MENUNAME reads through the overridable accessor";

    m_host.m_pClass = OdResBuf::desc();
    try {
        m_host.createDatabase();
        FAIL() << "a class that makes no database is refused";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotThatKindOfClass);
    }
}

TEST_F(DatabaseTest, HeaderValuesConvertToTheirOwnKindOrAreRefused)
{
    struct Case
    {
        const char* why;
        const OdChar* name;
        OdResBufPtr pInput;
        OdResBufPtr pExpected;     // null: refused
    };
    const Case cases[] = {
        {"a 32-bit integer into a 16-bit variable", L"ORTHOMODE", numberValue(kInt32, 1),
         int16(1)},
        {"an integer into a real", L"LTSCALE", int16(3), numberValue(kReal, 3.0)},
        {"a 3D point without height into a 2D one", L"SNAPBASE",
         numberValue(kPoint3d, 1.0, 2.0), numberValue(kPoint2d, 1.0, 2.0)},
        {"a 2D point into a 3D one", L"INSBASE", numberValue(kPoint2d, 4.0, 5.0),
         numberValue(kPoint3d, 4.0, 5.0, 0.0)},
        {"text into text, name in any case", L"clayer", textValue(L"Walls"), textValue(L"Walls")},
        {"a height would be lost", L"SNAPBASE", numberValue(kPoint3d, 1.0, 2.0, 3.0),
         nullptr},
        {"too wide for 16 bits", L"ORTHOMODE", numberValue(kInt32, 70000), nullptr},
        {"a real is no integer", L"ORTHOMODE", numberValue(kReal, 1.0), nullptr},
        {"text is no number", L"LTSCALE", textValue(L"2"), nullptr},
        {"no value at all", L"LTSCALE", nullptr, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        const OdResBufPtr pBefore = m_pDb->headerValue(row.name);
        if (row.pExpected.isNull()) {
            try {
                m_pDb->setHeaderValue(row.name, row.pInput.get());
                ADD_FAILURE() << "accepted";
            } catch (const OdError& error) {
                EXPECT_EQ(error.code(), eInvalidInput);
                EXPECT_EQ(error.context().iCompare(row.name), 0) << "names the variable";
            }
            EXPECT_EQ(*m_pDb->headerValue(row.name), *pBefore) << "the value stays";
        } else {
            m_pDb->setHeaderValue(row.name, row.pInput.get());
            EXPECT_EQ(*m_pDb->headerValue(row.name), *row.pExpected);
        }
    }

    const OdResBufPtr pCopy = m_pDb->headerValue(L"LTSCALE");
    pCopy->setDouble(99.0);
    EXPECT_NE(m_pDb->headerValue(L"LTSCALE")->getDouble(), 99.0) << "a read hands out a copy";
    EXPECT_FALSE(m_pDb->hasHeaderValue(L"NOSUCHVAR"));
    EXPECT_THROW(m_pDb->headerValue(L"NOSUCHVAR"), OdError);
}

TEST_F(DatabaseTest, ReactorsHearRealChangesInTheOrderTheyWereAdded)
{
    std::vector<std::string> log;
    OdStaticRxObject<RecordingReactor> first("A", &log);
    OdStaticRxObject<RecordingReactor> second("B", &log);
    m_pDb->addReactor(&first);
    m_pDb->addReactor(&second);
    m_pDb->addReactor(&first);

    m_pDb->setGRIDMODE(true);
    m_pDb->setGRIDMODE(true);
    m_pDb->setHeaderValue(L"gridmode", numberValue(kInt32, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"A will GRIDMODE", "B will GRIDMODE",
                                             "A did GRIDMODE", "B did GRIDMODE"}))
        << "once per reactor, and nothing for the same value again";

    log.clear();
    m_pDb->removeReactor(&first);
    m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"Layout1"));
    m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"LAYOUT1"));
    EXPECT_EQ(log, (std::vector<std::string>{"B will CTAB", "B did CTAB"}));
    m_pDb->removeReactor(&second);
}

TEST_F(DatabaseTest, LayoutsAreNamedOnceAndOnlyTheirsCanBeCurrent)
{
    const OdDbObjectId model = m_pDb->findLayoutNamed(L"model");
    ASSERT_FALSE(model.isNull());
    EXPECT_EQ(model.database(), m_pDb.get());
    EXPECT_EQ(m_pDb->layoutName(model), OdString(L"Model"));

    const OdDbObjectId sheet = m_pDb->addLayout(L"Sheet A");
    EXPECT_EQ(m_pDb->findLayoutNamed(L"SHEET A"), sheet);
    for (const OdChar* name : {L"", L"LAYOUT1"})
        EXPECT_THROW(m_pDb->addLayout(name), OdError) << OdString(name).toUtf8();

    const OdDbDatabasePtr pOther = m_host.createDatabase();
    for (const OdDbObjectId& notALayout :
         {pOther->findLayoutNamed(L"Layout1"), m_pDb->getLayoutDictionaryId(false),
          OdDbObjectId()}) {
        EXPECT_THROW(m_pDb->setCurrentLayout(notALayout), OdError);
        EXPECT_EQ(m_pDb->currentLayoutId(), model);
    }
}

TEST_F(DatabaseTest, LayoutNamesMapToTheirIdsBothWays)
{
    const OdDbObjectId dictionary = m_pDb->getLayoutDictionaryId(false);
    const OdDbObjectId layout1 = m_pDb->findLayoutNamed(L"Layout1");

    OdResBufPtr pValue = OdResBuf::newRb(330);
    pValue->setObjectId(layout1);
    map_type_DICT_ITEM_ID(dictionary, pValue.get(), 0, nullptr);
    EXPECT_EQ(*pValue, *textValue(L"Layout1"));
    map_type_DICT_ITEM_ID(dictionary, pValue.get(), 0, nullptr);
    EXPECT_EQ(*pValue, *textValue(L"Layout1")) << "a name stays a name when read";

    pValue = textValue(L"layout1");
    map_type_DICT_ITEM_ID(dictionary, pValue.get(), 1, nullptr);
    EXPECT_EQ(pValue->restype(), 330);
    EXPECT_EQ(pValue->getObjectId(nullptr), layout1);
    map_type_DICT_ITEM_ID(dictionary, pValue.get(), 1, nullptr);
    EXPECT_EQ(pValue->getObjectId(nullptr), layout1) << "an id stays an id when written";

    pValue = OdResBuf::newRb(330);
    map_type_DICT_ITEM_ID(dictionary, pValue.get(), 0, nullptr);
    EXPECT_EQ(*pValue, *textValue(L"")) << "no layout, no name";

    pValue = textValue(L"Nowhere");
    map_type_DICT_ITEM_ID(dictionary, pValue.get(), 1, L"Model");
    EXPECT_EQ(pValue->getObjectId(nullptr), m_pDb->findLayoutNamed(L"Model"))
        << "the default name stands in for an unknown one";
    pValue = textValue(L"Nowhere");
    try {
        map_type_DICT_ITEM_ID(dictionary, pValue.get(), 1, nullptr);
        FAIL() << "an unknown name without default is refused";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eKeyNotFound);
        EXPECT_EQ(error.context(), OdString(L"Nowhere"));
    }

    const OdDbObjectId notTheDictionary[] = {
        OdDbObjectId(), layout1, OdDbObjectId(dictionary.getHandle(), nullptr)};
    for (const OdDbObjectId& id : notTheDictionary) {
        pValue = textValue(L"Model");
        try {
            map_type_DICT_ITEM_ID(id, pValue.get(), 1, nullptr);
            ADD_FAILURE() << "mapped through something that is no layout dictionary";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eInvalidInput);
        }
    }
}
