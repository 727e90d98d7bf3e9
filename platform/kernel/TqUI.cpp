#include "TqUI.h"

#include <QCoreApplication>

CTqUI::~CTqUI() = default;

bool CTqUI::ProcessMouseClick(int /*button*/, int /*modifiers*/)
{
    return false;
}

bool CTqUI::ProcessDoubleClick(const CTqHitTestInfoImpl& /*hitTest*/)
{
    return false;
}

bool CTqUI::DisplayContextMenu()
{
    return false;
}

void CTqUI::CheckEvents(bool bInput, bool /*bPaint*/, bool /*bTimers*/, bool /*bPosted*/)
{
    // Qt lets paints, timers and posted events through together; only the
    // user's input can be held back.
    QCoreApplication::processEvents(bInput ? QEventLoop::AllEvents
                                           : QEventLoop::ExcludeUserInputEvents);
}

namespace {

CTqUI* s_pUI = nullptr;

} // namespace

CTqUI* GetTqUI()
{
    return s_pUI;
}

void SetTqUI(CTqUI* pUI)
{
    s_pUI = pUI;
}
