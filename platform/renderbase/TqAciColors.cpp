#include "TqAciColors.h"

#include <array>

namespace {

// Index 10 + 10 * hue + shade: the shades, as value and saturation.
constexpr double kShadeValue[5] = {1.0, 0.65, 0.5, 0.3, 0.15};

QRgb Compute(int index)
{
    switch (index) {
    case 1: return qRgb(255, 0, 0);
    case 2: return qRgb(255, 255, 0);
    case 3: return qRgb(0, 255, 0);
    case 4: return qRgb(0, 255, 255);
    case 5: return qRgb(0, 0, 255);
    case 6: return qRgb(255, 0, 255);
    case 8: return qRgb(128, 128, 128);
    case 9: return qRgb(192, 192, 192);
    default: break;
    }
    if (index >= 250 && index <= 255) {
        const int grey = static_cast<int>(255.0 * (0.2 + 0.16 * (index - 250)));
        return qRgb(grey, grey, grey);
    }
    if (index < 10 || index > 249)
        return qRgb(255, 255, 255);
    const int hue = (index - 10) / 10;   // 0 to 23, 15 degrees each
    const int shade = index % 10;
    const double value = 255.0 * kShadeValue[shade / 2];
    // The odd shades are the pale ones: half saturated.
    const double low = (shade % 2) ? value * 0.5 : 0.0;
    // Hue sextant and how far into it, as in the usual hue-to-colour map.
    const double h = hue / 4.0;   // 60 degrees per sextant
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
    // The table's values are truncated, not rounded.
    return qRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

const std::array<QRgb, 256>& Table()
{
    static const std::array<QRgb, 256> table = [] {
        std::array<QRgb, 256> colours{};
        for (int index = 0; index < 256; ++index)
            colours[static_cast<size_t>(index)] = Compute(index);
        return colours;
    }();
    return table;
}

} // namespace

QRgb CTqAciColors::Rgb(int index)
{
    if (index < 1 || index > 255)
        return qRgb(255, 255, 255);
    return Table()[static_cast<size_t>(index)];
}

bool CTqAciColors::IsLight(const QColor& background)
{
    return background.lightness() > 127;
}

QColor CTqAciColors::Foreground(const QColor& background)
{
    return IsLight(background) ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

QColor CTqAciColors::Color(int index, const QColor& background)
{
    if (index == kForeground || index < 1 || index > 255)
        return Foreground(background);
    return QColor(Rgb(index));
}
