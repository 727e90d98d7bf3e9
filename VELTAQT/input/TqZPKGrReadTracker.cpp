#include "TqZPKGrReadTracker.h"

#include "commands/TqSendCommand.h"

#include <commandsbase/TqCursor.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqString.h>

#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqTrackerContext.h>

#include <kit/OdGeContext.h>

#include <QEvent>

#include <cfloat>

namespace {

const OdGePoint3d kNoPoint(DBL_MAX, DBL_MAX, DBL_MAX);

} // namespace

CTqZPKGrReadTracker::CTqZPKGrReadTracker(CTqDocument* pDocument,
                                         CTqInputPointManagerImpl* pManager, int trackFlags,
                                         bool bReportMotion, int cursorType)
    : CTqTracker(QStringLiteral("CTqZPKGrReadTracker"))
    , m_pDocument(pDocument)
    , m_pManager(pManager)
    , m_nTrackFlags(trackFlags)
    , m_bReportMotion(bReportMotion)
    , m_nCursorType(cursorType)
    , m_lastPoint(kNoPoint)
{
}

CTqZPKGrReadTracker::~CTqZPKGrReadTracker() = default;

bool CTqZPKGrReadTracker::TrackEvent(QEvent* pEvent)
{
    if (!pEvent || !m_pManager)
        return false;
    switch (static_cast<int>(pEvent->type())) {
    case CTqCustomEvent::kWaitBegins:
        // Where the cursor stands as the wait begins is no move.
        m_lastPoint = m_pManager->GetPrimaryPoint();
        return false;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    CTqHitTestInfoImpl* pHitInfo = m_pManager->GetHitTestInfoImpl();
    return Update(CTqTrackerContext(m_pManager, pHitInfo->GetView()), pHitInfo);
}

bool CTqZPKGrReadTracker::Update(const CTqTrackerContext& context, CTqHitTestInfoImpl* pHitInfo)
{
    if (!pHitInfo)
        return false;
    if (m_nCursorType == 1)
        pHitInfo->DisableCursor();
    if (!m_bArmed)
        return false;
    if (pHitInfo->IsKeyboardOrCommandStringEvent()) {
        m_lastPoint = kNoPoint;
        m_lastString = pHitInfo->GetCommandString();
        m_bStringEvent = true;
        Send(OdResBuf::kRtString, nullptr, m_lastString);
        return true;
    }
    const bool bButton = pHitInfo->IsButtonEvent();
    if (!bButton && !pHitInfo->IsPlainMotion())
        return false;
    CTqInputPointManagerImpl* pManager =
        context.GetInputPointManager() ? context.GetInputPointManager() : m_pManager;
    const OdGePoint3d point = CTqCursor::GetFinalPoint(pManager);
    if (bButton) {
        m_lastPoint = kNoPoint;
        m_bMotionEvent = false;
        Send(OdResBuf::kRtPoint3d, &point, QString());
        return true;
    }
    if (!m_bReportMotion || point.isEqualTo(m_lastPoint, OdGeContext::gTol))
        return false;
    m_lastPoint = point;
    m_bMotionEvent = true;
    Send(OdResBuf::kRtPoint3d, &point, QString());
    return true;
}

void CTqZPKGrReadTracker::DrawTracker(const CTqTrackerContext& /*context*/,
                                      const CTqHitTestInfoImpl* /*pHitInfo*/) const
{
}

void CTqZPKGrReadTracker::Send(int type, const OdGePoint3d* pPoint, const QString& text)
{
    // One value per arming: the value ends the wait.
    m_bArmed = false;
    if (type == OdResBuf::kRtString) {
        const CTqString value(text);
        TqSendCommand(true, m_pDocument, nullptr, OdResBuf::kRtString, value.c_str(),
                      OdResBuf::kRtNone);
    } else {
        TqSendCommand(true, m_pDocument, nullptr, OdResBuf::kRtPoint3d, pPoint, OdResBuf::kRtNone);
    }
}
