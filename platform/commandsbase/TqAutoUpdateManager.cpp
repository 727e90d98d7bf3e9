#include "TqAutoUpdateManager.h"

#include <kernel/TqCustomEvent.h>

#include <QCoreApplication>
#include <QPointer>

CTqAutoUpdateManager::CTqAutoUpdateManager(QObject* pParent) : QObject(pParent) {}

bool CTqAutoUpdateManager::event(QEvent* pEvent)
{
    if (pEvent->type() == static_cast<QEvent::Type>(CTqCustomEvent::kCommandWindowShown)) {
        ++m_nShown;
        m_lastShown = QDateTime::currentDateTime();
        return true;
    }
    return QObject::event(pEvent);
}

void CTqAutoUpdateManager::StartAppCast(int /*days*/)
{
    ++m_nAppCastRequests;
}

CTqAutoUpdateManager* GetTqAutoUpdateManager()
{
    static QPointer<CTqAutoUpdateManager> s_pManager;
    if (!s_pManager && QCoreApplication::instance())
        s_pManager = new CTqAutoUpdateManager(QCoreApplication::instance());
    return s_pManager;
}
