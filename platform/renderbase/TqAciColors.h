#pragma once

#include <kit/TqExport.h>

#include <QColor>

// The drawing's 255 indexed colours. 1 to 9 are the named ones; 10 to 249
// run through 24 hues, 15 degrees apart, each in ten shades (five values,
// each at full and at half saturation); 250 to 255 are greys. Colour 7 is
// the foreground: white on a dark background, black on a light one.
class TQ_EXPORT CTqAciColors
{
public:
    static constexpr int kForeground = 7;

    // The colour of index 1 to 255 as it is on a dark background (7 is
    // white); any other index gives the foreground, white.
    static QRgb Rgb(int index);
    // The colour of an index on the given background.
    static QColor Color(int index, const QColor& background);
    // The colour drawn for the foreground on the given background.
    static QColor Foreground(const QColor& background);
    static bool IsLight(const QColor& background);
};
