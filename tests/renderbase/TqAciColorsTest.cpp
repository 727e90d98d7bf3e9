#include <renderbase/TqAciColors.h>

#include <kit/OdCmPalette.h>

#include <gtest/gtest.h>

// The palette as files from other writers expect it: the named colours,
// hues 15 degrees apart in full and pale shades of falling value, greys at
// the end; colour 7 stands out from the background.
TEST(TqAciColorsTest, GivesThePalettesColours)
{
    struct Row
    {
        int index;
        QRgb rgb;
    };
    const Row rows[] = {
        {1, qRgb(255, 0, 0)},       {2, qRgb(255, 255, 0)},     {3, qRgb(0, 255, 0)},
        {4, qRgb(0, 255, 255)},     {5, qRgb(0, 0, 255)},       {6, qRgb(255, 0, 255)},
        {8, qRgb(128, 128, 128)},   {9, qRgb(192, 192, 192)},   {10, qRgb(255, 0, 0)},
        {11, qRgb(255, 127, 127)},  {12, qRgb(165, 0, 0)},      {13, qRgb(165, 82, 82)},
        {18, qRgb(38, 0, 0)},       {19, qRgb(38, 19, 19)},     {20, qRgb(255, 63, 0)},
        {21, qRgb(255, 159, 127)},  {22, qRgb(165, 41, 0)},     {30, qRgb(255, 127, 0)},
        {45, qRgb(127, 111, 63)},   {50, qRgb(255, 255, 0)},    {128, qRgb(0, 38, 28)},
        {170, qRgb(0, 0, 255)},     {240, qRgb(255, 0, 63)},    {250, qRgb(51, 51, 51)},
        {255, qRgb(255, 255, 255)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CTqAciColors::Rgb(row.index), row.rgb) << "index " << row.index;

    for (int index = 250; index < 255; ++index) {
        const QRgb grey = CTqAciColors::Rgb(index);
        EXPECT_EQ(qRed(grey), qGreen(grey));
        EXPECT_EQ(qRed(grey), qBlue(grey));
        EXPECT_LT(qRed(grey), qRed(CTqAciColors::Rgb(index + 1))) << "greys get lighter";
    }

    EXPECT_EQ(CTqAciColors::Color(7, QColor(33, 40, 48)), QColor(255, 255, 255));
    EXPECT_EQ(CTqAciColors::Color(7, QColor(255, 255, 255)), QColor(0, 0, 0));
    EXPECT_EQ(CTqAciColors::Color(1, QColor(255, 255, 255)), QColor(255, 0, 0));
}

// Previews paint with the kit's palette and views with these colours: a
// block must look the same in both, on a dark and on a light background.
TEST(TqAciColorsTest, TheKitsPaletteIsTheViewsColours)
{
    for (const QColor background : {QColor(10, 20, 30), QColor(240, 240, 230)}) {
        const std::array<ODCOLORREF, 256> palette =
            odcmAcadPalette(ODRGB(background.red(), background.green(), background.blue()));
        EXPECT_EQ(palette[0], ODRGB(background.red(), background.green(), background.blue()));
        for (int index = 1; index <= 255; ++index) {
            SCOPED_TRACE(index);
            const QColor expected = CTqAciColors::Color(index, background);
            const ODCOLORREF colour = palette[static_cast<size_t>(index)];
            EXPECT_EQ(QColor(ODGETRED(colour), ODGETGREEN(colour), ODGETBLUE(colour)), expected);
        }
    }
}
