#include "TqUIReactor.h"

CTqUIReactor::~CTqUIReactor() = default;
void CTqUIReactor::OnToolbarVisibilityChanged(CTqUIToolbarItem*, bool) {}
void CTqUIReactor::OnToolbarWidgetCreated(CTqUIToolbarItem*, QToolBar*) {}
