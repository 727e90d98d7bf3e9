#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>

#include <kit/OdGePoint3d.h>

#include <QString>

class CTqDocument;
class CTqHitTestInfoImpl;
class CTqInputPointManagerImpl;
class CTqTrackerContext;

// The tracker of a graphic read while it waits: it turns the next event of
// the view into input for the waiting request, at most one per arming.
// A key pressed in the view is sent as its text (5005), a button press as
// the cursor's point (5009), and, when motion is reported, a move of the
// cursor's point as that point (5009). The cursor's place when the wait
// begins counts as sent, so a move that stays there sends nothing.
class TQ_EXPORT CTqZPKGrReadTracker : public CTqTracker
{
public:
    // cursorType: 1 hides the cursor, 2 the caller shows the pick box.
    CTqZPKGrReadTracker(CTqDocument* pDocument, CTqInputPointManagerImpl* pManager,
                        int trackFlags, bool bReportMotion, int cursorType);
    ~CTqZPKGrReadTracker() override;

    // Reads the view's event through the hit-test state; takes the events
    // it sent on, so nothing else acts on them too.
    bool TrackEvent(QEvent* pEvent) override;
    // Returns whether it sent something.
    virtual bool Update(const CTqTrackerContext& context, CTqHitTestInfoImpl* pHitInfo);
    virtual void DrawTracker(const CTqTrackerContext& context,
                             const CTqHitTestInfoImpl* pHitInfo) const;

    int GetTrackFlags() const { return m_nTrackFlags; }
    int GetCursorType() const { return m_nCursorType; }
    bool IsArmed() const { return m_bArmed; }
    // What the last send was: a move, or the text of a key.
    bool IsMotionEvent() const { return m_bMotionEvent; }
    bool IsStringEvent() const { return m_bStringEvent; }
    const OdGePoint3d& GetLastPoint() const { return m_lastPoint; }
    const QString& GetLastString() const { return m_lastString; }

private:
    void Send(int type, const OdGePoint3d* pPoint, const QString& text);

    CTqDocument* m_pDocument;                // not owned
    CTqInputPointManagerImpl* m_pManager;    // not owned
    int m_nTrackFlags;
    bool m_bReportMotion;
    int m_nCursorType;
    bool m_bMotionEvent = false;
    bool m_bStringEvent = false;
    OdGePoint3d m_lastPoint;
    QString m_lastString;
    bool m_bArmed = true;
};
