#include <mainwindow/TqVerticalLabel.h>

#include "support/TqFakeSystemServices.h"

#include <kernel/TqUtils.h>

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Neither scheme paints with it, so any pixel of another colour is ink.
const QColor kBackground(255, 0, 255);

struct Ink
{
    bool bPenColourFound = false;
    int pixels = 0;
    double centreY = 0.0;
    QRect bounds;
};

Ink Render(CTqVerticalLabel& label, const QColor& pen)
{
    label.resize(label.sizeHint());
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(kBackground);
    // Without the window background, only the label's own painting shows.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    Ink ink;
    double sumY = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == kBackground.rgb())
                continue;
            ++ink.pixels;
            sumY += y;
            ink.bounds |= QRect(x, y, 1, 1);
            if (pixel == pen.rgb())
                ink.bPenColourFound = true;
        }
    }
    if (ink.pixels)
        ink.centreY = sumY / ink.pixels;
    return ink;
}

} // namespace

// The title is bold 11-point type, and its hints are a plain label's with
// the same text turned on end.
TEST(TqVerticalLabelTest, BoldTitleWithSwappedHints)
{
    CTqVerticalLabel label;
    label.setText(QStringLiteral("Layers"));
    EXPECT_EQ(label.font().pointSize(), 11);
    EXPECT_EQ(label.font().weight(), QFont::Bold);

    QLabel plain;
    plain.setFont(label.font());
    plain.setText(label.text());
    ASSERT_GT(plain.sizeHint().width(), plain.sizeHint().height());
    EXPECT_EQ(label.sizeHint(), plain.sizeHint().transposed());
    EXPECT_EQ(label.minimumSizeHint(), plain.minimumSizeHint().transposed());
}

// The text runs along the height, in the frame colour on the light scheme
// and the text colour on the dark one. Its heavy first letters sit at the
// bottom when it reads from bottom to top, at the top otherwise.
TEST(TqVerticalLabelTest, PaintsTheTextAlongItsHeight)
{
    CTqSystemServices* pOldServices = GetTqSystemServices();
    CTqFakeSystemServices services;
    SetTqSystemServices(&services);

    const struct
    {
        int theme;
        bool bTopToBottom;
        CTqUtils::UIMosvaneStyleColorRole pen;
    } cases[] = {
        {0, false, CTqUtils::kFrame},
        {1, true, CTqUtils::kFrame},
        {2, false, CTqUtils::kText},
        {3, true, CTqUtils::kText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "theme " << c.theme << " top to bottom " << c.bTopToBottom);
        services.SetRibbonTheme(c.theme);
        CTqVerticalLabel label;
        label.setText(QStringLiteral("WWWW........"));
        label.setOrientation(c.bTopToBottom);
        EXPECT_EQ(label.getOrientation(), c.bTopToBottom);

        const Ink ink = Render(label, CTqUtils::GetMosvaneColor(c.pen));
        ASSERT_GT(ink.pixels, 0);
        EXPECT_TRUE(ink.bPenColourFound);
        EXPECT_GT(ink.bounds.height(), 2 * ink.bounds.width());
        const double middle = label.height() / 2.0;
        if (c.bTopToBottom)
            EXPECT_LT(ink.centreY, middle);
        else
            EXPECT_GT(ink.centreY, middle);
    }
    SetTqSystemServices(pOldServices);
}
