#pragma once

#include "TqString.h"

#include <kit/OdGePoint3d.h>

class CTqDatabase;

// Turns the user's text into values and back. This formatter knows plain
// decimal numbers only (C locale, "." as the decimal point); unit forms and
// relative input, which need the bound drawing's units, are not understood,
// and values are written as decimals whatever the drawing's units say.
// Each drawing owns one bound to itself.
// TODO(input engine): unit forms and relative input, read and written.
class CTqUnitsFormatter
{
public:
    static constexpr int kParsed = 5100;
    static constexpr int kError = -5001;

    CTqUnitsFormatter() = default;

    // The drawing whose units the formatter follows; null for none. Not
    // owned: the drawing owns its formatter and outlives it.
    void SetTqDatabase(CTqDatabase* pDb) { m_pDb = pDb; }
    CTqDatabase* GetTqDatabase() const { return m_pDb; }

    // "x,y" or "x,y,z", blanks allowed around each number. The point is
    // zeroed first, so a missing z is 0 and text that does not parse leaves
    // (0, 0, 0). Returns kParsed or kError.
    int StringToPoint(const CTqString& text, OdGePoint3d& point) const;

    // Unit codes of FormatReal; only decimal is written yet.
    static constexpr int kDecimal = 2;

    // value in the units with that many decimals (0 to 8). kParsed with the
    // text, or kError, with text emptied, for other units, a precision out
    // of range or a value that is not finite.
    int FormatReal(double value, int units, int precision, CTqString& text) const;
    // A length with the drawing's LUPREC decimals (4 without a drawing).
    int FormatDistance(double value, CTqString& text) const;
    // Each coordinate as FormatDistance writes it, joined with ",".
    int FormatPoint(const OdGePoint3d& point, bool b3d, CTqString& text) const;
    // An angle given in radians, in degrees with the drawing's AUPREC
    // decimals (0 without a drawing). flag is for the unit forms that mark
    // directions; degrees do not need it.
    int FormatAngle(double radians, int flag, CTqString& text) const;
    // The drawing's LUPREC, or 4 without a drawing; AUPREC, or 0.
    int LinearPrecision() const;
    int AngularPrecision() const;

private:
    CTqDatabase* m_pDb = nullptr;
};
