#pragma once

#include <kit/TqExport.h>

// A source of usage data. The collector starts a recorder when it is added
// and stops it before it is removed; while it records, the recorder writes
// its entries to the collector's current record.
class TQ_EXPORT CTqCIPRecorder
{
public:
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual ~CTqCIPRecorder();
};
