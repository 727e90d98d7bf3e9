#pragma once

#include <kit/TqExport.h>

#include "TqIncrementalTimerInfo.h"

#include <QMutex>
#include <QString>

// One named accumulator of the timing scopes. The manager owns it; its
// address stays valid for the rest of the process.
class TQ_EXPORT CTqIncrementalTimer
{
public:
    explicit CTqIncrementalTimer(const QString& name);

    QString name() const { return m_name; }
    CTqIncrementalTimerInfo getInfo() const;
    void reset();   // forgets what was gathered; open scopes still close safely

    // A disabled timer ignores new scopes even while the manager measures.
    void enable(bool bEnable);
    bool isEnabled() const;

    // Used by the scopes. Begin returns false when this timer does not
    // measure now; then End must not be called for that scope.
    bool Begin();
    void End(OdUInt64 elapsedNanoseconds);
    // Notes where a scope began (nanoseconds from the process's start) and
    // its depth among the open scopes; only the first one is kept.
    void NoteStart(OdInt64 startNanoseconds, OdInt32 depth);

private:
    const QString m_name;
    mutable QMutex m_mutex;
    CTqIncrementalTimerInfo m_info;
    bool m_bEnabled = true;
};
