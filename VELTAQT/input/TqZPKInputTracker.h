#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>

class CTqHitTestInfoImpl;
class CTqInputPointManagerImpl;
class CTqTrackerContext;

// The tracker of the extension interface's free-form input while it waits:
// it shows nothing and sends nothing (the wait's own loop takes clicks and
// typed input), but reads the keys pressed in the view, as the render
// library wants every key of a raw-input wait read, unless the caller's
// input kinds have bit 0x20.
class TQ_EXPORT CTqZPKInputTracker : public CTqTracker
{
public:
    static constexpr int kNoKeyReading = 0x20;

    CTqZPKInputTracker(CTqInputPointManagerImpl* pManager, int kinds);
    ~CTqZPKInputTracker() override;

    int GetKinds() const { return m_nKinds; }

    // Reads the view's event through the hit-test state; takes none.
    bool TrackEvent(QEvent* pEvent) override;
    virtual void Update(const CTqTrackerContext& context, const CTqHitTestInfoImpl* pHitInfo);
    virtual void DrawTracker(const CTqTrackerContext& context,
                             const CTqHitTestInfoImpl* pHitInfo) const;

private:
    CTqInputPointManagerImpl* m_pManager;   // not owned
    int m_nKinds;
};
