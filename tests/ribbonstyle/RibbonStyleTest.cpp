#include <ribbonstyle/RibbonStyle.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <memory>

namespace {

// A push button drawn by the style into an image of its own, offscreen.
QImage PushButtonImage(QStyle* pStyle)
{
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QStyleOptionButton option;
    option.rect = image.rect().adjusted(4, 4, -4, -4);
    option.text = QStringLiteral("OK");
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    option.palette = pStyle->standardPalette();
    option.fontMetrics = QFontMetrics(QFont());
    QPainter painter(&image);
    pStyle->drawControl(QStyle::CE_PushButton, &option, &painter, nullptr);
    painter.end();
    return image;
}

int ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

// The application style sets these once on its kit base and reads them
// back whenever it draws: a theme or flag lost would switch the whole look.
TEST(RibbonStyle, KeepsTheThemeAndTheFlagsItIsGiven)
{
    Qtitan::RibbonStyle style;
    Qtitan::OfficeStyle& office = style;
    EXPECT_EQ(office.getTheme(), 0);
    office.setTheme(17);
    office.setDialogsIgnored(true);
    office.setScrollBarsIgnored(false);
    office.setMDIWindowTitleIgnored(true);
    EXPECT_EQ(office.getTheme(), 17);
    EXPECT_TRUE(office.isDialogsIgnored());
    EXPECT_FALSE(office.isScrollBarsIgnored());
    EXPECT_TRUE(office.isMDIWindowTitleIgnored());

    office.setScrollBarsIgnored(true);
    office.setDialogsIgnored(false);
    EXPECT_TRUE(office.isScrollBarsIgnored());
    EXPECT_FALSE(office.isDialogsIgnored());
    EXPECT_TRUE(office.isMDIWindowTitleIgnored());
    EXPECT_EQ(office.getTheme(), 17);
}

// Drawing goes to Fusion: a button comes out as Fusion draws it, and not
// as an empty image.
TEST(RibbonStyle, DrawsAPushButtonAsFusionDoes)
{
    Qtitan::RibbonStyle style;
    ASSERT_NE(style.defaultStyle(), nullptr);
    EXPECT_EQ(style.defaultStyle()->objectName().toLower(), QStringLiteral("fusion"));

    const QImage drawn = PushButtonImage(&style);
    EXPECT_GT(ColourCount(drawn), 2) << "the button left the image blank";

    std::unique_ptr<QStyle> pFusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(pFusion);
    EXPECT_EQ(drawn, PushButtonImage(pFusion.get()));
    EXPECT_FALSE(style.standardIcon(QStyle::SP_DialogOkButton).isNull());
}
