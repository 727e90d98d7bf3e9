#pragma once

class CTqDocument;

// The default cursor tracker of one document: it follows the cursor while
// no input request runs. Its idle mouse handling comes with the trackers.
class CTqMainTracker
{
public:
    explicit CTqMainTracker(CTqDocument* pDocument) : m_pDocument(pDocument) {}

    CTqDocument* GetDocument() const { return m_pDocument; }

private:
    CTqDocument* m_pDocument;
};
