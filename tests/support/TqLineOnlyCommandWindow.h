#pragma once

#include <kernel/TqCommandWindowBase.h>

// A command window that keeps one line for all documents and writes
// nothing: for tests of what other subsystems read from and set on the line.
class CTqLineOnlyCommandWindow : public CTqCommandWindowBase
{
public:
    CTqCommandWindowContext* GetContext() override { return &m_line; }
    CTqCommandWindowContext* GetContext(const CTqDocument*) override { return &m_line; }
    CTqDocument* GetTqDocument() const override { return m_pShown; }
    void SwitchDocumentContext(CTqDocument* pDocument) override { m_pShown = pDocument; }
    void AddPrompt(const CTqString&, const CTqDocument*) override {}
    // What was typed on the line, taken or not.
    bool HasLiteralInput(const CTqDocument*) override
    {
        return !m_line.GetLineData()[CTqCommandWindowContext::kInput].isEmpty()
               || !m_line.GetLineData()[CTqCommandWindowContext::kFlushed].isEmpty();
    }
    void UpdateCommandLine(bool) override {}
    void EnablePostponedOutput(bool bOn) override { m_line.IsPostponed() = bOn; }

    CTqCommandWindowContext m_line;
    CTqDocument* m_pShown = nullptr;
};
