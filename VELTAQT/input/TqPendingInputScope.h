#pragma once

#include <renderbase/TqInputContext.h>

// The request counts as pending while it takes its answer (IsPending), so
// input sent to the document meanwhile answers it; lowered again however
// the wait ends.
class CTqPendingInputScope
{
public:
    explicit CTqPendingInputScope(CTqInputContext* pContext) : m_pContext(pContext)
    {
        m_pContext->IncrementPending();
    }
    ~CTqPendingInputScope() { m_pContext->DecrementPending(); }
    CTqPendingInputScope(const CTqPendingInputScope&) = delete;
    CTqPendingInputScope& operator=(const CTqPendingInputScope&) = delete;

private:
    CTqInputContext* m_pContext;
};
