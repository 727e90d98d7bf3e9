#pragma once

#include <kernel/TqActionRecorder.h>

class CTqDocument;

// The action recorder of one document; it knows its document from the
// start.
// TODO(macros): recording action macros.
class CTqActionRecorderImpl : public CTqActionRecorder
{
public:
    void SetDocument(CTqDocument* pDocument) { m_pDocument = pDocument; }
    CTqDocument* GetDocument() const { return m_pDocument; }
    bool IsRecording() const override { return false; }
    bool IsPlaying() const override { return false; }

private:
    CTqDocument* m_pDocument = nullptr;
};
