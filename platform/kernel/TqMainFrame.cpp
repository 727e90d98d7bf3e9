#include "TqMainFrame.h"

CTqMainFrame::~CTqMainFrame() = default;
