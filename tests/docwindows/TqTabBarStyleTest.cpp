#include <docwindows/TqTabBarCommonStyle.h>
#include <docwindows/TqTabBarLinuxStyle.h>
#include <docwindows/TqTabBarMacStyle.h>
#include <docwindows/TqTabBarWinStyle.h>

#include "support/TqFakeSystemServices.h"

#include <kernel/TqUtils.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QColor kCanvas(Qt::white);
const QColor kOtherTabFill(200, 200, 200);

// The sheet tabs' style with a services hub of the test's own, so each
// test sets the colour theme it paints with.
class TqTabBarStyleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_pOldServices = GetTqSystemServices();
        SetTqSystemServices(&m_services);
    }

    void TearDown() override { SetTqSystemServices(m_pOldServices); }

    void SetTheme(int theme) { m_services.SetRibbonTheme(theme); }

    // What the style paints on a white canvas of the given size.
    QImage Paint(QSize size, const std::function<void(QPainter&)>& draw) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(kCanvas);
        QPainter painter(&image);
        draw(painter);
        painter.end();
        return image;
    }

    CTqFakeSystemServices m_services;
    CTqSystemServices* m_pOldServices = nullptr;
    CTqTabBarMacStyle m_style;
};

QStyleOptionTab TabOption(const QRect& rect, QStyle::State state, const QColor& text = Qt::black)
{
    QStyleOptionTab option;
    option.rect = rect;
    option.state = state | QStyle::State_Enabled;
    option.shape = QTabBar::TriangularSouth;
    option.palette.setColor(QPalette::WindowText, text);
    return option;
}

bool IsBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kCanvas.rgb())
                return false;
        }
    }
    return true;
}

// Columns of the dark pixels (a label on a light tab) inside area.
QRect DarkBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

// A tab of the multi-selection stands out from the others; the current tab
// alone is not marked. The plain themes outline with the option's text
// colour, the others take the scheme's frame colour.
TEST_F(TqTabBarStyleTest, FillsTheTabsOfTheSelectionAndOutlinesEachTab)
{
    const QColor text(0, 0, 160);
    const struct
    {
        int theme;
        QStyle::State state;
        std::function<QColor()> fill;
        std::function<QColor()> pen;
    } cases[] = {
        {0, QStyle::State_HasFocus, [] { return QColor(Qt::white); }, [&] { return text; }},
        {0, QStyle::State_Selected, [] { return kOtherTabFill; }, [&] { return text; }},
        {1, QStyle::State_None, [] { return kOtherTabFill; }, [&] { return text; }},
        {1, QStyle::State_HasFocus | QStyle::State_Selected, [] { return QColor(Qt::white); },
         [&] { return text; }},
        {2, QStyle::State_HasFocus, [] { return CTqUtils::GetMosvaneColor(CTqUtils::kHighlight); },
         [] { return CTqUtils::GetMosvaneColor(CTqUtils::kFrame); }},
        {3, QStyle::State_Selected,
         [] { return CTqUtils::GetMosvaneColor(CTqUtils::kGradientBegin); },
         [] { return CTqUtils::GetMosvaneColor(CTqUtils::kFrame); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "theme " << c.theme << " state " << int(c.state));
        SetTheme(c.theme);
        const QRect rect(10, 10, 61, 20);
        const QStyleOptionTab option = TabOption(rect, c.state, text);
        const QImage image = Paint({80, 40}, [&](QPainter& painter) {
            m_style.drawControl(QStyle::CE_TabBarTabShape, &option, &painter);
        });
        EXPECT_EQ(QColor(image.pixel(rect.center())), c.fill());
        // The bottom edge runs along the tab's last row.
        EXPECT_EQ(QColor(image.pixel(rect.center().x(), rect.bottom())), c.pen());
        // The top edge is one row above the tab, where it meets the view.
        EXPECT_EQ(QColor(image.pixel(rect.center().x(), rect.top() - 1)), c.pen());
        EXPECT_EQ(QColor(image.pixel(rect.center().x(), rect.top() - 2)), kCanvas);
    }
}

// The sides slope inwards by a third of the height less two pixels and the
// bottom corners lose three more pixels each. Measured as the painted width
// of a row, with the outline in the fill colour so each row is one solid run.
TEST_F(TqTabBarStyleTest, SlopesTheSidesByAThirdOfTheHeight)
{
    SetTheme(0);
    const struct
    {
        int height;
        int slope;
    } cases[] = {{20, 6}, {22, 6}, {23, 7}, {30, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height);
        const QRect rect(10, 10, 81, c.height);
        const QStyleOptionTab option = TabOption(rect, QStyle::State_None, kOtherTabFill);
        const QImage image = Paint({100, c.height + 20}, [&](QPainter& painter) {
            m_style.drawControl(QStyle::CE_TabBarTabShape, &option, &painter);
        });
        // How much of row y is painted, in pixels: antialiased edges count
        // by their coverage.
        const auto rowWidth = [&](int y) {
            double width = 0.0;
            for (int x = 0; x < image.width(); ++x)
                width += (255 - qRed(image.pixel(x, y))) / double(255 - kOtherTabFill.red());
            return width;
        };
        const double top = rowWidth(rect.top());
        EXPECT_NEAR((top - rowWidth(rect.top() + c.height - 3)) / 2, c.slope, 0.5);
        EXPECT_NEAR((rowWidth(rect.top() - 1) - rowWidth(rect.bottom())) / 2, c.slope + 3, 0.5);
        EXPECT_NEAR(top, rect.width(), 0.5);
        EXPECT_NEAR(rowWidth(rect.top() - 2), 0.0, 0.01);
        EXPECT_NEAR(rowWidth(rect.bottom() + 1), 0.0, 0.01);
    }
}

// Shape and label are drawn for tab options only; anything else, an older
// tab option among them, leaves the canvas as it was.
TEST_F(TqTabBarStyleTest, DrawsNothingForAnOptionThatIsNoTab)
{
    const QRect rect(0, 0, 60, 20);
    QStyleOption plain;
    plain.rect = rect;
    QStyleOptionButton button;
    button.rect = rect;
    button.text = QStringLiteral("Layout1");
    QStyleOptionTab older = TabOption(rect, QStyle::State_Selected);
    older.text = QStringLiteral("Layout1");
    older.version = 1;
    QStyleOptionTab valid = older;
    valid.version = QStyleOptionTab::Version;

    const QStyleOption* options[] = {nullptr, &plain, &button, &older};
    for (QStyle::ControlElement element : {QStyle::CE_TabBarTabShape, QStyle::CE_TabBarTabLabel}) {
        for (const QStyleOption* pOption : options) {
            SCOPED_TRACE(testing::Message() << "element " << element << " option type "
                                            << (pOption ? pOption->type : -1));
            EXPECT_TRUE(IsBlank(Paint(rect.size(), [&](QPainter& painter) {
                m_style.drawControl(element, pOption, &painter);
            })));
        }
        EXPECT_FALSE(IsBlank(Paint(rect.size(), [&](QPainter& painter) {
            m_style.drawControl(element, &valid, &painter);
        })));
    }
}

// No frame around the tab pages, no base line under the tabs and no tear.
TEST_F(TqTabBarStyleTest, DrawsNoFrameOrBaseLine)
{
    const QRect rect(0, 0, 60, 30);
    QStyleOptionTabWidgetFrame frame;
    frame.rect = rect;
    frame.lineWidth = 1;
    frame.shape = QTabBar::TriangularSouth;
    QStyleOptionTabBarBase base;
    base.rect = rect;
    base.shape = QTabBar::TriangularSouth;
    base.tabBarRect = QRect(0, 0, 40, 20);
    base.selectedTabRect = QRect(0, 0, 20, 20);
    QStyleOptionTab tab = TabOption(rect, QStyle::State_None);

    // The default style under it does draw a frame.
    ASSERT_FALSE(IsBlank(Paint(rect.size(), [&](QPainter& painter) {
        m_style.baseStyle()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter);
    })));
    const struct
    {
        QStyle::PrimitiveElement element;
        const QStyleOption* pOption;
    } cases[] = {
        {QStyle::PE_FrameTabWidget, &frame},
        {QStyle::PE_FrameTabBarBase, &base},
        {QStyle::PE_IndicatorTabTear, &tab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "element " << c.element);
        EXPECT_TRUE(IsBlank(Paint(rect.size(), [&](QPainter& painter) {
            m_style.drawPrimitive(c.element, c.pOption, &painter);
        })));
    }
}

// The current tab is never shifted; a tab's spacing grows by what bold adds
// to its label in the widget's font, and only where there is a tab and a
// widget to measure.
TEST_F(TqTabBarStyleTest, WidensTheTabSpacingForABoldLabel)
{
    QStyle* pBase = m_style.baseStyle();
    QWidget widget;
    QFont font = widget.font();
    font.setPointSize(11);
    widget.setFont(font);
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    QStyleOptionTab tab = TabOption(QRect(0, 0, 80, 20), QStyle::State_Selected);
    tab.text = QStringLiteral("WWWWWWWWWWWW");
    const int widening = QFontMetrics(bold).horizontalAdvance(tab.text)
                         - QFontMetrics(font).horizontalAdvance(tab.text);
    ASSERT_GT(widening, 0);

    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, &tab, &widget), 0);
    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_TabBarTabShiftVertical, &tab, &widget), 0);

    const int space = pBase->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, &widget);
    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, &widget), space + widening);
    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, nullptr),
              pBase->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, nullptr));
    QStyleOption plain;
    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_TabBarTabHSpace, &plain, &widget),
              pBase->pixelMetric(QStyle::PM_TabBarTabHSpace, &plain, &widget));
    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_TabBarTabVSpace, &tab, &widget),
              pBase->pixelMetric(QStyle::PM_TabBarTabVSpace, &tab, &widget));
}

// In a real bar the current tab's label is bold, centred and whole, and a
// tab keeps its width when it becomes current or stops being current.
TEST_F(TqTabBarStyleTest, DrawsTheCurrentLabelBoldAndCentredInATabAsWide)
{
    SetTheme(0);
    QTabBar bar;
    bar.setStyle(&m_style);
    bar.setShape(QTabBar::TriangularSouth);
    bar.setExpanding(false);
    bar.setDrawBase(false);
    QFont font = bar.font();
    font.setPointSize(11);
    bar.setFont(font);
    bar.addTab(QStringLiteral("Model"));
    bar.addTab(QStringLiteral("WWW WWW WWW"));
    bar.addTab(QStringLiteral("WWW WWW WWW"));
    bar.setCurrentIndex(0);
    bar.resize(bar.sizeHint());

    const int widths[] = {bar.tabRect(1).width(), bar.tabRect(2).width()};
    bar.setCurrentIndex(1);
    EXPECT_EQ(bar.tabRect(1).width(), widths[0]);
    EXPECT_EQ(bar.tabRect(2).width(), widths[1]);

    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(kCanvas);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    // The label's ink, away from the sloped sides.
    const auto label = [&](int index) {
        const QRect tab = bar.tabRect(index);
        const int side = tab.height() / 3 + 2;
        return DarkBounds(image, tab.adjusted(side, 2, -side, -2));
    };
    const QRect current = label(1);
    const QRect other = label(2);
    ASSERT_FALSE(current.isEmpty());
    ASSERT_FALSE(other.isEmpty());
    EXPECT_GT(current.width(), other.width());
    EXPECT_NEAR(current.center().x(), bar.tabRect(1).center().x(), 1);
    EXPECT_NEAR(other.center().x(), bar.tabRect(2).center().x(), 1);
    // Whole: the bold text ends well inside the tab's sides.
    EXPECT_GT(current.left(), bar.tabRect(1).left() + bar.tabRect(1).height() / 3 + 2);
    EXPECT_LT(current.right(), bar.tabRect(1).right() - bar.tabRect(1).height() / 3 - 2);
}

// Polishing a tab bar colours it by theme and style; other widgets keep
// their palette.
TEST_F(TqTabBarStyleTest, PolishesATabBarsPaletteByTheme)
{
    const QColor text(Qt::magenta);
    const QColor base(Qt::cyan);
    const auto role = [](CTqUtils::UIMosvaneStyleColorRole r) {
        return [r] { return CTqUtils::GetMosvaneColor(r); };
    };
    const auto same = [](const QColor& colour) { return [colour] { return colour; }; };
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<QStyle>()> make;
        int theme;
        std::function<QColor()> windowText;
        std::function<QColor()> base;
    } cases[] = {
        {"mac", [] { return std::make_unique<CTqTabBarMacStyle>(); }, 0, same(text), same(base)},
        {"mac", [] { return std::make_unique<CTqTabBarMacStyle>(); }, 1, same(text), same(base)},
        {"mac", [] { return std::make_unique<CTqTabBarMacStyle>(); }, 2, same(Qt::white),
         same(base)},
        {"win", [] { return std::make_unique<CTqTabBarWinStyle>(); }, 1,
         role(CTqUtils::kFrame), same(base)},
        {"win", [] { return std::make_unique<CTqTabBarWinStyle>(); }, 2, role(CTqUtils::kText),
         same(base)},
        {"linux", [] { return std::make_unique<CTqTabBarLinuxStyle>(); }, 1, same(text),
         same(base)},
        {"linux", [] { return std::make_unique<CTqTabBarLinuxStyle>(); }, 3,
         role(CTqUtils::kPanelBackground), role(CTqUtils::kHighlight)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " theme " << c.theme);
        SetTheme(c.theme);
        const std::unique_ptr<QStyle> pStyle = c.make();
        QPalette palette;
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Base, base);
        QTabBar bar;
        bar.setPalette(palette);
        QWidget other;
        other.setPalette(palette);

        pStyle->polish(&bar);
        pStyle->polish(&other);
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            SCOPED_TRACE(testing::Message() << "group " << group);
            EXPECT_EQ(bar.palette().color(group, QPalette::WindowText), c.windowText());
            EXPECT_EQ(bar.palette().color(group, QPalette::Base), c.base());
            EXPECT_EQ(other.palette().color(group, QPalette::WindowText), text);
            EXPECT_EQ(other.palette().color(group, QPalette::Base), base);
        }
    }
}
