#pragma once

#include <kit/TqExport.h>

#include <kernel/TqAppDataProgress.h>

// The progress of a long preparation of the user's data (building the
// default file locations). It counts steps but shows nothing. Finishing
// switches the display off, so of several builds in a row only the first
// would show.
// TODO(dialogs): the progress dialog.
class TQ_EXPORT CTqAppDataManager : public CTqAppDataProgress
{
public:
    static CTqAppDataManager* get();

    void setSteps(int steps) override;
    void startManager() override;
    void updateProgressbar() override;   // one step further, never past the last
    void finishManager() override;

    void setDisplayEnabled(bool bEnabled) { m_bDisplay = bEnabled; }
    bool isDisplayEnabled() const { return m_bDisplay; }
    bool isRunning() const { return m_bRunning; }
    int steps() const { return m_nSteps; }
    int currentStep() const { return m_nCurrent; }

private:
    CTqAppDataManager() = default;

    int m_nSteps = 0;
    int m_nCurrent = 0;
    bool m_bRunning = false;
    bool m_bDisplay = false;
};
