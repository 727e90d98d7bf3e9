#include "TqActionRecorderFactory.h"

#include "TqActionRecorderImpl.h"

std::unique_ptr<CTqActionRecorder> CreateTqActionRecorder(CTqDocument* pDocument)
{
    auto pRecorder = std::make_unique<CTqActionRecorderImpl>();
    pRecorder->SetDocument(pDocument);
    return pRecorder;
}
