#pragma once

#include <kit/TqExport.h>

#include <functional>
#include <memory>
#include <vector>

class CTqActionRecorder;
class CTqCustomActionData;
class CTqDocument;

// The action recorder of pDocument, which knows its document from the
// start; the document owns it through the kernel's interface.
TQ_EXPORT std::unique_ptr<CTqActionRecorder> CreateTqActionRecorder(CTqDocument* pDocument);

// Tests only. While a sink is set, every recorder records in detail
// (IsRecording and IsDetailed answer true) and hands each custom action it
// records to the sink with its document; an empty sink switches recording
// off again.
using TqRecordedCustomActionSink =
    std::function<void(CTqDocument* pDocument, int kind, const std::vector<CTqCustomActionData>& data)>;
TQ_EXPORT void SetTqActionRecorderTestSink(TqRecordedCustomActionSink sink);
