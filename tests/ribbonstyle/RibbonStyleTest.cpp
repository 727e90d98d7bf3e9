#include <ribbonstyle/RibbonStyle.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>

#include <memory>

namespace {

// A push button drawn by the style into an image of its own, offscreen, in
// the palette given (the style's standard one by default).
QImage PushButtonImage(QStyle* pStyle, const QPalette* pPalette = nullptr)
{
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QStyleOptionButton option;
    option.rect = image.rect().adjusted(4, 4, -4, -4);
    option.text = QStringLiteral("OK");
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    option.palette = pPalette ? *pPalette : pStyle->standardPalette();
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

// The palette Qt gives the application when the style is installed.
QPalette PolishedPalette(QStyle* pStyle)
{
    QPalette palette = pStyle->standardPalette();
    pStyle->polish(palette);
    return palette;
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

// Only the dark theme changes the palette, and it changes every colour group
// that text and panels are drawn from: light text on dark panels, grey text
// when disabled. Any other theme keeps Fusion's colours exactly.
TEST(RibbonStyle, TheDarkThemeAloneGivesDarkPanelsAndLightText)
{
    std::unique_ptr<QStyle> pFusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette fusion = PolishedPalette(pFusion.get());
    for (int theme : {0, 1, 3, Qtitan::OfficeStyle::kDarkTheme - 1,
                      Qtitan::OfficeStyle::kDarkTheme, Qtitan::OfficeStyle::kDarkTheme + 1}) {
        SCOPED_TRACE(testing::Message() << "theme " << theme);
        Qtitan::RibbonStyle style;
        style.setTheme(theme);
        const QPalette palette = PolishedPalette(&style);
        EXPECT_EQ(style.standardPalette(), fusion) << "the standard palette is never themed";
        if (theme != Qtitan::OfficeStyle::kDarkTheme) {
            EXPECT_EQ(palette, fusion);
            continue;
        }
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (QPalette::ColorRole panel :
                 {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::ToolTipBase})
                EXPECT_LT(palette.color(group, panel).lightness(), 80) << "panel role " << panel;
            for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text,
                                             QPalette::ButtonText, QPalette::ToolTipText})
                EXPECT_GT(palette.color(group, text).lightness(), 180) << "text role " << text;
        }
        for (QPalette::ColorRole text :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            EXPECT_EQ(palette.color(QPalette::Disabled, text), QColor(128, 128, 128))
                << "disabled text role " << text;
    }
}

// The dark colours reach the application, and its widgets, when the style
// is installed, and leave with it: an application that switches back to the
// plain look must not keep dark panels.
TEST(RibbonStyle, TheApplicationIsDarkOnlyWhileTheDarkStyleIsInstalled)
{
    const QString previous = QApplication::style()->objectName();
    QWidget widget;

    auto* pDark = new Qtitan::RibbonStyle;
    pDark->setTheme(Qtitan::OfficeStyle::kDarkTheme);
    QApplication::setStyle(pDark);   // the application owns it now
    const QColor darkWindow = Qtitan::OfficeStyle::darkPalette().color(QPalette::Window);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), darkWindow);
    EXPECT_EQ(widget.palette().color(QPalette::Window), darkWindow);
    EXPECT_EQ(widget.palette().color(QPalette::WindowText),
              Qtitan::OfficeStyle::darkPalette().color(QPalette::WindowText));

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 150);
    EXPECT_GT(widget.palette().color(QPalette::Window).lightness(), 150);

    QApplication::setStyle(QStyleFactory::create(previous));
}

// The dark theme changes colours, not shapes: a button in the dark palette
// is drawn exactly as Fusion draws it in that palette, and comes out dark.
TEST(RibbonStyle, TheDarkThemeDrawsFusionsShapesInItsColours)
{
    Qtitan::RibbonStyle style;
    style.setTheme(Qtitan::OfficeStyle::kDarkTheme);
    const QPalette dark = PolishedPalette(&style);
    std::unique_ptr<QStyle> pFusion(QStyleFactory::create(QStringLiteral("Fusion")));

    const QImage drawn = PushButtonImage(&style, &dark);
    EXPECT_EQ(drawn, PushButtonImage(pFusion.get(), &dark));
    EXPECT_NE(drawn, PushButtonImage(pFusion.get()));
    const QColor face = drawn.pixelColor(drawn.width() / 4, drawn.height() / 2);
    EXPECT_LT(face.lightness(), 100) << "button face " << face.name().toStdString();
}
