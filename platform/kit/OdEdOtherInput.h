#pragma once

#include "TqExport.h"

#include "OdString.h"

// The user answered a request made with OdEd::kInpThrowOther with text it
// could not read as its value or one of its keywords: the command decides
// what the text means (ZOOM reads "2x" as a scale, for one).
class TQ_EXPORT OdEdOtherInput
{
public:
    explicit OdEdOtherInput(const OdString& text) : m_text(text) {}
    virtual ~OdEdOtherInput() = default;

    // The text as typed, trailing blanks cut.
    const OdString& string() const { return m_text; }

private:
    OdString m_text;
};
