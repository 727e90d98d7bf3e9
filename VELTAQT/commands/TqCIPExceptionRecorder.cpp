#include "TqCIPExceptionRecorder.h"

#include <kernel/TqCIP.h>
#include <kernel/TqCIPRecord.h>

namespace {

CTqCIPExceptionRecorder& instance()
{
    static CTqCIPExceptionRecorder s_recorder;
    return s_recorder;
}

// Whether the instance has been added to the collector.
bool s_bRegistered = false;

} // namespace

CTqCIPExceptionRecorder* GetCIPExceptionRecorder()
{
    CTqCIPExceptionRecorder& recorder = instance();
    CTqCIP* pCollector = GetTqCIP();
    if (!pCollector)
        return nullptr;
    if (!s_bRegistered) {
        pCollector->AddRecorder(&recorder);
        s_bRegistered = true;
    }
    return &recorder;
}

void CTqCIPExceptionRecorder::RecordException(CTqDocument* /*pDocument*/,
                                              const CTqString& commandName,
                                              const CTqString& description)
{
    CTqCIP* pCollector = GetTqCIP();
    CTqCIPRecord* pRecord = pCollector ? pCollector->GetCurrentRecord() : nullptr;
    if (!pRecord)
        return;
    pRecord->SetValue(CTqString(L"Exception"), CTqString(L"Name"), 1, commandName);
    pRecord->SetValue(CTqString(L"Exception"), CTqString(L"Description"), 2, description);
    pRecord->Submit();
}

void CTqCIPExceptionRecorder::Release()
{
    if (CTqCIP* pCollector = GetTqCIP())
        pCollector->RemoveRecorder(&instance());
    s_bRegistered = false;
}
