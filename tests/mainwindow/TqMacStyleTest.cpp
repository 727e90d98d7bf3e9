#include "support/TestFolder.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TqFakeSystemServices.h"

#include <mainwindow/TqMacStyle.h>

#include <kernel/TqResourcesImpl.h>
#include <kernel/TqUtils.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QDockWidget>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QStyleOptionTab>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

constexpr int kDarkTheme = Qtitan::OfficeStyle::kDarkTheme;
constexpr int kDarkRibbon = 3;
constexpr int kLightRibbon = 0;
const QColor kGrey(128, 128, 128);

// A resources file whose one switch offers colour themes or not.
std::unique_ptr<CTqResourcesImpl> ResourcesWithColourThemes(const TestFolder& folder,
                                                             bool bOffered)
{
    const QString name = QString::fromLatin1(bOffered ? "themes" : "nothemes");
    QDir().mkpath(folder.filePath(name));
    folder.WriteFile(name + QLatin1Char('/') + QString::fromLatin1(CTqResourcesImpl::kFileName),
                     bOffered ? "[Switches]\nColorThemes=yes\n" : "[Switches]\nColorThemes=no\n");
    return std::make_unique<CTqResourcesImpl>(folder.filePath(name));
}

// What a drawing operation leaves in an image of its own over a navy
// background, so white, black and grey all show.
using Drawing = std::function<void(QStyle*, QPainter*)>;
const QColor kBackground(0, 0, 128);
QImage Render(QStyle* pStyle, const Drawing& draw, QSize size = QSize(64, 40))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    draw(pStyle, &painter);
    painter.end();
    return image;
}

// Pixmaps compared as they show: premultiplied, so fully transparent pixels
// are alike whatever colour they were given.
QImage ImageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Inverted(const QImage& image)
{
    QImage inverted = image.convertToFormat(QImage::Format_ARGB32);
    inverted.invertPixels();
    return inverted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The smallest rectangle holding every pixel the drawing changed.
QRect ChangedArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The colour of most changed pixels: the text's own colour, whatever its
// anti-aliased edges and any etched shadow look like.
QColor CommonestChangedColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    return QColor::fromRgba(commonest);
}

QStyleOptionComboBox ComboOption(QStyle* pStyle, QStyle::State state)
{
    QStyleOptionComboBox option;
    option.rect = QRect(0, 0, 160, 40);
    option.state = state;
    option.currentText = QStringLiteral("MMMM");
    option.editable = false;
    // Red text in the palette: a label that follows it instead of the
    // widget's state shows red.
    option.palette = pStyle->standardPalette();
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        option.palette.setColor(role, Qt::red);
    return option;
}

} // namespace

// An application style over the product's resources and a services hub with
// a current profile; the screen's scale is 1 unless a test sets it.
class TqMacStyleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pOldResources = GetTqResources();
        m_pOldServices = GetTqSystemServices();
        m_pThemesOffered = ResourcesWithColourThemes(m_folder, true);
        m_pThemesNotOffered = ResourcesWithColourThemes(m_folder, false);
        SetTqResources(m_pThemesOffered.get());
        m_hub.m_pProfileManager = &m_profiles;
        m_hub.SetRibbonTheme(kDarkRibbon);
        SetTqSystemServices(&m_hub);
        CTqUtils::SetDpiFactor(1.0);
        m_style.setTheme(kDarkTheme);
        m_pFusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        ASSERT_TRUE(m_pFusion);
    }
    void TearDown() override
    {
        CTqUtils::SetDpiFactor(0.0);
        SetTqSystemServices(m_pOldServices);
        SetTqResources(m_pOldResources);
    }

    TestFolder m_folder;
    std::unique_ptr<CTqResourcesImpl> m_pThemesOffered;
    std::unique_ptr<CTqResourcesImpl> m_pThemesNotOffered;
    CTqFakeOneProfileManager m_profiles;
    CTqFakeSystemServices m_hub;
    CTqMacStyle m_style;
    std::unique_ptr<QStyle> m_pFusion;   // the plain look to compare with

private:
    CTqResources* m_pOldResources = nullptr;
    CTqSystemServices* m_pOldServices = nullptr;
};

// Themed arrows are solid white triangles pointing their own way, a little
// below the middle of the rectangle and, left to right, right of it. The
// changed area says both: it reaches 5 pixels from the tip's side of the
// centre and 3 from the other, and is 8 wide across.
TEST_F(TqMacStyleTest, ThemedArrowsAreWhiteAndPointTheirWay)
{
    const struct
    {
        const char* why;
        QStyle::PrimitiveElement element;
        Qt::LayoutDirection direction;
        QRect area;   // from the arrow's centre
    } rows[] = {
        {"down", QStyle::PE_IndicatorArrowDown, Qt::LeftToRight, QRect(-4, -3, 8, 8)},
        {"up", QStyle::PE_IndicatorArrowUp, Qt::LeftToRight, QRect(-4, -5, 8, 8)},
        {"left", QStyle::PE_IndicatorArrowLeft, Qt::LeftToRight, QRect(-5, -4, 8, 8)},
        {"right", QStyle::PE_IndicatorArrowRight, Qt::LeftToRight, QRect(-3, -4, 8, 8)},
        {"down, right to left", QStyle::PE_IndicatorArrowDown, Qt::RightToLeft,
         QRect(-4, -3, 8, 8)},
        {"left, right to left", QStyle::PE_IndicatorArrowLeft, Qt::RightToLeft,
         QRect(-5, -4, 8, 8)},
    };
    // Odd sums, so the halves are truncated: (5 + 24) / 2 = 14, (7 + 22) / 2 = 14.
    const QRect rect(5, 7, 20, 16);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        QStyleOption option;
        option.rect = rect;
        option.direction = row.direction;
        QTransform transformAfter;
        const QImage image = Render(&m_style, [&](QStyle* pStyle, QPainter* pPainter) {
            pPainter->setPen(Qt::red);
            pStyle->drawPrimitive(row.element, &option, pPainter);
            transformAfter = pPainter->transform();
            EXPECT_EQ(pPainter->pen().color(), QColor(Qt::red)) << "painter not restored";
            EXPECT_FALSE(pPainter->testRenderHint(QPainter::Antialiasing));
        });
        EXPECT_TRUE(transformAfter.isIdentity());
        const QPoint centre(row.direction == Qt::LeftToRight ? 16 : 13, 16);
        EXPECT_EQ(ChangedArea(image), row.area.translated(centre));
        EXPECT_EQ(image.pixelColor(centre), QColor(Qt::white));
        // White over navy, without an outline of another colour.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                ASSERT_TRUE(colour.red() == colour.green() && colour.blue() >= colour.red())
                    << "pixel " << x << "," << y << " is " << colour.name().toStdString();
            }
    }
}

// The label's colour is the widget's state: white on the theme and black
// without it, grey when the widget is disabled; no widget counts as enabled.
// The option's palette (red here) never decides.
TEST_F(TqMacStyleTest, ComboBoxLabelColourFollowsTheThemeAndTheWidget)
{
    QWidget enabled;
    QWidget disabled;
    disabled.setEnabled(false);
    const struct
    {
        const char* why;
        bool bThemed;
        const QWidget* pWidget;
        QColor expected;
    } rows[] = {
        {"themed, no widget", true, nullptr, Qt::white},
        {"themed, enabled", true, &enabled, Qt::white},
        {"themed, disabled", true, &disabled, kGrey},
        {"plain, no widget", false, nullptr, Qt::black},
        {"plain, enabled", false, &enabled, Qt::black},
        {"plain, disabled", false, &disabled, kGrey},
    };
    QFont font;
    font.setPixelSize(28);
    font.setBold(true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        SetTqResources(row.bThemed ? m_pThemesOffered.get() : m_pThemesNotOffered.get());
        const QStyle::State state = row.pWidget && !row.pWidget->isEnabled()
                                        ? QStyle::State_None
                                        : QStyle::State_Enabled;
        const QStyleOptionComboBox option = ComboOption(&m_style, state);
        const QImage image = Render(
            &m_style,
            [&](QStyle* pStyle, QPainter* pPainter) {
                pPainter->setFont(font);
                pPainter->setPen(Qt::red);
                pStyle->drawControl(QStyle::CE_ComboBoxLabel, &option, pPainter, row.pWidget);
                EXPECT_EQ(pPainter->pen().color(), QColor(Qt::red)) << "painter not restored";
            },
            QSize(160, 40));
        ASSERT_TRUE(ChangedArea(image).isValid()) << "no label drawn";
        EXPECT_EQ(CommonestChangedColour(image), row.expected)
            << CommonestChangedColour(image).name().toStdString();
    }
}

// Themed, tabs overlap the bar's base line by the bar's side: north 1,
// south 2, west 1, east 3, for rounded and triangular tabs alike; anything
// that is not a tab with a shape overlaps nothing.
TEST_F(TqMacStyleTest, ThemedTabBaseOverlapFollowsTheTabsShape)
{
    const struct
    {
        QTabBar::Shape shape;
        int overlap;
    } shapes[] = {
        {QTabBar::RoundedNorth, 1},    {QTabBar::RoundedSouth, 2},
        {QTabBar::RoundedWest, 1},     {QTabBar::RoundedEast, 3},
        {QTabBar::TriangularNorth, 1}, {QTabBar::TriangularSouth, 2},
        {QTabBar::TriangularWest, 1},  {QTabBar::TriangularEast, 3},
    };
    for (const auto& row : shapes) {
        SCOPED_TRACE(testing::Message() << "shape " << row.shape);
        QStyleOptionTab tab;
        tab.shape = row.shape;
        EXPECT_EQ(m_style.pixelMetric(QStyle::PM_TabBarBaseOverlap, &tab), row.overlap);
    }

    QStyleOptionTab unknownShape;
    unknownShape.shape = static_cast<QTabBar::Shape>(8);
    QStyleOptionTab olderTab;
    olderTab.shape = QTabBar::RoundedEast;
    olderTab.version = 2;
    const QStyleOptionButton button;
    const struct
    {
        const char* why;
        const QStyleOption* pOption;
    } others[] = {
        {"no option", nullptr},
        {"a button", &button},
        {"a shape past the last", &unknownShape},
        {"a tab option too old to carry its shape", &olderTab},
    };
    for (const auto& row : others) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(m_style.pixelMetric(QStyle::PM_TabBarBaseOverlap, row.pOption), 0);
    }
    // Other metrics stay the kit's.
    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_ButtonMargin),
              m_pFusion->pixelMetric(QStyle::PM_ButtonMargin));
}

// On a dark ribbon, the tool-bar extension pixmaps and a dock's title-bar
// pixmaps are inverted so they show on dark panels; other widgets' title-bar
// pixmaps, other pixmaps, a light ribbon and a run without a profile keep
// the plain ones.
TEST_F(TqMacStyleTest, ThemedDockAndToolBarPixmapsAreLightOnADarkRibbon)
{
    QDockWidget dock;
    QWidget widget;
    const struct
    {
        const char* why;
        QStyle::StandardPixmap pixmap;
        const QWidget* pWidget;
        int ribbon;
        bool bProfile;
        bool bInverted;
    } rows[] = {
        {"dock close, dark", QStyle::SP_TitleBarCloseButton, &dock, kDarkRibbon, true, true},
        {"dock restore, dark", QStyle::SP_TitleBarNormalButton, &dock, kDarkRibbon, true, true},
        {"widget close, dark", QStyle::SP_TitleBarCloseButton, &widget, kDarkRibbon, true,
         false},
        {"close without widget, dark", QStyle::SP_TitleBarCloseButton, nullptr, kDarkRibbon,
         true, false},
        {"dock close, light", QStyle::SP_TitleBarCloseButton, &dock, kLightRibbon, true, false},
        {"dock close, dark, no profile", QStyle::SP_TitleBarCloseButton, &dock, kDarkRibbon,
         false, false},
        {"extension across, dark", QStyle::SP_ToolBarHorizontalExtensionButton, nullptr,
         kDarkRibbon, true, true},
        {"extension down, dark, on a widget", QStyle::SP_ToolBarVerticalExtensionButton,
         &widget, kDarkRibbon, true, true},
        {"extension, light", QStyle::SP_ToolBarHorizontalExtensionButton, nullptr,
         kLightRibbon, true, false},
        {"dock minimise, dark", QStyle::SP_TitleBarMinButton, &dock, kDarkRibbon, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        m_hub.SetRibbonTheme(row.ribbon);
        m_hub.m_pProfileManager = row.bProfile ? &m_profiles : nullptr;
        const QImage plain = ImageOf(m_pFusion->standardPixmap(row.pixmap, nullptr, row.pWidget));
        ASSERT_FALSE(plain.isNull());
        const QImage themed = ImageOf(m_style.standardPixmap(row.pixmap, nullptr, row.pWidget));
        EXPECT_EQ(themed, row.bInverted ? Inverted(plain) : plain);
        EXPECT_NE(Inverted(plain), plain) << "a pixmap that inverts to itself shows nothing";
    }
}

// The adjusted pixmaps follow the screen's scale, without blurring; inverting
// or not, and the others keep their size.
TEST_F(TqMacStyleTest, ThemedDockAndToolBarPixmapsFollowTheScreensScale)
{
    CTqUtils::SetDpiFactor(2.0);
    QDockWidget dock;
    m_hub.SetRibbonTheme(kLightRibbon);
    const QPixmap plain =
        m_pFusion->standardPixmap(QStyle::SP_TitleBarCloseButton, nullptr, &dock);
    const QPixmap themed = m_style.standardPixmap(QStyle::SP_TitleBarCloseButton, nullptr, &dock);
    EXPECT_EQ(themed.size(), plain.size() * 2);
    EXPECT_EQ(ImageOf(themed),
              ImageOf(plain.scaled(plain.size() * 2, Qt::KeepAspectRatio, Qt::FastTransformation)));

    m_hub.SetRibbonTheme(kDarkRibbon);
    const QPixmap extension =
        m_pFusion->standardPixmap(QStyle::SP_ToolBarVerticalExtensionButton);
    EXPECT_EQ(m_style.standardPixmap(QStyle::SP_ToolBarVerticalExtensionButton).size(),
              extension.size() * 2);
    const QPixmap other = m_pFusion->standardPixmap(QStyle::SP_TitleBarCloseButton);
    EXPECT_EQ(m_style.standardPixmap(QStyle::SP_TitleBarCloseButton).size(), other.size());
}

// Themed, the application's palette is the kit's dark one.
TEST_F(TqMacStyleTest, ThemedPaletteIsTheKitsDarkOne)
{
    QPalette palette = m_style.standardPalette();
    m_style.polish(palette);
    EXPECT_EQ(palette, Qtitan::OfficeStyle::darkPalette());
}

// Without the theme, whether the product offers no colour themes, the kit
// runs another theme, or there are no resources at all, the style is exactly
// the default one: every drawing, metric, pixmap and palette comes out as a
// plain Fusion's, even on a dark ribbon and for a dock.
TEST_F(TqMacStyleTest, OutsideTheThemeEveryOperationIsTheDefaultStyles)
{
    QDockWidget dock;
    QStyleOptionButton button;
    button.rect = QRect(2, 2, 56, 30);
    button.text = QStringLiteral("Go");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.palette = m_pFusion->standardPalette();
    QStyleOptionTab tab;
    tab.rect = QRect(2, 2, 56, 30);
    tab.text = QStringLiteral("Model");
    tab.shape = QTabBar::RoundedEast;
    tab.state = QStyle::State_Enabled | QStyle::State_Selected;
    tab.palette = button.palette;
    QStyleOptionComboBox combo;
    combo.rect = QRect(2, 2, 56, 24);
    combo.state = QStyle::State_Enabled;
    combo.palette = button.palette;
    QStyleOptionSlider slider;
    slider.rect = QRect(2, 2, 56, 16);
    slider.orientation = Qt::Horizontal;
    slider.maximum = 10;
    slider.sliderPosition = slider.sliderValue = 4;
    slider.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    slider.palette = button.palette;
    QStyleOptionSpinBox spin;
    spin.rect = QRect(2, 2, 56, 24);
    spin.state = QStyle::State_Enabled;
    spin.subControls = QStyle::SC_All;
    spin.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    spin.palette = button.palette;

    const auto primitive = [](QStyle::PrimitiveElement element, const QStyleOption* pOption) {
        return Drawing([=](QStyle* pStyle, QPainter* pPainter) {
            pStyle->drawPrimitive(element, pOption, pPainter);
        });
    };
    const auto control = [](QStyle::ControlElement element, const QStyleOption* pOption) {
        return Drawing([=](QStyle* pStyle, QPainter* pPainter) {
            pStyle->drawControl(element, pOption, pPainter);
        });
    };
    const auto complex = [](QStyle::ComplexControl control, const QStyleOptionComplex* pOption) {
        return Drawing([=](QStyle* pStyle, QPainter* pPainter) {
            pStyle->drawComplexControl(control, pOption, pPainter);
        });
    };
    const struct
    {
        const char* why;
        Drawing draw;
    } drawings[] = {
        {"arrow down", primitive(QStyle::PE_IndicatorArrowDown, &button)},
        {"arrow up", primitive(QStyle::PE_IndicatorArrowUp, &button)},
        {"arrow left", primitive(QStyle::PE_IndicatorArrowLeft, &button)},
        {"arrow right", primitive(QStyle::PE_IndicatorArrowRight, &button)},
        {"button panel", primitive(QStyle::PE_PanelButtonCommand, &button)},
        {"check box", primitive(QStyle::PE_IndicatorCheckBox, &button)},
        {"push button", control(QStyle::CE_PushButton, &button)},
        {"tab", control(QStyle::CE_TabBarTab, &tab)},
        {"combo box", complex(QStyle::CC_ComboBox, &combo)},
        {"scroll bar", complex(QStyle::CC_ScrollBar, &slider)},
        {"slider", complex(QStyle::CC_Slider, &slider)},
        {"spin box", complex(QStyle::CC_SpinBox, &spin)},
        {"item text",
         [&](QStyle* pStyle, QPainter* pPainter) {
             pStyle->drawItemText(pPainter, QRect(0, 0, 60, 30), Qt::AlignCenter, button.palette,
                                  false, QStringLiteral("Text"), QPalette::ButtonText);
         }},
    };
    const struct
    {
        const char* why;
        CTqResources* pResources;
        int theme;
    } conditions[] = {
        {"colour themes not offered", m_pThemesNotOffered.get(), kDarkTheme},
        {"another theme", m_pThemesOffered.get(), 0},
        {"no resources", nullptr, kDarkTheme},
    };
    for (const auto& condition : conditions) {
        SCOPED_TRACE(condition.why);
        SetTqResources(condition.pResources);
        m_style.setTheme(condition.theme);
        QStyle* pPlain = m_pFusion.get();

        for (const auto& row : drawings) {
            SCOPED_TRACE(row.why);
            EXPECT_EQ(Render(&m_style, row.draw), Render(pPlain, row.draw));
        }

        EXPECT_EQ(m_style.pixelMetric(QStyle::PM_TabBarBaseOverlap, &tab),
                  pPlain->pixelMetric(QStyle::PM_TabBarBaseOverlap, &tab));
        EXPECT_EQ(m_style.pixelMetric(QStyle::PM_TabBarBaseOverlap),
                  pPlain->pixelMetric(QStyle::PM_TabBarBaseOverlap));
        EXPECT_EQ(m_style.pixelMetric(QStyle::PM_ToolBarExtensionExtent),
                  pPlain->pixelMetric(QStyle::PM_ToolBarExtensionExtent));
        EXPECT_EQ(m_style.styleHint(QStyle::SH_ComboBox_Popup, &combo),
                  pPlain->styleHint(QStyle::SH_ComboBox_Popup, &combo));
        EXPECT_EQ(m_style.subElementRect(QStyle::SE_PushButtonContents, &button),
                  pPlain->subElementRect(QStyle::SE_PushButtonContents, &button));
        EXPECT_EQ(m_style.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow),
                  pPlain->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow));
        EXPECT_EQ(m_style.sizeFromContents(QStyle::CT_PushButton, &button, QSize(30, 12)),
                  pPlain->sizeFromContents(QStyle::CT_PushButton, &button, QSize(30, 12)));
        EXPECT_EQ(m_style.hitTestComplexControl(QStyle::CC_ComboBox, &combo, QPoint(50, 10)),
                  pPlain->hitTestComplexControl(QStyle::CC_ComboBox, &combo, QPoint(50, 10)));
        EXPECT_EQ(m_style.itemTextRect(button.fontMetrics, QRect(0, 0, 60, 30), Qt::AlignCenter,
                                       true, QStringLiteral("Text")),
                  pPlain->itemTextRect(button.fontMetrics, QRect(0, 0, 60, 30), Qt::AlignCenter,
                                       true, QStringLiteral("Text")));
        EXPECT_EQ(m_style.layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                        Qt::Horizontal),
                  pPlain->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                        Qt::Horizontal));
        for (QStyle::StandardPixmap pixmap :
             {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton,
              QStyle::SP_ToolBarHorizontalExtensionButton,
              QStyle::SP_ToolBarVerticalExtensionButton}) {
            SCOPED_TRACE(testing::Message() << "pixmap " << pixmap);
            EXPECT_EQ(ImageOf(m_style.standardPixmap(pixmap, nullptr, &dock)),
                      ImageOf(pPlain->standardPixmap(pixmap, nullptr, &dock)));
            EXPECT_EQ(ImageOf(m_style.standardIcon(pixmap, nullptr, &dock).pixmap(16)),
                      ImageOf(pPlain->standardIcon(pixmap, nullptr, &dock).pixmap(16)));
        }
        QPalette themedPalette = m_style.standardPalette();
        m_style.polish(themedPalette);
        QPalette plainPalette = pPlain->standardPalette();
        pPlain->polish(plainPalette);
        EXPECT_EQ(themedPalette, plainPalette);
    }
}
