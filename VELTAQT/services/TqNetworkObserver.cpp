#include "TqNetworkObserver.h"

#include <QNetworkConfiguration>
#include <QNetworkConfigurationManager>
#include <QNetworkInterface>

#include <utility>

// See the header: the bearer API is deprecated in Qt 5.15 but has no
// replacement there.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

CTqNetworkObserver::CTqNetworkObserver() = default;

CTqNetworkObserver::~CTqNetworkObserver()
{
    detachFromAllInterfaces();
}

void CTqNetworkObserver::attachToDefaultInterfaces()
{
    // Linux names its wired and wireless interfaces in several schemes
    // ("eth0", "enp3s0", "wlan0", "wlp2s0"): their type picks them, not
    // their name.
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        const QNetworkInterface::InterfaceType type = networkInterface.type();
        if (type == QNetworkInterface::Ethernet || type == QNetworkInterface::Wifi)
            attachToInterface(networkInterface.name());
    }
}

void CTqNetworkObserver::attachToInterface(const QString& name)
{
    const QNetworkConfigurationManager configurations;
    const QList<QNetworkConfiguration> all = configurations.allConfigurations();
    for (const QNetworkConfiguration& configuration : all) {
        if (configuration.name() != name)
            continue;
        auto* pManager = new QNetworkAccessManager;
        pManager->setConfiguration(configuration);
        connect(pManager, &QNetworkAccessManager::networkAccessibleChanged, this,
                &CTqNetworkObserver::onNetworkInterfaceChanged);
        m_managers.append(pManager);
        return;
    }
}

void CTqNetworkObserver::disconnectFromInterface(const QString& name,
                                                 QList<QNetworkAccessManager*>& managers)
{
    for (QNetworkAccessManager* pManager : qAsConst(m_managers)) {
        if (pManager->configuration().name() != name)
            continue;
        managers.append(pManager);
        disconnect(pManager, &QNetworkAccessManager::networkAccessibleChanged, this,
                   &CTqNetworkObserver::onNetworkInterfaceChanged);
    }
}

void CTqNetworkObserver::detachFromInterface(const QString& name)
{
    QList<QNetworkAccessManager*> detached;
    disconnectFromInterface(name, detached);
    for (QNetworkAccessManager* pManager : qAsConst(detached)) {
        m_managers.removeAll(pManager);
        delete pManager;
    }
}

void CTqNetworkObserver::detachFromAllInterfaces()
{
    // Taken out first, so the list never holds a deleted manager.
    const QList<QNetworkAccessManager*> managers = std::exchange(m_managers, {});
    for (QNetworkAccessManager* pManager : managers) {
        disconnect(pManager, &QNetworkAccessManager::networkAccessibleChanged, this,
                   &CTqNetworkObserver::onNetworkInterfaceChanged);
        delete pManager;
    }
}

void CTqNetworkObserver::onNetworkInterfaceChanged(
    QNetworkAccessManager::NetworkAccessibility state)
{
    emit networkAccessibleChanged(state);
}

QT_WARNING_POP
