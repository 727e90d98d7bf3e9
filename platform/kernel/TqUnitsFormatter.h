#pragma once

#include "TqString.h"

#include <kit/OdGePoint3d.h>

// Turns the user's text into values and back. This default formatter knows
// plain decimal numbers only (C locale, "." as the decimal point): it is not
// bound to a drawing, so unit forms and relative input are not understood.
class CTqUnitsFormatter
{
public:
    static constexpr int kParsed = 5100;
    static constexpr int kError = -5001;

    CTqUnitsFormatter() = default;

    // "x,y" or "x,y,z", blanks allowed around each number. The point is
    // zeroed first, so a missing z is 0 and text that does not parse leaves
    // (0, 0, 0). Returns kParsed or kError.
    int StringToPoint(const CTqString& text, OdGePoint3d& point) const;
};
