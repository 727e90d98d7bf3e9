// Dragging toolbars into the tool matrix.
#include "TqMatrixToolbar.h"

#include "TqMatrixToolbarWidget.h"
#include "TqToolBarImpl.h"

// TODO(tool matrix drop): stubs that only link.
bool CTqMatrixToolbar::isMouseOverToolbar(const QPoint&) const { return false; }
bool CTqMatrixToolbar::lookup(const QPoint&, CTqMatrixToolbarWidget*&, bool&) const { return false; }
bool CTqMatrixToolbar::dragToolbar(const QPoint&, CTqToolBarImpl*) { return false; }
bool CTqMatrixToolbar::showDropIndicator(const QPoint&) { return false; }
bool CTqMatrixToolbar::dropToolbar(const QPoint&, CTqToolBarImpl*) { return false; }
void CTqMatrixToolbar::hideDropIndicator() {}
void CTqMatrixToolbar::endDragToolbar() {}
