#include "TqDocumentTabBar.h"

#include <commands/TqSendCommand.h>

#include <kernel/TqFileData.h>
#include <kernel/TqMenu.h>

#include <QIcon>
#include <QTimer>

// TODO(drawing tab bar): every body below is a stub.

namespace {

CTqDocumentTabBar::CommandSender& commandSender()
{
    static CTqDocumentTabBar::CommandSender sender;
    return sender;
}

} // namespace

QString tqGetCloudFilename(const CTqFileData& /*fileData*/) { return QString(); }

void CTqDocumentTabBar::SetCommandSender(CommandSender sender)
{
    commandSender() = std::move(sender);
}

OdResBufPtr CTqDocumentTabBar::SendCommand(bool bRaw, CTqDocument* pDocument,
                                           const CTqSystemServices::CTqExpressionParserData* pData,
                                           const OdResBufPtr& pChain)
{
    if (commandSender())
        return commandSender()(bRaw, pDocument, pData, pChain);
    return TqSendCommand(bRaw, pDocument, pData, pChain);
}

CTqDocumentTabBar::CTqDocumentTabBar(QWidget* pParent) : QTabBar(pParent) {}
CTqDocumentTabBar::~CTqDocumentTabBar() = default;
void CTqDocumentTabBar::Init() {}
QString CTqDocumentTabBar::StyleSheetString() { return QString(); }
void CTqDocumentTabBar::HideSpinControl() {}
QWidget* CTqDocumentTabBar::GetSpinControl(int) { return nullptr; }
void CTqDocumentTabBar::AddDocumentTab(CTqDocument*) {}
void CTqDocumentTabBar::RemoveDocumentTab(CTqDocument*) {}
void CTqDocumentTabBar::ActivateDocumentTab(CTqDocument*) {}
int CTqDocumentTabBar::GetDocumentNumberByTabIndex(int) const { return -1; }
int CTqDocumentTabBar::GetTabIndexByDocumentNumber(int) const { return -1; }
void CTqDocumentTabBar::ActivateDocumentByDocumentNumber(int) {}
void CTqDocumentTabBar::Update() {}
void CTqDocumentTabBar::UpdateMovability() {}
bool CTqDocumentTabBar::UpdateFilename(CTqDocument*) { return false; }
bool CTqDocumentTabBar::UpdateFilename(CTqDocument*, const QString&) { return false; }
void CTqDocumentTabBar::UpdateFilenames() {}
void CTqDocumentTabBar::OnDirtyEvent() {}
void CTqDocumentTabBar::UpdatePreviewData(CTqDocument*) {}
void CTqDocumentTabBar::TraverseDocument(bool) {}
CTqDocument* CTqDocumentTabBar::getNextDocument(CTqDocument*) { return nullptr; }
bool CTqDocumentTabBar::IsCursorInside() const { return false; }
CTqString CTqDocumentTabBar::WrapString(CTqString piece) { return piece; }
void CTqDocumentTabBar::DocumentCreated(CTqDocument*) {}
void CTqDocumentTabBar::DocumentActivated(CTqDocument*) {}
void CTqDocumentTabBar::DocumentDestroyed(CTqDocument*, const CTqString&) {}
void CTqDocumentTabBar::saveComplete(OdDbDatabase*, const OdString&) {}
void CTqDocumentTabBar::commandWillStart(OdEdCommand*, OdEdCommandContext*) {}
void CTqDocumentTabBar::commandCancelled(OdEdCommand*, OdEdCommandContext*) {}
void CTqDocumentTabBar::commandEnded(OdEdCommand*, OdEdCommandContext*) {}
void CTqDocumentTabBar::ActivateLayout(CTqDocument*, OdString) {}
void CTqDocumentTabBar::displayFullContextMenu() {}
QAction* CTqDocumentTabBar::CreateAction(const QIcon&, const QString&, const char*) { return nullptr; }
QAction* CTqDocumentTabBar::CreateAction(const QString&, const char*) { return nullptr; }
void CTqDocumentTabBar::OnContextMenuLeave() {}
void CTqDocumentTabBar::OnTabChanged(int) {}
void CTqDocumentTabBar::OnTabCloseRequest(int) {}
void CTqDocumentTabBar::OnNewDocument() {}
void CTqDocumentTabBar::OnNewDocumentWithDrawingFrame() {}
void CTqDocumentTabBar::OnOpenDocument() {}
void CTqDocumentTabBar::OnSaveDocument() {}
void CTqDocumentTabBar::OnSaveAllDocuments() {}
void CTqDocumentTabBar::OnSaveAsDocument() {}
int CTqDocumentTabBar::CloseDocument(int) { return 0; }
void CTqDocumentTabBar::OnCloseDocument() {}
void CTqDocumentTabBar::OnCloseAllDocuments() {}
void CTqDocumentTabBar::OnCloseOtherDocuments() {}
void CTqDocumentTabBar::OnMoveToFirst() {}
void CTqDocumentTabBar::OnMoveToLast() {}
void CTqDocumentTabBar::AddAllDocuments() {}
void CTqDocumentTabBar::OnOpenContainingFolder() {}
void CTqDocumentTabBar::CancelRunningCommand() {}
void CTqDocumentTabBar::showToolTip() {}
bool CTqDocumentTabBar::event(QEvent* pEvent) { return QTabBar::event(pEvent); }
void CTqDocumentTabBar::mousePressEvent(QMouseEvent* pEvent) { QTabBar::mousePressEvent(pEvent); }
void CTqDocumentTabBar::mouseReleaseEvent(QMouseEvent* pEvent) { QTabBar::mouseReleaseEvent(pEvent); }
void CTqDocumentTabBar::mouseMoveEvent(QMouseEvent* pEvent) { QTabBar::mouseMoveEvent(pEvent); }
void CTqDocumentTabBar::wheelEvent(QWheelEvent*) {}
void CTqDocumentTabBar::leaveEvent(QEvent* pEvent) { QTabBar::leaveEvent(pEvent); }
void CTqDocumentTabBar::contextMenuEvent(QContextMenuEvent*) {}
void CTqDocumentTabBar::showEvent(QShowEvent* pEvent) { QTabBar::showEvent(pEvent); }
QSize CTqDocumentTabBar::tabSizeHint(int index) const { return QTabBar::tabSizeHint(index); }
QSize CTqDocumentTabBar::minimumTabSizeHint(int index) const { return QTabBar::minimumTabSizeHint(index); }
