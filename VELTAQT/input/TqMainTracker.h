#pragma once

#include <kernel/TqTracker.h>

class CTqDocument;

// The default cursor tracker of one document, named "CTqMainTracker": it
// follows the cursor while no input request runs, so the input engine keeps
// it listed for good.
// TODO(input engine): its idle mouse handling.
class CTqMainTracker : public CTqTracker
{
public:
    explicit CTqMainTracker(CTqDocument* pDocument)
        : CTqTracker(QStringLiteral("CTqMainTracker"))
        , m_pDocument(pDocument)
    {
    }

    CTqDocument* GetDocument() const { return m_pDocument; }

private:
    CTqDocument* m_pDocument;
};
