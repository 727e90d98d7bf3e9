#pragma once

#include <kit/TqExport.h>

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

// Qt 5.15 deprecates its bearer API (network configurations and a manager's
// accessibility) with no replacement in Qt 5; it still works there and is the
// only way to bind a manager to one interface, so its warnings are silenced
// around this class rather than for the whole build.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Watches chosen network interfaces and reports every change of their
// accessibility through one signal. Each attach adds its own manager, bound
// to the interface's network configuration, even for a name already
// attached; the managers have no Qt parent and are deleted by the observer
// on detach or with it. The states pass through unchanged and are not kept.
class TQ_EXPORT CTqNetworkObserver : public QObject
{
    Q_OBJECT
public:
    CTqNetworkObserver();
    ~CTqNetworkObserver() override;
    CTqNetworkObserver(const CTqNetworkObserver&) = delete;
    CTqNetworkObserver& operator=(const CTqNetworkObserver&) = delete;

    // Attaches the machine's wired and wireless interfaces, in the order the
    // system lists them.
    void attachToDefaultInterfaces();
    // Adds a manager for the first network configuration named name; nothing
    // when the system knows no such configuration.
    void attachToInterface(const QString& name);
    // Disconnects, removes and deletes every manager attached to name.
    void detachFromInterface(const QString& name);
    // Disconnects and deletes every manager; the list is left empty.
    void detachFromAllInterfaces();
    // Appends the managers attached to name to managers and stops relaying
    // their signal; they stay in this observer's list.
    void disconnectFromInterface(const QString& name, QList<QNetworkAccessManager*>& managers);

    // The managers in attach order, for tests and diagnostics: still owned
    // by the observer.
    const QList<QNetworkAccessManager*>& Managers() const { return m_managers; }

signals:
    void networkAccessibleChanged(QNetworkAccessManager::NetworkAccessibility state);

public slots:
    void onNetworkInterfaceChanged(QNetworkAccessManager::NetworkAccessibility state);

private:
    QList<QNetworkAccessManager*> m_managers;   // owned; no Qt parent
};

QT_WARNING_POP
