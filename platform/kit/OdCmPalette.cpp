#include "OdCmPalette.h"

#include <cstddef>

namespace {

// Index 10 + 10 * hue + shade: the value of each pair of shades.
constexpr double kShadeValue[5] = {1.0, 0.65, 0.5, 0.3, 0.15};

ODCOLORREF hueShade(int index)
{
    const int hue = (index - 10) / 10;   // 0 to 23
    const int shade = index % 10;
    const double value = 255.0 * kShadeValue[shade / 2];
    const double low = (shade % 2) ? value * 0.5 : 0.0;   // odd shades are the pale ones
    const double h = hue / 4.0;                           // 60 degrees per sextant
    const int sextant = static_cast<int>(h);
    const double f = h - sextant;
    const double rising = low + (value - low) * f;
    const double falling = low + (value - low) * (1.0 - f);
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    switch (sextant) {
    case 0: r = value; g = rising; b = low; break;
    case 1: r = falling; g = value; b = low; break;
    case 2: r = low; g = value; b = rising; break;
    case 3: r = low; g = falling; b = value; break;
    case 4: r = rising; g = low; b = value; break;
    default: r = value; g = low; b = falling; break;
    }
    return ODRGB(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

bool isLight(ODCOLORREF colour)
{
    // Lightness as the mean of the strongest and weakest channel.
    const int channels[3] = {ODGETRED(colour), ODGETGREEN(colour), ODGETBLUE(colour)};
    int high = channels[0];
    int low = channels[0];
    for (int channel : channels) {
        high = channel > high ? channel : high;
        low = channel < low ? channel : low;
    }
    return (high + low) / 2 > 127;
}

} // namespace

std::array<ODCOLORREF, 256> odcmAcadPalette(ODCOLORREF background)
{
    std::array<ODCOLORREF, 256> palette{};
    palette[0] = background & 0xFFFFFF;
    palette[1] = ODRGB(255, 0, 0);
    palette[2] = ODRGB(255, 255, 0);
    palette[3] = ODRGB(0, 255, 0);
    palette[4] = ODRGB(0, 255, 255);
    palette[5] = ODRGB(0, 0, 255);
    palette[6] = ODRGB(255, 0, 255);
    palette[7] = isLight(background) ? ODRGB(0, 0, 0) : ODRGB(255, 255, 255);
    palette[8] = ODRGB(128, 128, 128);
    palette[9] = ODRGB(192, 192, 192);
    for (int index = 10; index <= 249; ++index)
        palette[static_cast<std::size_t>(index)] = hueShade(index);
    for (int index = 250; index <= 255; ++index) {
        const int grey = static_cast<int>(255.0 * (0.2 + 0.16 * (index - 250)));
        palette[static_cast<std::size_t>(index)] = ODRGB(grey, grey, grey);
    }
    return palette;
}
