#pragma once

#include "TqExport.h"

#include "OdTypes.h"

#include <array>

// A colour as the kit's palettes keep it: red in the lowest byte, then
// green, then blue; the top byte is unused.
using ODCOLORREF = OdUInt32;

constexpr ODCOLORREF ODRGB(int red, int green, int blue)
{
    return static_cast<ODCOLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int ODGETRED(ODCOLORREF colour) { return static_cast<int>(colour & 0xFF); }
constexpr int ODGETGREEN(ODCOLORREF colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int ODGETBLUE(ODCOLORREF colour) { return static_cast<int>((colour >> 16) & 0xFF); }

// The 256 colours of the drawing's colour indices for a background: entry
// 0 is the background itself, 1 to 9 the named colours, 10 to 249 24 hues
// 15 degrees apart in ten shades each (five values, at full and at half
// saturation), 250 to 255 greys. Entry 7 contrasts with the background:
// white on a dark one, black on a light one, so lines of colour 7 always
// show.
TQ_EXPORT std::array<ODCOLORREF, 256> odcmAcadPalette(ODCOLORREF background);
