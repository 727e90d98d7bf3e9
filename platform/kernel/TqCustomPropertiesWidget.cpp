#include "TqCustomPropertiesWidget.h"

CTqCustomPropertiesWidget::~CTqCustomPropertiesWidget() = default;
