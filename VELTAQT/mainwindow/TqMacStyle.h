#pragma once

#include <kit/TqExport.h>

#include <ribbonstyle/RibbonStyle.h>

// The application's style. It is themed when the product offers colour
// themes and the kit's theme is the dark one: the kit's dark look, with white
// arrows and combo-box labels, the tab bar's own overlap and light dock and
// tool-bar pixmaps on a dark ribbon. Otherwise every operation is the default
// style's, so the look is exactly the plain one; only the combo-box label's
// pen is chosen here in both cases. Operations the theme leaves alone (hit
// tests, icons, item pixmaps and rectangles, spacing, the standard palette)
// are not overridden: the kit hands them to the default style either way.
class TQ_EXPORT CTqMacStyle : public Qtitan::RibbonStyle
{
    Q_OBJECT
public:
    CTqMacStyle();
    ~CTqMacStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption,
                            QPainter* pPainter, const QWidget* pWidget = nullptr) const override;
    void drawItemText(QPainter* pPainter, const QRect& rect, int flags, const QPalette& palette,
                      bool bEnabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

    QRect subElementRect(SubElement element, const QStyleOption* pOption,
                         const QWidget* pWidget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* pOption,
                         SubControl subControl, const QWidget* pWidget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* pOption, const QSize& size,
                           const QWidget* pWidget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* pOption = nullptr,
                  const QWidget* pWidget = nullptr,
                  QStyleHintReturn* pReturnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* pOption = nullptr,
                    const QWidget* pWidget = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap standardPixmap, const QStyleOption* pOption = nullptr,
                           const QWidget* pWidget = nullptr) const override;

    void polish(QWidget* pWidget) override;
    void polish(QPalette& palette) override;
    void polish(QApplication* pApplication) override;
    void unpolish(QWidget* pWidget) override;
    void unpolish(QApplication* pApplication) override;

private:
    // Read at the start of every operation: the product's switch and the
    // theme may change while the style is installed.
    bool IsThemed() const;
    void DrawThemedArrow(PrimitiveElement element, const QStyleOption* pOption,
                         QPainter* pPainter) const;
    void DrawComboBoxLabel(const QStyleOption* pOption, QPainter* pPainter,
                           const QWidget* pWidget, bool bThemed) const;
    QPixmap AdjustedPixmap(StandardPixmap standardPixmap, const QWidget* pWidget,
                           QPixmap pixmap) const;
};
