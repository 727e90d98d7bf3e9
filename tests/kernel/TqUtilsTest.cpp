#include "support/TqPrinters.h"

#include <kernel/TqUtils.h>
#include <kernel/TqUtilsResources.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Sets or unsets one environment variable for the life of a test and puts
// the old state back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, std::optional<QByteArray> value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<QByteArray> m_saved;
};

} // namespace

TEST(CTqUtilsBase, TellsAnUnsetVariableFromAnEmptyOne)
{
    struct Row
    {
        const char* why;
        std::optional<QByteArray> value;
        bool exists;
        const wchar_t* text;
    };
    const Row rows[] = {
        {"unset", std::nullopt, false, L""},
        {"set to the empty text: it exists", QByteArray(""), true, L""},
        {"set", QByteArray("a b"), true, L"a b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ScopedEnv env("TQ_KERNEL_TEST_VARIABLE", row.value);
        bool bExists = !row.exists;
        EXPECT_EQ(CTqUtilsBase::getenv("TQ_KERNEL_TEST_VARIABLE", &bExists), CTqString(row.text));
        EXPECT_EQ(bExists, row.exists);
        bExists = !row.exists;
        EXPECT_EQ(CTqUtilsBase::getenvW(L"TQ_KERNEL_TEST_VARIABLE", &bExists),
                  CTqString(row.text));
        EXPECT_EQ(bExists, row.exists);
    }
    bool bExists = true;
    EXPECT_TRUE(CTqUtilsBase::getenv("", &bExists).isEmpty());
    EXPECT_FALSE(bExists);
}

TEST(CTqUtilsBase, UserNameComesFromTheSeamTheEnvironmentOrTheAccountDatabase)
{
    struct Row
    {
        const char* why;
        const wchar_t* stored;   // SetUserName
        std::optional<QByteArray> user;
        std::optional<QByteArray> logName;
        const wchar_t* account;  // what the account database answers
        const wchar_t* expected;
    };
    const Row rows[] = {
        {"a test's name wins", L"tester", QByteArray("envuser"), std::nullopt, L"db", L"tester"},
        {"$USER before $LOGNAME", L"", QByteArray("envuser"), QByteArray("logname"), L"db",
         L"envuser"},
        {"an empty $USER is no name", L"", QByteArray(""), QByteArray("logname"), L"db",
         L"logname"},
        {"no variable: the account database", L"", QByteArray(""), std::nullopt, L"db", L"db"},
        {"nobody knows", L"", std::nullopt, QByteArray(""), L"", L""},
    };
    struct RestoreSeams
    {
        ~RestoreSeams()
        {
            CTqUtilsBase::SetUserName(CTqString());
            CTqUtilsBase::SetAccountNameLookup({});
        }
    } restore;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ScopedEnv user("USER", row.user);
        ScopedEnv logName("LOGNAME", row.logName);
        CTqUtilsBase::SetUserName(row.stored);
        const CTqString account(row.account);
        CTqUtilsBase::SetAccountNameLookup([account] { return account; });
        EXPECT_EQ(CTqUtilsBase::getUserName(), CTqString(row.expected));
    }
}

TEST(CTqUtils, StoredPathsWinAndEmptyFallsBack)
{
    SetApplicationDirPath("/opt/plandrel/bin");
    SetApplicationFilePath("/opt/plandrel/bin/Plandrel");
    SetWorkingDirPath("/tmp/work");
    EXPECT_EQ(CTqUtils::applicationDirPath(), QString("/opt/plandrel/bin"));
    EXPECT_EQ(CTqUtils::applicationFilePath(), QString("/opt/plandrel/bin/Plandrel"));
    EXPECT_EQ(CTqUtils::workingDirPath(), QString("/tmp/work"));

    SetApplicationDirPath(QString());
    SetApplicationFilePath(QString());
    SetWorkingDirPath(QString());
    EXPECT_EQ(CTqUtils::applicationDirPath(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(CTqUtils::applicationFilePath(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(CTqUtils::workingDirPath(), QDir::currentPath());
}

TEST(CTqUtilsResources, MakesReverseDnsSafeText)
{
    struct Row { const wchar_t* text; const char* expected; };
    const Row rows[] = {
        {L"plandrel.org", "plandrel.org"},
        {L"  Plandrel.ORG \n", "plandrel.org"},
        {L"plan drel.org", "plandrel.org"},
        {L"Plandrel GmbH & Co.", "plandrelgmbhco."},
        {L"b\u00fccher-plandrel.de", "bcher-plandrel.de"},
        {L"a_b/c:d?e=1", "abcde1"},
        {L"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "text: " << CTqString(row.text).toUtf8());
        EXPECT_EQ(CTqUtilsResources::resourceStringUrl4PList(row.text), QString(row.expected));
    }
    EXPECT_EQ(CTqUtilsResources::resourceStringSimplified(L"  Plandrel \t\n Pro "),
              QString("Plandrel Pro"));
}

TEST(CTqUtils, QuotesTextPlainlyOrTypographically)
{
    EXPECT_EQ(CTqUtils::quoteString(L"ZOOM", false).toUtf8(), "\"ZOOM\"");
    EXPECT_EQ(CTqUtils::quoteString(L"ZOOM", true).toUtf8(), "\u201CZOOM\u201D");
    EXPECT_EQ(CTqUtils::quoteString(L"", true).toUtf8(), "\u201C\u201D");
}

// A sent angle is read in the angular units it names; an object-snap mode
// is one OSMODE bit, 15 the off bit.
TEST(CTqUtils, AnglesConvertByTheirUnitsAndSnapModesToOSMODEBits)
{
    struct AngleRow
    {
        int aunits;
        double value;
        int code;
        double radians;
    };
    const AngleRow angles[] = {
        {0, 90.0, 5100, M_PI / 2}, {1, 90.0, 5100, M_PI / 2}, {2, 100.0, 5100, M_PI / 2},
        {3, 1.5, 5100, 1.5},       {4, 180.0, 5100, M_PI},    {5, 1.0, -5001, 0.0},
    };
    for (const AngleRow& row : angles) {
        SCOPED_TRACE(row.aunits);
        double radians = 0.0;
        EXPECT_EQ(CTqUtils::ConvertAngle(&radians, row.value, row.aunits), row.code);
        EXPECT_NEAR(radians, row.radians, 1e-12);
    }
    double untouched = 7.0;
    EXPECT_EQ(CTqUtils::ConvertAngle(&untouched, std::nan(""), 0), -5001);
    EXPECT_EQ(untouched, 7.0);

    EXPECT_EQ(CTqUtils::ConvertToOSMODE(1), 1);       // end point
    EXPECT_EQ(CTqUtils::ConvertToOSMODE(10), 512);    // nearest
    EXPECT_EQ(CTqUtils::ConvertToOSMODE(15), 16384);  // snapping off
    EXPECT_EQ(CTqUtils::ConvertToOSMODE(0), 0);
    EXPECT_EQ(CTqUtils::ConvertToOSMODE(16), 0);
}

TEST(CTqUtils, AFileVersionIsNamedByItsRelease)
{
    EXPECT_EQ(CTqUtils::getDWGVersion(OdDb::kDHL_1032, false), QStringLiteral("R2018"));
    EXPECT_EQ(CTqUtils::getDWGVersion(OdDb::kDHL_1009, true), QStringLiteral("R12 (AC1009)"));
    EXPECT_EQ(CTqUtils::getDWGVersion(OdDb::kDHL_Unknown, false), QString());
    EXPECT_EQ(CTqUtils::getDWGVersion(17, true), QString()) << "no such file version";
}

// The eye's coordinate system sits at the point the view looks at; a
// missing view has none and leaves the caller's matrix as it was.
TEST(CTqUtils, ViewCoordsSitAtTheViewsTargetAndNeedAView)
{
    OdGsViewPtr pView = OdRxObjectImpl<OdGsView>::createObject();
    pView->setView(OdGePoint3d(5, 6, 0), 20.0);
    OdGeMatrix3d viewToWorld = OdGeMatrix3d::scaling(3.0);
    ASSERT_TRUE(CTqUtils::GetViewCoords(pView.get(), viewToWorld));
    EXPECT_TRUE(OdGePoint3d(0, 0, 0).transformBy(viewToWorld).isEqualTo(OdGePoint3d(5, 6, 0)));
    EXPECT_TRUE(OdGePoint3d(1, 2, 3).transformBy(viewToWorld).isEqualTo(OdGePoint3d(6, 8, 3)));

    const OdGeMatrix3d untouched = OdGeMatrix3d::scaling(3.0);
    viewToWorld = untouched;
    EXPECT_FALSE(CTqUtils::GetViewCoords(nullptr, viewToWorld));
    EXPECT_TRUE(viewToWorld.isEqualTo(untouched));
}
