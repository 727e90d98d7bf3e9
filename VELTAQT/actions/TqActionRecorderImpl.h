#pragma once

#include <kernel/TqActionRecorder.h>

#include <utility>
#include <vector>

class CTqDocument;

// The action recorder of one document; it knows its document from the
// start. It records only while a test has switched recording on
// (SetTqActionRecorderTestSink): then it answers that it records in detail
// and passes each custom action to the test.
// TODO(macros): recording action macros.
class CTqActionRecorderImpl : public CTqActionRecorder
{
public:
    using CustomAction = std::pair<int, std::vector<CTqCustomActionData>>;

    void SetDocument(CTqDocument* pDocument) { m_pDocument = pDocument; }
    CTqDocument* GetDocument() const { return m_pDocument; }
    bool IsRecording() const override;
    bool IsPlaying() const override { return false; }
    bool IsDetailed() const override;
    void OnCustomAction(int kind, const std::vector<CTqCustomActionData>& data) override;

    // The custom actions recorded, oldest first.
    const std::vector<CustomAction>& GetCustomActions() const { return m_customActions; }

private:
    CTqDocument* m_pDocument = nullptr;
    std::vector<CustomAction> m_customActions;
};
