#include "support/TqPrinters.h"

#include "services/TqNetworkObserver.h"

#include <QCoreApplication>
#include <QNetworkConfiguration>
#include <QNetworkConfigurationManager>
#include <QNetworkInterface>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The observer rests on Qt's bearer API, deprecated in Qt 5.15 without a
// replacement there; its tests use it as well.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

using Accessibility = QNetworkAccessManager::NetworkAccessibility;

// The name of a network configuration this machine knows; empty when none.
QString someConfigurationName()
{
    const QNetworkConfigurationManager configurations;
    const QList<QNetworkConfiguration> all = configurations.allConfigurations();
    return all.isEmpty() ? QString() : all.first().name();
}

// Every state the observer reports, in order.
class Reports
{
public:
    explicit Reports(CTqNetworkObserver& observer)
    {
        QObject::connect(&observer, &CTqNetworkObserver::networkAccessibleChanged, &m_context,
                         [this](Accessibility state) { m_states.push_back(state); });
    }
    const std::vector<Accessibility>& States() const { return m_states; }

private:
    QObject m_context;
    std::vector<Accessibility> m_states;
};

// What the managers do when the interface changes: each reports it. Called
// without running the event loop, so only these reports are seen.
void changeSeenByEveryManager(const CTqNetworkObserver& observer, Accessibility state)
{
    for (QNetworkAccessManager* pManager : observer.Managers())
        emit pManager->networkAccessibleChanged(state);
}

std::vector<QPointer<QNetworkAccessManager>> guards(const CTqNetworkObserver& observer)
{
    std::vector<QPointer<QNetworkAccessManager>> result;
    for (QNetworkAccessManager* pManager : observer.Managers())
        result.emplace_back(pManager);
    return result;
}

bool allDeleted(const std::vector<QPointer<QNetworkAccessManager>>& managers)
{
    for (const QPointer<QNetworkAccessManager>& pManager : managers) {
        if (pManager)
            return false;
    }
    return true;
}

TEST(NetworkObserver, AnUnknownInterfaceAttachesNothingAndReportsNothing)
{
    CTqNetworkObserver observer;
    Reports reports(observer);

    observer.attachToInterface(QStringLiteral("no-such-interface-0"));
    QCoreApplication::processEvents();

    EXPECT_TRUE(observer.Managers().isEmpty());
    EXPECT_TRUE(reports.States().empty());
}

TEST(NetworkObserver, AnInterfaceAttachedTwiceReportsTwiceUntilOneDetach)
{
    const QString name = someConfigurationName();
    if (name.isEmpty())
        GTEST_SKIP() << "this machine lists no network configuration";
    CTqNetworkObserver observer;
    Reports reports(observer);
    observer.attachToInterface(name);
    observer.attachToInterface(name);
    ASSERT_EQ(observer.Managers().size(), 2);
    EXPECT_NE(observer.Managers().at(0), observer.Managers().at(1));

    const Accessibility changes[] = {QNetworkAccessManager::NotAccessible,
                                     QNetworkAccessManager::UnknownAccessibility,
                                     QNetworkAccessManager::Accessible};
    for (Accessibility state : changes)
        changeSeenByEveryManager(observer, state);
    EXPECT_EQ(reports.States(),
              std::vector<Accessibility>({changes[0], changes[0], changes[1], changes[1],
                                          changes[2], changes[2]}));

    observer.detachFromInterface(QStringLiteral("no-such-interface-0"));
    EXPECT_EQ(observer.Managers().size(), 2) << "another name's detach keeps them";

    const auto managers = guards(observer);
    observer.detachFromInterface(name);
    EXPECT_TRUE(observer.Managers().isEmpty());
    EXPECT_TRUE(allDeleted(managers));
}

TEST(NetworkObserver, DisconnectedManagersStayButNoLongerReport)
{
    const QString name = someConfigurationName();
    if (name.isEmpty())
        GTEST_SKIP() << "this machine lists no network configuration";
    CTqNetworkObserver observer;
    Reports reports(observer);
    observer.attachToInterface(name);

    QList<QNetworkAccessManager*> disconnected;
    observer.disconnectFromInterface(name, disconnected);

    EXPECT_EQ(disconnected, observer.Managers());
    changeSeenByEveryManager(observer, QNetworkAccessManager::NotAccessible);
    EXPECT_TRUE(reports.States().empty());
}

TEST(NetworkObserver, DetachingAllEndsEveryReportAndLaterAttachesWorkAgain)
{
    const QString name = someConfigurationName();
    if (name.isEmpty())
        GTEST_SKIP() << "this machine lists no network configuration";
    CTqNetworkObserver observer;
    Reports reports(observer);
    observer.attachToInterface(name);
    observer.attachToInterface(name);
    const auto managers = guards(observer);

    observer.detachFromAllInterfaces();
    EXPECT_TRUE(observer.Managers().isEmpty());
    EXPECT_TRUE(allDeleted(managers));

    observer.attachToInterface(name);
    ASSERT_EQ(observer.Managers().size(), 1);
    changeSeenByEveryManager(observer, QNetworkAccessManager::Accessible);
    EXPECT_EQ(reports.States(), std::vector<Accessibility>({QNetworkAccessManager::Accessible}));
}

TEST(NetworkObserver, DestroyingTheObserverDeletesItsManagers)
{
    const QString name = someConfigurationName();
    if (name.isEmpty())
        GTEST_SKIP() << "this machine lists no network configuration";
    auto pObserver = std::make_unique<CTqNetworkObserver>();
    pObserver->attachToInterface(name);
    const auto managers = guards(*pObserver);
    ASSERT_EQ(managers.size(), 1u);

    pObserver.reset();

    EXPECT_TRUE(allDeleted(managers));
}

TEST(NetworkObserver, TheDefaultInterfacesAreTheWiredAndWirelessOnesInSystemOrder)
{
    const QNetworkConfigurationManager configurations;
    QStringList known;
    for (const QNetworkConfiguration& configuration : configurations.allConfigurations())
        known << configuration.name();
    QStringList expected;
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceType type = networkInterface.type();
        if ((type == QNetworkInterface::Ethernet || type == QNetworkInterface::Wifi)
            && known.contains(networkInterface.name()))
            expected << networkInterface.name();
    }

    CTqNetworkObserver observer;
    observer.attachToDefaultInterfaces();

    QStringList attached;
    for (QNetworkAccessManager* pManager : observer.Managers())
        attached << pManager->configuration().name();
    EXPECT_EQ(attached, expected);
}

} // namespace

QT_WARNING_POP
