#include "TqUIDockableWindow.h"

CTqUIDockableWindow::~CTqUIDockableWindow() = default;
