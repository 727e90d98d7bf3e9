#include "TqToolMatrixColumn.h"

#include "TqMatrixToolbarWidget.h"

// TODO(tool matrix columns): stubs that only link.
CTqToolMatrixColumn::CTqToolMatrixColumn(bool) : QWidget(nullptr) {}
void CTqToolMatrixColumn::UpdateIndexRange() {}
int CTqToolMatrixColumn::GetCount() const { return 0; }
CTqMatrixToolbarWidget* CTqToolMatrixColumn::GetAt(int) const { return nullptr; }
bool CTqToolMatrixColumn::Has(CTqMatrixToolbarWidget*) const { return false; }
bool CTqToolMatrixColumn::AbleToFitItem(const CTqMatrixToolbarWidget*, int, int) const { return false; }
void CTqToolMatrixColumn::Insert(CTqMatrixToolbarWidget*, int, bool*) {}
void CTqToolMatrixColumn::Remove(CTqMatrixToolbarWidget*) {}
void CTqToolMatrixColumn::Clear() {}
void CTqToolMatrixColumn::AdjustSpacer(int) {}
void CTqToolMatrixColumn::SetChevronVisible(bool) {}
int CTqToolMatrixColumn::GetMinimumHeight() const { return 0; }
void CTqToolMatrixColumn::setVisible(bool bVisible) { QWidget::setVisible(bVisible); }
QSize CTqToolMatrixColumn::sizeHint() const { return QWidget::sizeHint(); }
int CTqToolMatrixColumn::heightForWidth(int) const { return -1; }
void CTqToolMatrixColumn::OnChevronPressed() {}
void CTqToolMatrixColumn::resizeEvent(QResizeEvent* pEvent) { QWidget::resizeEvent(pEvent); }
