#include "TqCIPDrawingTabsRecorder.h"

// TODO(usage recorder): stub bodies.

CTqCIPDrawingTabsRecorder::~CTqCIPDrawingTabsRecorder() = default;
void CTqCIPDrawingTabsRecorder::StartRecording() {}
void CTqCIPDrawingTabsRecorder::StopRecording() {}

CTqCIPDrawingTabsRecorder* GetDrawingTabsRecorder()
{
    return nullptr;
}
