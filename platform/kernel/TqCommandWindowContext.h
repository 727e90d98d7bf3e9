#pragma once

#include "TqString.h"

#include <vector>

// The command window's state of one document's current line, kept per
// document so each drawing has its own: the text typed and not yet handed
// on, the typed text the command processor already took, the prompt before
// them and the output that came after them, and the output gathered while
// it is postponed (written to the history in one batch instead of one line
// at a time).
class CTqCommandWindowContext
{
public:
    enum LinePart
    {
        kInput = 0,     // typed, not yet handed on: the editable part of the line
        kFlushed = 1,   // typed and taken by the command processor; not editable
        kPrefix = 2,    // rich text: output that came while the line held no input
        kSuffix = 3,    // rich text: output that came while the line held input
        kLineParts = 4
    };

    // The four strings in the order of LinePart.
    const CTqString* GetLineData() const { return m_line; }
    CTqString* GetLineData() { return m_line; }

    // The last character written to the line was a carriage return: the
    // next one starts the line again.
    bool IsCarriageReturn() const { return m_bCarriageReturn; }
    bool& IsCarriageReturn() { return m_bCarriageReturn; }

    bool IsPostponed() const { return m_bPostponed; }
    bool& IsPostponed() { return m_bPostponed; }

    // Finished lines (rich text) waiting for the next flush, oldest first.
    const std::vector<CTqString>& GetPostponedOutput() const { return m_postponedOutput; }
    std::vector<CTqString>& GetPostponedOutput() { return m_postponedOutput; }

private:
    CTqString m_line[kLineParts];
    bool m_bCarriageReturn = false;
    bool m_bPostponed = false;
    std::vector<CTqString> m_postponedOutput;
};
