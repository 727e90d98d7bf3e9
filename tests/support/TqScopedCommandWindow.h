#pragma once

#include <kernel/TqCommandWindowBase.h>

// Registers a command window for the length of a scope and puts back the
// one registered before (the main window's own, when there is one).
class CTqScopedCommandWindow
{
public:
    explicit CTqScopedCommandWindow(CTqCommandWindowBase* pWindow)
        : m_pPrevious(GetTqCommandWindow())
    {
        SetTqCommandWindow(pWindow);
    }
    ~CTqScopedCommandWindow() { SetTqCommandWindow(m_pPrevious); }

    CTqScopedCommandWindow(const CTqScopedCommandWindow&) = delete;
    CTqScopedCommandWindow& operator=(const CTqScopedCommandWindow&) = delete;

private:
    CTqCommandWindowBase* m_pPrevious;
};
