#pragma once

#include <kit/TqExport.h>

#include "OfficeStyle.h"

namespace Qtitan {

// The kit's style for windows with a ribbon: the Office style, on which the
// application's own style is built.
class TQ_EXPORT RibbonStyle : public OfficeStyle
{
    Q_OBJECT
public:
    RibbonStyle();
    ~RibbonStyle() override;
};

} // namespace Qtitan
