#pragma once

#include <string>

// Ends an evaluation: an error of the dialect with its message, or a cancel
// that came back from the program. Never leaves the engine.
class CTqLispError
{
public:
    explicit CTqLispError(std::wstring message, bool bCancel = false)
        : m_message(std::move(message)), m_bCancel(bCancel) {}

    static CTqLispError Cancel() { return CTqLispError(L"Function cancelled", true); }

    const std::wstring& Message() const { return m_message; }
    bool IsCancel() const { return m_bCancel; }

private:
    std::wstring m_message;
    bool m_bCancel;
};
