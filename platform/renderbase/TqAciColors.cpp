#include "TqAciColors.h"

#include <kit/OdCmPalette.h>

#include <array>
#include <cstddef>

namespace {

// The kit's colour-index palette; on a black background its colour 7 is
// white, as the table has it.
const std::array<QRgb, 256>& Table()
{
    static const std::array<QRgb, 256> table = [] {
        const std::array<ODCOLORREF, 256> palette = odcmAcadPalette(ODRGB(0, 0, 0));
        std::array<QRgb, 256> colours{};
        for (std::size_t index = 0; index < palette.size(); ++index)
            colours[index] = qRgb(ODGETRED(palette[index]), ODGETGREEN(palette[index]),
                                  ODGETBLUE(palette[index]));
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
