#pragma once

#include <kit/TqExport.h>

#include <kernel/TqCIPRecorder.h>

class CTqAppInfo;

// Records the add-ins that the user loads for the usage-data collector:
// each one's application name and type word, submitted together, while it
// records. The add-in list holds one and adds it to the collector with its
// first successful load.
class TQ_EXPORT CTqCIPPluginRecorder : public CTqCIPRecorder
{
public:
    void StartRecording() override { m_bRecording = true; }
    void StopRecording() override { m_bRecording = false; }
    bool IsRecording() const { return m_bRecording; }

    // Nothing for null, while not recording, or when there is no collector
    // or it gives no current record.
    void OnPluginLoaded(const CTqAppInfo* pRecord);

private:
    bool m_bRecording = false;
};
