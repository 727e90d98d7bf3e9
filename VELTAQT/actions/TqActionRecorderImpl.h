#pragma once

class CTqDocument;

// The action recorder of one document; it knows its document from the
// start.
// TODO(macros): recording action macros.
class CTqActionRecorderImpl
{
public:
    void SetDocument(CTqDocument* pDocument) { m_pDocument = pDocument; }
    CTqDocument* GetDocument() const { return m_pDocument; }
    bool IsRecording() const { return false; }
    bool IsPlaying() const { return false; }

private:
    CTqDocument* m_pDocument = nullptr;
};
