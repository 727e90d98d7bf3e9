#include "TqDynamicInputTracker.h"

CTqDynamicInputTracker* CTqDynamicInputTracker::GetTracker(const CTqDocument* /*pDocument*/)
{
    return nullptr;
}

CTqDynamicInputTracker::CTqDynamicInputTracker(const CTqDocument* pDocument)
    : m_pDocument(pDocument)
{
}

bool CTqDynamicInputTracker::processEvent(QKeyEvent* /*pEvent*/, bool /*bFromCommandLine*/,
                                          bool /*bRelease*/)
{
    return false;
}

bool CTqDynamicInputTracker::inputMethodEvent(QInputMethodEvent* /*pEvent*/)
{
    return false;
}

void CTqDynamicInputTracker::SetSwitchToKeywordInput(bool bOn, const CTqString& text)
{
    m_bKeywordInput = bOn;
    m_keywordText = bOn ? text : CTqString();
}

void CTqDynamicInputTracker::SetSwitchToPointerInput(bool bOn)
{
    if (!bOn)
        return;
    m_bKeywordInput = false;
    m_bKeywordListShown = false;
    m_keywordText = CTqString();
}

void CTqDynamicInputTracker::updateTracker(void* /*pData*/)
{
    ++m_nUpdates;
}
