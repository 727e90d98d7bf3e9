#pragma once

#include <kit/TqExport.h>

#include <kit/OdString.h>

// Records the values of chosen system variables for the usage-data
// collector. This product has no collector, so there is no recorder.
class TQ_EXPORT CTqCIPVariableRecorder
{
public:
    // Null: no usage data is collected.
    static CTqCIPVariableRecorder* GetRecorder();
    // Starts watching a variable.
    virtual void RegisterVariable(const OdString& name) = 0;

protected:
    virtual ~CTqCIPVariableRecorder() = default;
};
