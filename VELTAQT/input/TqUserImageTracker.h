#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqTracker.h>

#include <kit/OdGePoint3d.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdTypes.h>

class CTqDocument;
class CTqHitTestInfoImpl;
class CTqTrackerContext;

// A tracker for a user's image shown at the cursor: it keeps the document
// the image belongs to (forgotten when that document goes) and works out
// how large the image's rectangle shows on screen, in pixels. The size is
// known only for a rectangle the view shows square to the screen, neither
// turned nor sheared, and at least 10 pixels each way; it is capped at
// 2048 each way. Nothing is drawn yet: whoever shows the image asks
// CalculateImageSize.
// TODO(user images): the image itself, drawn in Update and DrawTracker.
class TQ_EXPORT CTqUserImageTracker : public CTqTracker,
                                      public OdStaticRxObject<CTqDocumentManagerReactor>
{
public:
    static constexpr int kMinimumSize = 10;
    static constexpr int kMaximumSize = 2048;

    explicit CTqUserImageTracker(CTqDocument* pDocument);
    ~CTqUserImageTracker() override;

    virtual void Update(const CTqTrackerContext& context, const CTqHitTestInfoImpl* pHitInfo);
    virtual void DrawTracker(const CTqTrackerContext& context, const CTqHitTestInfoImpl* pHitInfo) const;
    virtual void DrawDDTracker(const CTqTrackerContext& context, const CTqHitTestInfoImpl* pHitInfo) const;

    CTqDocument* GetDocument() const { return m_pDocument; }
    bool IsActive() const { return m_bActive; }
    void SetActive(bool bActive) { m_bActive = bActive; }

    // The image's rectangle in drawing coordinates, lower and upper corner.
    void SetImageRectangle(const OdGePoint3d& lower, const OdGePoint3d& upper);
    const OdGePoint3d& GetLowerCorner() const { return m_lower; }
    const OdGePoint3d& GetUpperCorner() const { return m_upper; }

    // The size in pixels as CalculateImageSize found it; -1 and -1 while
    // there is none.
    OdInt32 GetImageWidth() const { return m_nImageWidth; }
    OdInt32 GetImageHeight() const { return m_nImageHeight; }
    void CalculateImageSize(const CTqTrackerContext& context);

    // The tracker's document goes: the tracker forgets it.
    void DocumentToBeDestroyed(CTqDocument* pDocument) override;

    // The image is painted with the view's painter: no drawing surface of
    // its own to make or free.
    void CreateOwnerDrawDC() {}
    void DestroyOwnerDrawDC() {}

private:
    CTqDocument* m_pDocument;
    bool m_bActive = false;
    OdGePoint3d m_lower;
    OdGePoint3d m_upper;
    OdInt32 m_nImageWidth = -1;
    OdInt32 m_nImageHeight = -1;
};
