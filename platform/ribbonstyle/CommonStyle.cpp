#include "CommonStyle.h"

#include <QStyleFactory>

namespace Qtitan {

// Fusion is built into every Qt, so the base style is never missing; the
// proxy owns it.
CommonStyle::CommonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

CommonStyle::~CommonStyle() = default;

QStyle* CommonStyle::defaultStyle() const
{
    return baseStyle();
}

QIcon CommonStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* pOption,
                                const QWidget* pWidget) const
{
    return QProxyStyle::standardIcon(standardIcon, pOption, pWidget);
}

} // namespace Qtitan
