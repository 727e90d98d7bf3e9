#pragma once

#include <kit/TqExport.h>

// The progress of a long preparation of the user's data (building the
// default file locations), as the profiles report it. The main window
// implements it and the start-up registers it with SetTqAppDataProgress.
class TQ_EXPORT CTqAppDataProgress
{
public:
    virtual ~CTqAppDataProgress();

    // The number of steps the preparation will take.
    virtual void setSteps(int steps) = 0;
    virtual void startManager() = 0;
    // One step further, never past the last.
    virtual void updateProgressbar() = 0;
    virtual void finishManager() = 0;
};

// The registered progress, or null while nobody follows the preparation
// (then it runs without counting). Not owned.
TQ_EXPORT CTqAppDataProgress* GetTqAppDataProgress();
TQ_EXPORT void SetTqAppDataProgress(CTqAppDataProgress* pProgress);
