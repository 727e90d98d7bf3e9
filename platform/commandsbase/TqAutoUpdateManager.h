#pragma once

#include <kit/TqExport.h>

#include <QDateTime>
#include <QObject>

// The update checker, as far as the command window reaches it: it hears
// when the command window became visible (the moment the program is ready
// to tell the user of an update) and keeps a record of it.
// TODO(update check): look for updates and offer them.
class TQ_EXPORT CTqAutoUpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit CTqAutoUpdateManager(QObject* pParent = nullptr);

    // Asks for the update feed; the interval in days, -1 for the
    // product's default. Nothing is fetched: this build looks for updates
    // nowhere (no network access), so the request is only recorded.
    void StartAppCast(int days);
    int appCastRequests() const { return m_nAppCastRequests; }

    // How often the command window was reported visible, and when last.
    int shownCount() const { return m_nShown; }
    QDateTime lastShown() const { return m_lastShown; }

protected:
    bool event(QEvent* pEvent) override;

private:
    int m_nShown = 0;
    int m_nAppCastRequests = 0;
    QDateTime m_lastShown;
};

// The program's update manager, made on first request as a child of the
// application object (so it goes with it); null without one.
TQ_EXPORT CTqAutoUpdateManager* GetTqAutoUpdateManager();
