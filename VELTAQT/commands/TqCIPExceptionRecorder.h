#pragma once

#include <kit/TqExport.h>

#include <kernel/TqCIPRecorder.h>
#include <kernel/TqString.h>

class CTqDocument;

// Records the kit errors that end a command for the usage-data collector:
// the command's global name and the error's description, submitted
// together. One instance serves the program; it joins the collector the
// first time it is asked for while there is one.
class TQ_EXPORT CTqCIPExceptionRecorder : public CTqCIPRecorder
{
public:
    void StartRecording() override {}
    void StopRecording() override {}

    // Nothing when there is no collector or it gives no current record.
    // The document is not looked at.
    void RecordException(CTqDocument* pDocument, const CTqString& commandName,
                         const CTqString& description);

    // Takes the instance out of the collector (when there is one) at the
    // end of the program; the next GetCIPExceptionRecorder adds it again.
    static void Release();
};

// The program's exception recorder; null while the kernel has no
// usage-data collector.
TQ_EXPORT CTqCIPExceptionRecorder* GetCIPExceptionRecorder();
