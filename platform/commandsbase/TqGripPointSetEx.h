#pragma once

#include <kit/TqExport.h>

#include <functional>

class CTqDocument;

// The grips of one document, as the commands reach them. The grips belong
// to the document's main selection set and are painted by its display
// device; this front asks for them to be brought up to date. Cheap to make:
// it holds only the document.
class TQ_EXPORT CTqGripPointSetEx
{
public:
    // The grips of pDocument; a front on no document does nothing.
    static CTqGripPointSetEx GetInstance(CTqDocument* pDocument);

    // Every grip is placed again from its object; with bRegen the views
    // are drawn anew, so the grips show at once. The update observer hears
    // each call.
    // TODO(grips): the grip markers and their hot states; the view paints
    // the selection's highlight only.
    void UpdateAllGrips(bool bRegen);

    CTqDocument* GetDocument() const { return m_pDocument; }

    // Told every update (its document and bRegen); an empty function
    // removes it. For the document's tests.
    using UpdateObserver = std::function<void(CTqDocument* pDocument, bool bRegen)>;
    static void SetUpdateObserver(UpdateObserver observer);

private:
    explicit CTqGripPointSetEx(CTqDocument* pDocument) : m_pDocument(pDocument) {}

    CTqDocument* m_pDocument;
};
