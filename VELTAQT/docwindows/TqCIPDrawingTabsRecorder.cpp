#include "TqCIPDrawingTabsRecorder.h"

#include <kernel/TqCIP.h>
#include <kernel/TqCIPDataStore.h>

namespace {

// Whether the recorder has joined the collector; it joins once a run.
bool& recorderAdded()
{
    static bool bRecorderAdded = false;
    return bRecorderAdded;
}

// The store takes every value as its decimal text.
CTqString number(int value)
{
    return CTqString(QString::number(value));
}

} // namespace

CTqCIPDrawingTabsRecorder::~CTqCIPDrawingTabsRecorder()
{
    if (CTqCIP* pCollector = GetTqCIP())
        pCollector->RemoveRecorder(this);
}

void CTqCIPDrawingTabsRecorder::StartRecording() {}

void CTqCIPDrawingTabsRecorder::StopRecording()
{
    CTqCIP* pCollector = GetTqCIP();
    CTqCIPDataStore* pStore = pCollector ? pCollector->GetDataStore() : nullptr;
    if (!pStore)
        return;
    // The maxima since the program started: a recording never resets them.
    const CTqString category(L"Drawings");
    pStore->add(category, CTqString(L"Documents"), number(10), m_nMaxDocuments);
    pStore->add(category, CTqString(L"Layouts"), number(22), m_nMaxLayouts);
    pStore->commit();
}

CTqCIPDrawingTabsRecorder* GetDrawingTabsRecorder()
{
    static CTqCIPDrawingTabsRecorder recorder;
    CTqCIP* pCollector = GetTqCIP();
    if (!pCollector)
        return nullptr;
    if (!recorderAdded()) {
        pCollector->AddRecorder(&recorder);
        recorderAdded() = true;
    }
    return &recorder;
}

void TqForgetDrawingTabsRecorderAddedForTest()
{
    recorderAdded() = false;
}
