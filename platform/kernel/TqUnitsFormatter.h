#pragma once

#include "TqString.h"

#include <kit/OdGePoint3d.h>

class CTqDatabase;

// Turns the user's text into values and back. This formatter knows plain
// decimal numbers only (C locale, "." as the decimal point); unit forms and
// relative input, which need the bound drawing's units, are not understood.
// Each drawing owns one bound to itself.
// TODO(input engine): unit forms and relative input.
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

private:
    CTqDatabase* m_pDb = nullptr;
};
