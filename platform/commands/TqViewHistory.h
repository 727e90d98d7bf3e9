#pragma once

#include <kit/OdDbObjectReactor.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdSmartPtr.h>

#include <cstddef>
#include <deque>

class OdDbViewportTableRecord;

// The views model space showed before its last zooms and pans, newest last
// and at most kMaxViews of them: ZOOM Previous goes back through them. It
// rides on the drawing's active viewport record as a transient reactor, so
// it lives exactly as long as the drawing, is never saved and leaves nothing
// behind when the drawing closes.
class CTqViewHistory : public OdDbObjectReactor
{
public:
    struct View
    {
        OdGePoint2d center;
        double height = 0.0;
    };
    static constexpr std::size_t kMaxViews = 10;

    // The record's history; with bCreate one is attached when it has none,
    // otherwise null then.
    static OdSmartPtr<CTqViewHistory> Of(OdDbViewportTableRecord* pRecord, bool bCreate);

    // Keeps view as the newest; the oldest goes when there are more than
    // kMaxViews.
    void Push(const View& view);
    // The newest view, taken off; false when there is none.
    bool Pop(View& view);
    std::size_t Count() const { return m_views.size(); }

private:
    std::deque<View> m_views;
};
