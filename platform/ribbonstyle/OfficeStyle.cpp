#include "OfficeStyle.h"

namespace Qtitan {

OfficeStyle::OfficeStyle() = default;

OfficeStyle::~OfficeStyle() = default;

QStyle::SubControl OfficeStyle::hitTestComplexControl(ComplexControl control,
                                                      const QStyleOptionComplex* pOption,
                                                      const QPoint& position,
                                                      const QWidget* pWidget) const
{
    return CommonStyle::hitTestComplexControl(control, pOption, position, pWidget);
}

} // namespace Qtitan
