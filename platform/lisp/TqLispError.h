#pragma once

#include <string>

// Ends an evaluation: an error of the dialect with its message, or a cancel
// that came back from the program. Never leaves the engine. On its way out
// it is offered once to the user's *error* handler; whether that happened,
// and whether a handler spoke, travels with it so outer frames and the
// engine neither offer it again nor report it over the handler.
class CTqLispError
{
public:
    explicit CTqLispError(std::wstring message, bool bCancel = false)
        : m_message(std::move(message)), m_bCancel(bCancel) {}

    static CTqLispError Cancel() { return CTqLispError(L"Function cancelled", true); }
    // What (exit) and (quit) end the running expression with.
    static CTqLispError Exit() { return CTqLispError(L"quit / exit abort"); }

    const std::wstring& Message() const { return m_message; }
    bool IsCancel() const { return m_bCancel; }

    bool IsOffered() const { return m_bOffered; }
    bool IsHandled() const { return m_bHandled; }
    // bHandled: a handler was called with it (it reports the error itself).
    void SetOffered(bool bHandled)
    {
        m_bOffered = true;
        m_bHandled = bHandled;
    }

private:
    std::wstring m_message;
    bool m_bCancel;
    bool m_bOffered = false;
    bool m_bHandled = false;
};
