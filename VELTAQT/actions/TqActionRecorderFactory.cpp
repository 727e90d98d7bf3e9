#include "TqActionRecorderFactory.h"

#include "TqActionRecorderImpl.h"

namespace {

TqRecordedCustomActionSink& testSink()
{
    static TqRecordedCustomActionSink s_sink;
    return s_sink;
}

} // namespace

std::unique_ptr<CTqActionRecorder> CreateTqActionRecorder(CTqDocument* pDocument)
{
    auto pRecorder = std::make_unique<CTqActionRecorderImpl>();
    pRecorder->SetDocument(pDocument);
    return pRecorder;
}

void SetTqActionRecorderTestSink(TqRecordedCustomActionSink sink)
{
    testSink() = std::move(sink);
}

bool CTqActionRecorderImpl::IsRecording() const
{
    return static_cast<bool>(testSink());
}

bool CTqActionRecorderImpl::IsDetailed() const
{
    return static_cast<bool>(testSink());
}

void CTqActionRecorderImpl::OnCustomAction(int kind, const std::vector<CTqCustomActionData>& data)
{
    m_customActions.emplace_back(kind, data);
    if (const TqRecordedCustomActionSink& sink = testSink())
        sink(m_pDocument, kind, data);
}
