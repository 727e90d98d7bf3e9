#include "support/TqPrinters.h"

#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>
#include <kit/TqDbExtension.h>
#include <kit/TqDbRootExtension.h>
#include <kit/TqGeExtension.h>
#include <kit/TqRootExtension.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The host's hooks in their plainest form: the kit's behaviour throughout.
class HostDbExtension : public CTqDbExtension
{
};
class HostGeExtension : public CTqGeExtension
{
};
class HostDbRootExtension : public CTqDbRootExtension
{
};

// Keeps the messages the text form of the exception report receives.
class HostRootExtension : public CTqRootExtension
{
public:
    using CTqRootExtension::ExceptionCallback;
    void ExceptionCallback(const OdChar* message, const OdChar* file,
                           const OdChar* line) override
    {
        m_reports.push_back(OdString(message) + L"|" + OdString(file) + L"|" + OdString(line));
    }
    std::vector<OdString> m_reports;
};

// The host's start and stop as they look to one hook's setter and getter.
template <class Interface, class Host>
void expectInstalledUntilRemoved(void (*setter)(Interface*), Interface* (*getter)())
{
    EXPECT_EQ(getter(), nullptr) << "nothing installed before the host's start";
    setter(nullptr);   // a stop without a start
    EXPECT_EQ(getter(), nullptr);
    Host host;
    setter(&host);
    EXPECT_EQ(getter(), &host);
    setter(nullptr);
    EXPECT_EQ(getter(), nullptr) << "null after removal";
}

} // namespace

TEST(TqExtensionHooks, EachHookIsInstalledUntilItsSetterGetsNull)
{
    {
        SCOPED_TRACE("database");
        expectInstalledUntilRemoved<CTqDbExtension, HostDbExtension>(&SetTqDbExtension,
                                                                     &GetTqDbExtension);
    }
    {
        SCOPED_TRACE("geometry");
        expectInstalledUntilRemoved<CTqGeExtension, HostGeExtension>(&SetTqGeExtension,
                                                                     &GetTqGeExtension);
    }
    {
        SCOPED_TRACE("database root");
        expectInstalledUntilRemoved<CTqDbRootExtension, HostDbRootExtension>(
            &SetTqDbRootExtension, &GetTqDbRootExtension);
    }
    {
        SCOPED_TRACE("root");
        expectInstalledUntilRemoved<CTqRootExtension, HostRootExtension>(&SetTqRootExtension,
                                                                         &GetTqRootExtension);
    }
}

TEST(TqExtensionHooks, GeometryDefaultsAreTheKitsOwnAnswers)
{
    const HostGeExtension geometry;
    EXPECT_NEAR(geometry.ellipsePerimeter(2.0, 2.0), 4.0 * M_PI, 1e-12) << "a circle";
    EXPECT_NEAR(geometry.ellipsePerimeter(3.0, -2.0), 15.865439589290, 1e-6);
    EXPECT_EQ(geometry.ellipsePerimeter(0.0, 0.0), 0.0);

    struct Case
    {
        const char* why;
        OdGePoint3d point;
        OdGePoint3d expected;
    };
    const OdGePoint3d center(1.0, 1.0, 5.0);
    const Case cases[] = {
        {"outside, above the plane", {4.0, 1.0, 9.0}, {3.0, 1.0, 5.0}},
        {"inside", {1.0, 1.5, 5.0}, {1.0, 3.0, 5.0}},
        {"on the axis: any circle point, one of them", {1.0, 1.0, 2.0}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        const OdGePoint3d found =
            geometry._closestPointOnCircle(center, OdGeVector3d(0.0, 0.0, 2.0), 2.0, row.point);
        EXPECT_NEAR(found.distanceTo(center), 2.0, 1e-12);
        EXPECT_NEAR(found.z, 5.0, 1e-12);
        if (row.expected != OdGePoint3d()) {
            EXPECT_TRUE(found.isEqualTo(row.expected));
        }
    }
    EXPECT_TRUE(geometry._closestPointOnCircle(OdGePoint2d(0, 0), 1.0, OdGePoint2d(0, -5))
                    .isEqualTo(OdGePoint2d(0, -1)));
}

TEST(TqExtensionHooks, AKitErrorReportReachesTheTextFormUnlessItsCodeIsZero)
{
    HostRootExtension root;
    const OdError error(eInvalidInput, L"ctx");
    root.ExceptionCallback(&error, L"file.cpp", L"12");
    const OdError noError(eOk);
    root.ExceptionCallback(&noError, L"file.cpp", L"13");
    root.ExceptionCallback(static_cast<const OdError*>(nullptr));
    ASSERT_EQ(root.m_reports.size(), 1u);
    EXPECT_EQ(root.m_reports[0], error.description() + L": ctx|file.cpp|12");
}

TEST(TqExtensionHooks, WithoutAHostNobodyMayVeto)
{
    HostRootExtension root;
    OdStaticRxObject<OdEditorReactor> reactor;
    const std::vector<OdEditorReactorPtr> reactors{&reactor};
    EXPECT_FALSE(root.AllowVeto(reactors));
    EXPECT_FALSE(reactor.veto());
    EXPECT_FALSE(root.IsVeto(reactors));
}

TEST(TqExtensionHooks, AnInvertedBoundaryIsOnWhileItHasPoints)
{
    HostDbExtension database;
    OdGePoint2dArray points;
    EXPECT_FALSE(database.GetBoundaryInverted(points));
    OdGePoint2dArray square;
    for (const OdGePoint2d& corner : {OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(1, 1)})
        square.append(corner);
    database.SetBoundaryInverted(square);
    EXPECT_TRUE(database.GetBoundaryInverted(points));
    EXPECT_EQ(points.size(), 3u);
    database.ClearBoundaryInverted();
    EXPECT_FALSE(database.GetBoundaryInverted(points));
    EXPECT_TRUE(points.isEmpty());
}
