// The small view's columns of the tool matrix.
#include "TqMatrixToolbar.h"

#include "TqMatrixToolbarWidget.h"
#include "TqToolMatrixColumn.h"

// TODO(tool matrix columns): stubs that only link.
void CTqMatrixToolbar::LayoutSmallMode(CTqMatrixToolbarWidget*, int) {}
CTqToolMatrixColumn* CTqMatrixToolbar::FindTargetColumn(int) const { return nullptr; }
CTqToolMatrixColumn* CTqMatrixToolbar::AddColumn() { return nullptr; }
void CTqMatrixToolbar::RemoveColumn(CTqToolMatrixColumn*) {}
CTqToolMatrixColumn* CTqMatrixToolbar::GetNextColumn(CTqToolMatrixColumn*) const { return nullptr; }
CTqToolMatrixColumn* CTqMatrixToolbar::GetLastColumn() const { return nullptr; }
void CTqMatrixToolbar::SetColumnPosition(CTqToolMatrixColumn*) {}
void CTqMatrixToolbar::AdjustColumns() {}
void CTqMatrixToolbar::ShiftItemsRight(CTqToolMatrixColumn*) {}
void CTqMatrixToolbar::ShiftItemsLeft(CTqToolMatrixColumn*, CTqToolMatrixColumn*) {}
void CTqMatrixToolbar::SetColumnsVisibility(CTqToolMatrixColumn*, bool) {}
