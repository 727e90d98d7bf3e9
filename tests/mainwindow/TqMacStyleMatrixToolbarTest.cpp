#include "support/TqFakeSystemServices.h"

#include <mainwindow/TqMacStyleMatrixToolbar.h>

#include <kernel/TqUtils.h>

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionToolBar>
#include <QStyleOptionToolButton>

#include <functional>
#include <memory>

namespace {

constexpr int kLightStyle = 0;
constexpr int kDarkStyle = 2;
// Navy: white, black, red and grey all show on it, and neither red nor
// navy have green, so anything with green came from a white or grey pen.
const QColor kBackground(0, 0, 128);
const QColor kIconColour(200, 60, 60);

using Drawing = std::function<void(QPainter*)>;
QImage Render(const Drawing& draw, QSize size = QSize(64, 64))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    draw(&painter);
    painter.end();
    return image;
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

int PixelsWithGreen(const QImage& image, int fromRow)
{
    int count = 0;
    for (int y = fromRow; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).green() > 0)
                ++count;
    return count;
}

QIcon SolidIcon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QStyleOptionToolButton ButtonOption(Qt::ToolButtonStyle buttonStyle, QStyle::State state)
{
    QStyleOptionToolButton option;
    option.rect = QRect(0, 0, 64, 64);
    option.state = QStyle::State_Enabled | state;
    option.toolButtonStyle = buttonStyle;
    option.icon = SolidIcon(kIconColour);
    option.iconSize = QSize(16, 16);
    option.text = QStringLiteral("MMMM");
    option.subControls = QStyle::SC_ToolButton;
    return option;
}

} // namespace

// The style over a services hub whose user-interface style number a test
// sets; each test makes its own style object (the program keeps one) and
// the class-wide gradient colours are put back afterwards.
class TqMacStyleMatrixToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pOldServices = GetTqSystemServices();
        m_begin = CTqMacStyleMatrixToolbar::mainWindowGradientBegin;
        m_end = CTqMacStyleMatrixToolbar::mainWindowGradientEnd;
        m_hub.SetRibbonTheme(kLightStyle);
        SetTqSystemServices(&m_hub);
    }
    void TearDown() override
    {
        CTqMacStyleMatrixToolbar::mainWindowGradientBegin = m_begin;
        CTqMacStyleMatrixToolbar::mainWindowGradientEnd = m_end;
        SetTqSystemServices(m_pOldServices);
    }

    static std::unique_ptr<CTqMacStyleMatrixToolbar> MakeStyle()
    {
        return std::unique_ptr<CTqMacStyleMatrixToolbar>(new CTqMacStyleMatrixToolbar);
    }

    CTqFakeSystemServices m_hub;

private:
    CTqSystemServices* m_pOldServices = nullptr;
    QColor m_begin;
    QColor m_end;
};

// A pressed button's icon sinks: half its value, twice its saturation (at
// most 100), moved by the style's button shift. A toggled button that is
// not pressed keeps its icon as it is.
TEST_F(TqMacStyleMatrixToolbarTest, PressedIconIsDrawnAtHalfBrightness)
{
    const auto style = MakeStyle();
    const auto draw = [&](QStyle::State state) {
        const QStyleOptionToolButton option = ButtonOption(Qt::ToolButtonIconOnly, state);
        return Render([&](QPainter* pPainter) {
            style->drawControl(QStyle::CE_ToolButtonLabel, &option, pPainter);
        });
    };
    const QImage raised = draw(QStyle::State_None);
    const QImage pressed = draw(QStyle::State_Sunken);
    const QImage toggled = draw(QStyle::State_On);

    const QRect raisedArea = ChangedArea(raised);
    ASSERT_EQ(raisedArea.size(), QSize(16, 16));
    EXPECT_EQ(raised.pixelColor(raisedArea.center()).rgb(), kIconColour.rgb());

    int hue = 0, saturation = 0, value = 0;
    kIconColour.getHsv(&hue, &saturation, &value);
    QColor sunk;
    sunk.setHsv(hue, std::min(2 * saturation, 100), value / 2);
    const QRect pressedArea = ChangedArea(pressed);
    ASSERT_EQ(pressedArea.size(), QSize(16, 16));
    EXPECT_EQ(pressed.pixelColor(pressedArea.center()).rgb(), sunk.rgb());
    const QPoint shift(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal),
                       style->pixelMetric(QStyle::PM_ButtonShiftVertical));
    EXPECT_EQ(pressedArea.topLeft(), raisedArea.topLeft() + shift);

    EXPECT_EQ(ChangedArea(toggled).size(), QSize(16, 16));
    EXPECT_EQ(toggled.pixelColor(ChangedArea(toggled).center()).rgb(), kIconColour.rgb());
}

// The text under the icon is engraved (a light copy one pixel lower) while
// the button is up, and drawn plain while it is pressed; a text-only
// button keeps its engraving, dark, when pressed.
TEST_F(TqMacStyleMatrixToolbarTest, PressedTextUnderIconHasNoEngraving)
{
    const auto style = MakeStyle();
    // The text is red on navy and starts below the 16-pixel icon (moved by
    // at most a few pixels when pressed): below it only the engraving
    // brings green.
    constexpr int kTextRows = 20;
    const auto draw = [&](Qt::ToolButtonStyle buttonStyle, QStyle::State state) {
        QStyleOptionToolButton option = ButtonOption(buttonStyle, state);
        return Render([&](QPainter* pPainter) {
            pPainter->setPen(Qt::red);
            style->drawControl(QStyle::CE_ToolButtonLabel, &option, pPainter);
            EXPECT_EQ(pPainter->pen().color(), QColor(Qt::red)) << "pen not restored";
        });
    };
    EXPECT_GT(PixelsWithGreen(draw(Qt::ToolButtonTextUnderIcon, QStyle::State_None), kTextRows), 0);
    EXPECT_EQ(PixelsWithGreen(draw(Qt::ToolButtonTextUnderIcon, QStyle::State_Sunken), kTextRows), 0);
    EXPECT_EQ(PixelsWithGreen(draw(Qt::ToolButtonTextUnderIcon, QStyle::State_On), kTextRows), 0);

    // Text under the icon starts below it.
    const QImage under = draw(Qt::ToolButtonTextUnderIcon, QStyle::State_None);
    const QImage iconOnly = draw(Qt::ToolButtonIconOnly, QStyle::State_None);
    EXPECT_GT(ChangedArea(under).bottom(), ChangedArea(iconOnly).bottom());
    EXPECT_EQ(ChangedArea(iconOnly).size(), QSize(16, 16)) << "icon only draws no text";
}

// Arrows are filled triangles a little below the middle; a right-to-left
// option moves them one pixel to the left. Light: translucent black.
TEST_F(TqMacStyleMatrixToolbarTest, RightToLeftArrowIsOnePixelLeft)
{
    const auto style = MakeStyle();
    const QStyle::PrimitiveElement arrows[] = {
        QStyle::PE_IndicatorArrowDown, QStyle::PE_IndicatorArrowUp,
        QStyle::PE_IndicatorArrowLeft, QStyle::PE_IndicatorArrowRight};
    const QRect rect(10, 10, 30, 20);
    for (const QStyle::PrimitiveElement element : arrows) {
        SCOPED_TRACE(element);
        const auto draw = [&](Qt::LayoutDirection direction) {
            QStyleOption option;
            option.rect = rect;
            option.direction = direction;
            return Render([&](QPainter* pPainter) {
                style->drawPrimitive(element, &option, pPainter);
                EXPECT_TRUE(pPainter->transform().isIdentity()) << "painter not restored";
            });
        };
        const QRect leftToRight = ChangedArea(draw(Qt::LeftToRight));
        const QRect rightToLeft = ChangedArea(draw(Qt::RightToLeft));
        ASSERT_FALSE(leftToRight.isEmpty());
        EXPECT_EQ(rightToLeft, leftToRight.translated(-1, 0));
        // Centred on ((10 + 39) / 2, (10 + 29) / 2 + 2) = (24, 21).
        EXPECT_TRUE(leftToRight.contains(24, 21));
    }
    QStyleOption option;
    option.rect = rect;
    const QImage down = Render([&](QPainter* pPainter) {
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, pPainter);
    });
    // Black at alpha 135 over navy.
    EXPECT_EQ(down.pixelColor(24, 21), QColor(0, 0, 128 * 120 / 255));
}

// From a user-interface style number of 2 the background runs between the
// scheme's two window colours and the arrows are white; below it the
// gradient is the light greys. Either way the edges are a lighter and a
// darker line along the toolbar's length.
TEST_F(TqMacStyleMatrixToolbarTest, DarkStyleTakesSchemeGradientAndWhiteArrows)
{
    const struct
    {
        const char* why;
        int styleNumber;
    } rows[] = {{"light", kLightStyle}, {"dark", kDarkStyle}, {"darker", 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        m_hub.SetRibbonTheme(row.styleNumber);
        CTqMacStyleMatrixToolbar::mainWindowGradientBegin = QColor(240, 240, 240);
        CTqMacStyleMatrixToolbar::mainWindowGradientEnd = QColor(200, 200, 200);
        const auto style = MakeStyle();
        const bool bDark = row.styleNumber >= kDarkStyle;
        const QColor begin = bDark ? CTqUtils::GetMosvaneColor(CTqUtils::kGradientBegin)
                                   : QColor(240, 240, 240);
        const QColor end = bDark ? CTqUtils::GetMosvaneColor(CTqUtils::kGradientEnd)
                                 : QColor(200, 200, 200);
        EXPECT_EQ(CTqMacStyleMatrixToolbar::mainWindowGradientBegin, begin);
        EXPECT_EQ(CTqMacStyleMatrixToolbar::mainWindowGradientEnd, end);

        for (const bool bHorizontal : {true, false}) {
            SCOPED_TRACE(bHorizontal ? "horizontal" : "vertical");
            QStyleOptionToolBar option;
            option.rect = QRect(0, 0, 64, 64);
            option.state = bHorizontal ? QStyle::State_Horizontal : QStyle::State_None;
            const QImage image = Render([&](QPainter* pPainter) {
                style->drawControl(QStyle::CE_ToolBar, &option, pPainter);
            });
            // Along the gradient: the light line, the first colour next to
            // it, the second colour next to the dark line.
            const auto at = [&](int along) {
                return bHorizontal ? image.pixelColor(32, along) : image.pixelColor(along, 32);
            };
            EXPECT_EQ(at(0).rgb(), begin.lighter(114).rgb());
            EXPECT_EQ(at(63).rgb(), end.darker(114).rgb());
            const auto near = [](const QColor& a, const QColor& b) {
                return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4
                       && std::abs(a.blue() - b.blue()) <= 4;
            };
            EXPECT_TRUE(near(at(1), begin)) << at(1).name().toStdString();
            EXPECT_TRUE(near(at(62), end)) << at(62).name().toStdString();
        }

        QStyleOption arrow;
        arrow.rect = QRect(10, 10, 30, 20);
        const QImage down = Render([&](QPainter* pPainter) {
            style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, pPainter);
        });
        EXPECT_EQ(down.pixelColor(24, 21) == QColor(Qt::white), bDark);
    }
}

// Tool buttons are flat: no bevel even when pressed and toggled (the
// on-state picture is absent), a menu button's arrow sits in the lower half
// of its menu area, and an option of another kind draws nothing.
TEST_F(TqMacStyleMatrixToolbarTest, ToolButtonsAreFlatWithArrowBelowMiddle)
{
    const auto style = MakeStyle();
    QStyleOptionToolButton option = ButtonOption(Qt::ToolButtonIconOnly, QStyle::State_None);
    option.icon = QIcon();
    option.text.clear();
    option.state |= QStyle::State_On | QStyle::State_Sunken | QStyle::State_MouseOver
                    | QStyle::State_Raised;
    const QImage flat = Render([&](QPainter* pPainter) {
        style->drawComplexControl(QStyle::CC_ToolButton, &option, pPainter);
    });
    EXPECT_TRUE(ChangedArea(flat).isEmpty());

    option.state = QStyle::State_Enabled;
    option.subControls |= QStyle::SC_ToolButtonMenu;
    option.features |= QStyleOptionToolButton::MenuButtonPopup;
    const QRect menuArea =
        style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu);
    ASSERT_FALSE(menuArea.isEmpty());
    const QImage withMenu = Render([&](QPainter* pPainter) {
        style->drawComplexControl(QStyle::CC_ToolButton, &option, pPainter);
    });
    const QRect arrow = ChangedArea(withMenu);
    ASSERT_FALSE(arrow.isEmpty());
    const int middle = menuArea.top() + (menuArea.bottom() + 1 - menuArea.top()) / 2;
    EXPECT_GE(arrow.top(), middle);
    EXPECT_TRUE(menuArea.adjusted(-1, 0, 1, 8).contains(arrow));

    QStyleOptionComplex other;
    other.rect = option.rect;
    other.state = QStyle::State_Enabled | QStyle::State_Sunken;
    const QImage nothing = Render([&](QPainter* pPainter) {
        style->drawComplexControl(QStyle::CC_ToolButton, &other, pPainter);
    });
    EXPECT_TRUE(ChangedArea(nothing).isEmpty());
}
