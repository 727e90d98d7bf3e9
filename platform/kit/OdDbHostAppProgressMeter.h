#pragma once

#include "TqExport.h"

#include "OdString.h"

// Progress of a long kit operation (loading, saving, regenerating). The
// kit's own meter shows nothing but keeps what it was told, so a host or a
// test can read it; a host with a progress display implements its own.
class TQ_EXPORT OdDbHostAppProgressMeter
{
public:
    virtual ~OdDbHostAppProgressMeter();

    // Begins an operation; resets the progress to 0.
    virtual void start(const OdString& displayString = OdString::kEmpty);
    virtual void stop();
    // One step further.
    virtual void meterProgress();
    // The number of steps the operation will take.
    virtual void setLimit(int max);

    bool isRunning() const { return m_bRunning; }
    const OdString& displayString() const { return m_displayString; }
    int limit() const { return m_nLimit; }
    int progress() const { return m_nProgress; }

private:
    OdString m_displayString;
    int m_nLimit = 0;
    int m_nProgress = 0;
    bool m_bRunning = false;
};
