// The drawing tab menu and the commands behind it and the close boxes.
#include "TqDocumentTabBar.h"

#include "TqCIPDrawingTabsRecorder.h"
#include "TqDrawingPreview.h"

#include "commands/TqSendCommand.h"

#include <kernel/TqCIP.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqMenu.h>
#include <kernel/TqResources.h>
#include <kernel/TqResult.h>
#include <kernel/TqUtils.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <cstdarg>
#include <vector>

namespace {

CTqDocumentManager* documentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

bool offersDrawingFrames()
{
    const CTqResources* pResources = GetTqResources();
    return pResources && pResources->IsDrawingFramesEnabled();
}

QIcon icon(int id)
{
    return CTqUtils::GetIcon(id, true, false);
}

} // namespace

void CTqDocumentTabBar::contextMenuEvent(QContextMenuEvent* pEvent)
{
    update();
    // The path tip would sit over the menu's first entries.
    m_pToolTipTimer->stop();
    QToolTip::hideText();
    EnsurePopup()->HideWithList(false);
    m_nContextIndex = tabAt(pEvent->pos());
    if (m_nContextIndex != -1 && m_nContextIndex != count())
        displayFullContextMenu();
}

CTqDocument* CTqDocumentTabBar::ContextDocument() const
{
    CTqDocumentManager* pManager = documentManager();
    const int number = GetDocumentNumberByTabIndex(m_nContextIndex);
    return pManager ? pManager->GetDocumentByTqNumber(static_cast<unsigned short>(number))
                    : nullptr;
}

void CTqDocumentTabBar::displayFullContextMenu()
{
    if (!m_pContextMenu)
        return;
    m_pContextMenu->clear();
    // clear() leaves the actions alive: they are the bar's children.
    for (const QPointer<QAction>& pAction : m_menuActions)
        delete pAction.data();
    m_menuActions.clear();

    CTqDocument* pDocument = ContextDocument();
    const int tabs = count();
    auto add = [this](int iconId, const QString& text, const char* slot) {
        QAction* pAction = CreateAction(icon(iconId), text, slot);
        m_menuActions.emplace_back(pAction);
        m_pContextMenu->addAction(pAction);
    };

    add(0, tr("New..."), SLOT(OnNewDocument()));
    if (offersDrawingFrames())
        add(1, tr("New with Drawing Frame..."), SLOT(OnNewDocumentWithDrawingFrame()));
    add(2, tr("Open..."), SLOT(OnOpenDocument()));
    m_pContextMenu->addSeparator();
    const CTqFileData* pFileData = FileDataOf(pDocument);
    if (!(pFileData && pFileData->IsReadOnly()))
        add(3, tr("Save"), SLOT(OnSaveDocument()));
    add(4, tr("Save All"), SLOT(OnSaveAllDocuments()));
    add(5, tr("Save As..."), SLOT(OnSaveAsDocument()));
    m_pContextMenu->addSeparator();
    add(6, tr("Close"), SLOT(OnCloseDocument()));
    add(7, tr("Close All"), SLOT(OnCloseAllDocuments()));
    if (tabs > 1)
        add(8, tr("Close Other Drawings"), SLOT(OnCloseOtherDocuments()));
    m_pContextMenu->addSeparator();
    if (m_nContextIndex != 0)
        add(9, tr("Make First Tab"), SLOT(OnMoveToFirst()));
    if (m_nContextIndex != tabs - 1)
        add(10, tr("Make Last Tab"), SLOT(OnMoveToLast()));
    if (FullPathOf(pDocument).SplitA(QDir::separator().toLatin1()).size() >= 2) {
        m_pContextMenu->addSeparator();
        add(2, tr("Open Containing Folder"), SLOT(OnOpenContainingFolder()));
    }
    m_pContextMenu->popup(QCursor::pos());
}

QAction* CTqDocumentTabBar::CreateAction(const QIcon& icon, const QString& text, const char* slot)
{
    auto* pAction = new QAction(icon, text, this);
    pAction->setToolTip(text);
    connect(pAction, SIGNAL(triggered()), this, slot);
    return pAction;
}

QAction* CTqDocumentTabBar::CreateAction(const QString& text, const char* slot)
{
    auto* pAction = new QAction(text, this);
    pAction->setToolTip(text);
    connect(pAction, SIGNAL(triggered()), this, slot);
    return pAction;
}

void CTqDocumentTabBar::OnContextMenuLeave()
{
    update();
    // Later, not now: a chosen entry is triggered after its menu hid.
    for (const QPointer<QAction>& pAction : m_menuActions)
        if (pAction)
            pAction->deleteLater();
}

void CTqDocumentTabBar::CancelRunningCommand()
{
    CTqSystemServices::CTqExpressionParserData data;
    data.Set(CTqSystemServices::CTqExpressionParserData::kHiddenCommandAllowed);
    SendCommand(true, ACTIVE_DOCUMENT(), &data,
                TqCommandChain(TqResult::kCancel, TqResult::kCancel, TqResult::kNone));
}

void CTqDocumentTabBar::OnNewDocument()
{
    SendMacro(ACTIVE_DOCUMENT(), L"^C^C_NEW");
}

void CTqDocumentTabBar::OnNewDocumentWithDrawingFrame()
{
    SendMacro(ACTIVE_DOCUMENT(), L"^C^CTB_NEW");
}

void CTqDocumentTabBar::OnOpenDocument()
{
    // The count before the new drawing opens.
    CTqDocumentManager* pManager = documentManager();
    if (GetTqCIP() && pManager) {
        if (CTqCIPDrawingTabsRecorder* pRecorder = GetDrawingTabsRecorder())
            pRecorder->m_nMaxDocuments =
                std::max(pRecorder->m_nMaxDocuments, int(pManager->GetDocumentCount()));
    }
    SendMacro(ACTIVE_DOCUMENT(), L"^C^C_OPEN");
}

void CTqDocumentTabBar::OnSaveDocument()
{
    CancelRunningCommand();
    SendMacro(ContextDocument(), L"^C^C_SAVE");
}

void CTqDocumentTabBar::OnSaveAllDocuments()
{
    CancelRunningCommand();
    SendMacro(ACTIVE_DOCUMENT(), L"^C^C_SAVEALL");
}

void CTqDocumentTabBar::OnSaveAsDocument()
{
    CancelRunningCommand();
    SendMacro(ContextDocument(), L"^C^C_SAVEAS");
}

int CTqDocumentTabBar::CloseDocument(int number)
{
    CancelRunningCommand();
    CTqDocumentManager* pManager = documentManager();
    CTqDocument* pDocument =
        pManager ? pManager->GetDocumentByTqNumber(static_cast<unsigned short>(number)) : nullptr;
    return SendMacro(pDocument, L"^C^C_CLOSE");
}

void CTqDocumentTabBar::OnCloseDocument()
{
    CloseDocument(GetDocumentNumberByTabIndex(m_nContextIndex));
}

void CTqDocumentTabBar::OnCloseAllDocuments()
{
    SendMacro(ACTIVE_DOCUMENT(), L"^C^C_CLOSEALL");
}

void CTqDocumentTabBar::OnCloseOtherDocuments()
{
    const auto keep = static_cast<unsigned short>(GetDocumentNumberByTabIndex(m_nContextIndex));
    CancelRunningCommand();
    // Gathered before any closes: closing moves the tabs.
    std::vector<unsigned short> others;
    for (int i = 0; i < count(); ++i) {
        const auto number = static_cast<unsigned short>(GetDocumentNumberByTabIndex(i));
        if (number != keep)
            others.push_back(number);
    }
    for (const unsigned short number : others)
        if (CloseDocument(number) == TqResult::kCancel)
            return;
}

void CTqDocumentTabBar::OnMoveToFirst()
{
    const int number = GetDocumentNumberByTabIndex(m_nContextIndex);
    moveTab(m_nContextIndex, 0);
    ActivateDocumentByDocumentNumber(number);
    // Setting a text lays the tabs out anew.
    setTabText(0, tabText(0));
}

void CTqDocumentTabBar::OnMoveToLast()
{
    const int number = GetDocumentNumberByTabIndex(m_nContextIndex);
    const int last = count() - 1;
    moveTab(m_nContextIndex, last);
    ActivateDocumentByDocumentNumber(number);
    setTabText(last, tabText(last));
}

void CTqDocumentTabBar::OnOpenContainingFolder()
{
    const QString path = FullPathOf(ContextDocument()).toQString();
    if (path.isEmpty())
        return;
    // The desktop's file manager opens the folder; the path travels as a
    // URL, never inside script text, so no character of a name can run
    // anything.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}
