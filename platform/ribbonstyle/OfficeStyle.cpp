#include "OfficeStyle.h"

#include <QPalette>

namespace Qtitan {

OfficeStyle::OfficeStyle() = default;

OfficeStyle::~OfficeStyle() = default;

QPalette OfficeStyle::darkPalette()
{
    const QColor panel(45, 45, 48);
    const QColor text(230, 230, 230);
    const QColor disabledText(128, 128, 128);

    QPalette palette(panel);
    palette.setColor(QPalette::Window, panel);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::AlternateBase, QColor(40, 40, 43));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(58, 58, 62));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(255, 96, 96));
    palette.setColor(QPalette::Light, QColor(80, 80, 85));
    palette.setColor(QPalette::Midlight, QColor(68, 68, 72));
    palette.setColor(QPalette::Mid, QColor(40, 40, 42));
    palette.setColor(QPalette::Dark, QColor(28, 28, 30));
    palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
    palette.setColor(QPalette::Highlight, QColor(38, 112, 196));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, panel);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Link, QColor(86, 156, 214));
    palette.setColor(QPalette::LinkVisited, QColor(156, 120, 214));
    palette.setColor(QPalette::PlaceholderText, disabledText);

    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 70, 70));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(160, 160, 160));
    return palette;
}

void OfficeStyle::polish(QPalette& palette)
{
    if (m_nTheme == kDarkTheme) {
        palette = darkPalette();
        return;
    }
    CommonStyle::polish(palette);
}

QStyle::SubControl OfficeStyle::hitTestComplexControl(ComplexControl control,
                                                      const QStyleOptionComplex* pOption,
                                                      const QPoint& position,
                                                      const QWidget* pWidget) const
{
    return CommonStyle::hitTestComplexControl(control, pOption, position, pWidget);
}

} // namespace Qtitan
