#include "TqCIPPluginRecorder.h"

#include <kernel/TqCIP.h>
#include <kernel/TqCIPRecord.h>
#include <kernel/TqModule.h>

void CTqCIPPluginRecorder::OnPluginLoaded(const CTqAppInfo* pRecord)
{
    if (!pRecord || !m_bRecording)
        return;
    CTqCIP* pCollector = GetTqCIP();
    CTqCIPRecord* pCurrent = pCollector ? pCollector->GetCurrentRecord() : nullptr;
    if (!pCurrent)
        return;
    pCurrent->SetValue(CTqString(L"Plugin"), CTqString(L"Name"), 1, pRecord->GetAppName());
    pCurrent->SetValue(CTqString(L"Plugin"), CTqString(L"Type"), 2,
                       CTqAppInfo::TypeWord(pRecord->GetType()));
    pCurrent->Submit();
}
