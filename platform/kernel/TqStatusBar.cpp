#include "TqStatusBar.h"

CTqStatusBar::~CTqStatusBar() = default;
