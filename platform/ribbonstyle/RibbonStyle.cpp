#include "RibbonStyle.h"

namespace Qtitan {

RibbonStyle::RibbonStyle() = default;

RibbonStyle::~RibbonStyle() = default;

} // namespace Qtitan
