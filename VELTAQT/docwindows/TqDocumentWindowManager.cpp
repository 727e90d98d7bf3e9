#include "TqDocumentWindowManager.h"

#include "TqDocumentCommands.h"
#include "TqDocumentWindow.h"
#include "TqWorkspaceImpl.h"
#include "commands/TqCommandDocument.h"
#include "settings/TqTypedSettings.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqSettings.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>
#include <macos/TqUIMenuMacNative.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QScreen>

#include <cstdlib>

namespace {

const CTqString kWindowGroup(L"window");
const CTqString kWidthKey(L"last_document_width");
const CTqString kHeightKey(L"last_document_height");
const CTqString kXKey(L"last_document_x");
const CTqString kYKey(L"last_document_y");

// Each new window sits this far right of and below the one before.
constexpr int kCascadeStep = 30;

CTqUI* userInterface()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqUI() : nullptr;
}

void updateDockMenu()
{
    if (CTqUI* pUI = userInterface())
        pUI->UpdateDockMenu();
}

CTqTypedSettings* currentSettings()
{
    return dynamic_cast<CTqTypedSettings*>(GetTqCurrentSettings());
}

bool isQuiescent(CTqDocument* pDocument)
{
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    return pCommands && pCommands->IsQuiescent();
}

} // namespace

CTqDocumentWindowManager::CTqDocumentWindowManager(QObject* pParent, bool bTopLevelMode)
    : QObject(pParent), m_bTopLevelMode(bTopLevelMode)
{
    setObjectName(QStringLiteral("DocumentWindowManager"));
    if (m_bTopLevelMode)
        return;
    auto* pMain = qobject_cast<QMainWindow*>(pParent);
    m_pWorkspace = new CTqWorkspaceImpl(pMain);
    if (pMain)
        pMain->setCentralWidget(m_pWorkspace);
    connect(m_pWorkspace.data(), &QMdiArea::subWindowActivated, this,
            &CTqDocumentWindowManager::OnSubWindowActivated);
}

CTqDocumentWindowManager::~CTqDocumentWindowManager()
{
    // The documents own their windows and outlive the frames, which die
    // with the main window: each window leaves its frame first. The area
    // does the same for its sub-windows.
    for (QMainWindow* pFrame : m_frames) {
        if (auto* pWindow = qobject_cast<CTqDocumentWindow*>(pFrame->centralWidget())) {
            pFrame->takeCentralWidget();
            pWindow->hide();
            pWindow->setParent(nullptr);
        }
        pFrame->removeEventFilter(this);
    }
    m_frames.clear();
    m_pWorkspace = nullptr;
}

CTqWorkspaceImpl* CTqDocumentWindowManager::GetWorkspace() const
{
    return m_pWorkspace;
}

QWidget* CTqDocumentWindowManager::GetWorkspaceWidget() const
{
    return m_pWorkspace;
}

bool CTqDocumentWindowManager::IsManagedWindow(QWidget* pWidget) const
{
    auto* pFrame = qobject_cast<QMainWindow*>(pWidget);
    return pFrame && m_frames.contains(pFrame);
}

QWidget* CTqDocumentWindowManager::MainWidget() const
{
    return qobject_cast<QWidget*>(parent());
}

QWidget* CTqDocumentWindowManager::AddWindow(CTqDocumentWindow* pWindow)
{
    if (!pWindow)
        return nullptr;
    QWidget* pFrame = nullptr;
    QSize available;
    if (m_bTopLevelMode) {
        auto* pMainFrame = new QMainWindow(MainWidget());
        pMainFrame->setCentralWidget(pWindow);
        pMainFrame->installEventFilter(this);
        pMainFrame->setAttribute(Qt::WA_QuitOnClose, false);
        m_frames.append(pMainFrame);
        if (CTqUI* pUI = userInterface())
            pUI->CreateShortcutsForWidget(pMainFrame);
        CTqUIMenuMacNative::instance()->styleFullscreen(pMainFrame);
        pFrame = pMainFrame;
        if (QScreen* pScreen = QGuiApplication::primaryScreen())
            available = pScreen->availableGeometry().size();
    } else {
        if (!m_pWorkspace)
            return nullptr;
        pFrame = m_pWorkspace->AddWindow(pWindow);
        if (!pFrame)
            return nullptr;
        available = m_pWorkspace->size();
    }

    const int availableWidth = available.width();
    const int availableHeight = available.height();
    const int defaultHeight = (2 * availableHeight) / 3;
    const int defaultWidth = std::abs(availableWidth + kCascadeStep - availableHeight + defaultHeight);

    QSize size(defaultWidth, defaultHeight);
    if (m_bTopLevelMode) {
        if (m_pLastActiveFrame) {
            m_nLastWidth = m_pLastActiveFrame->width();
            m_nLastHeight = m_pLastActiveFrame->height();
        }
        if (m_nLastWidth >= 0 && m_nLastHeight >= 0)
            size = QSize(m_nLastWidth, m_nLastHeight);
    }

    if (size.height() + m_nCascadeY + kCascadeStep >= availableHeight) {
        m_nCascadeX = 0;
        m_nCascadeY = 0;
    }
    const QPoint position = m_bTopLevelMode && m_frames.size() == 1
                                ? QPoint(m_nLastX, m_nLastY)
                                : QPoint(m_nCascadeX, m_nCascadeY);
    pFrame->move(position);
    pFrame->resize(size);
    if (m_bTopLevelMode && (m_nLastWidth < 0 || m_nLastHeight < 0))
        pFrame->overrideWindowState(Qt::WindowMaximized);

    m_nCascadeX += kCascadeStep;
    m_nCascadeY += kCascadeStep;
    return pFrame;
}

void CTqDocumentWindowManager::RemoveWindow(CTqDocumentWindow* pWindow)
{
    if (!pWindow)
        return;
    if (!m_bTopLevelMode) {
        if (m_pWorkspace)
            m_pWorkspace->RemoveWindow(pWindow);
        return;
    }

    auto* pFrame = qobject_cast<QMainWindow*>(pWindow->parentWidget());
    if (pFrame && pFrame->centralWidget() == pWindow)
        pFrame->takeCentralWidget();
    pWindow->setParent(nullptr);
    const int index = pFrame ? m_frames.indexOf(pFrame) : -1;
    if (index < 0)
        return;

    m_frames.removeAt(index);
    QMainWindow* pNext = nullptr;
    if (!m_frames.isEmpty())
        pNext = index < m_frames.size() ? m_frames.at(index) : m_frames.first();
    if (m_pLastActiveFrame == pFrame) {
        m_pLastActiveFrame = nullptr;
        if (pNext)
            pNext->activateWindow();
    }
    if (m_frames.isEmpty()) {
        m_nLastWidth = pFrame->width();
        m_nLastHeight = pFrame->height();
        m_nLastX = pFrame->x();
        m_nLastY = pFrame->y();
    }
    // Its close goes to the document window no more: the filter leaves first.
    pFrame->removeEventFilter(this);
    pFrame->close();
    pFrame->hide();
    pFrame->deleteLater();
}

void CTqDocumentWindowManager::SetActiveSubWindow(CTqDocumentWindow* pWindow)
{
    if (!m_bTopLevelMode) {
        if (m_pWorkspace && pWindow)
            if (auto* pSub = qobject_cast<QMdiSubWindow*>(pWindow->parentWidget()))
                m_pWorkspace->setActiveSubWindow(pSub);
        return;
    }
    if (!pWindow)
        return;
    QWidget* pFrame = pWindow->parentWidget();
    m_pLastActiveFrame = pFrame;
    if (!pFrame)
        return;
    if (!pFrame->isActiveWindow()) {
        pFrame->activateWindow();
        pFrame->raise();
    }
    m_nLastWidth = pFrame->width();
    m_nLastHeight = pFrame->height();
}

QWidget* CTqDocumentWindowManager::ActiveSubWindow() const
{
    if (m_bTopLevelMode)
        return m_pLastActiveFrame;
    return m_pWorkspace ? m_pWorkspace->activeSubWindow() : nullptr;
}

void CTqDocumentWindowManager::LoadSettings()
{
    CTqTypedSettings* pSettings = currentSettings();
    if (!m_bTopLevelMode || !pSettings)
        return;
    const struct
    {
        const CTqString& key;
        int& field;
    } keys[] = {{kWidthKey, m_nLastWidth},
                {kHeightKey, m_nLastHeight},
                {kXKey, m_nLastX},
                {kYKey, m_nLastY}};
    for (const auto& key : keys)
        if (pSettings->HasKey(kWindowGroup, key.key))
            key.field = pSettings->Read<int>(kWindowGroup, key.key);
}

void CTqDocumentWindowManager::SaveSettings()
{
    CTqTypedSettings* pSettings = currentSettings();
    if (!m_bTopLevelMode || !pSettings)
        return;
    pSettings->Write<int>(kWindowGroup, kWidthKey, m_nLastWidth);
    pSettings->Write<int>(kWindowGroup, kHeightKey, m_nLastHeight);
    pSettings->Write<int>(kWindowGroup, kXKey, m_nLastX);
    pSettings->Write<int>(kWindowGroup, kYKey, m_nLastY);
}

void CTqDocumentWindowManager::Reset()
{
    m_nCascadeX = 0;
    m_nCascadeY = 0;
}

unsigned short CTqDocumentWindowManager::GetDocNumberToActivate(bool bForward) const
{
    return TqNeighbourDocumentNumber(bForward);
}

void CTqDocumentWindowManager::OnSubWindowActivated(QMdiSubWindow* pSubWindow)
{
    if (pSubWindow)
        emit subWindowActivated(pSubWindow->widget());
}

bool CTqDocumentWindowManager::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pFrame = qobject_cast<QMainWindow*>(pWatched);
    if (!pFrame || !m_frames.contains(pFrame))
        return QObject::eventFilter(pWatched, pEvent);

    switch (pEvent->type()) {
    case QEvent::WindowStateChange:
        updateDockMenu();
        break;
    case QEvent::Close:
        // The document decides: its window sends the close commands, and
        // the frame goes when the document does.
        if (QWidget* pWindow = pFrame->centralWidget())
            pWindow->close();
        pEvent->ignore();
        return true;
    case QEvent::WindowActivate:
        if (pFrame != m_pLastActiveFrame) {
            emit subWindowActivated(pFrame->centralWidget());
            pEvent->ignore();
            return true;
        }
        updateDockMenu();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return FrameKeyEvent(pFrame, static_cast<QKeyEvent*>(pEvent));
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

bool CTqDocumentWindowManager::FrameKeyEvent(QMainWindow* pFrame, QKeyEvent* pEvent)
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    const int key = pEvent->key();
    if (pActive && (pEvent->modifiers() & Qt::ControlModifier)) {
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // On the press only: the switch runs at once, and the release
            // would move on from the drawing it made active.
            if (pEvent->type() == QEvent::KeyPress && isQuiescent(pActive))
                TqSendActivateDocument(
                    GetDocNumberToActivate(!(pEvent->modifiers() & Qt::ShiftModifier)));
            pEvent->accept();
            return true;
        }
        if (key == Qt::Key_F4) {
            if (pEvent->type() == QEvent::KeyPress && isQuiescent(pActive))
                TqSendCloseActiveDocument();
            pEvent->accept();
            return true;
        }
    }
    // Typing into a drawing's frame goes to the command line of the main
    // window.
    QWidget* pMain = MainWidget();
    if (pEvent->type() == QEvent::KeyPress && pMain && pMain != pFrame
        && (!pEvent->text().isEmpty() || key == Qt::Key_Up || key == Qt::Key_Down)) {
        QKeyEvent copy(pEvent->type(), key, pEvent->modifiers(), pEvent->nativeScanCode(),
                       pEvent->nativeVirtualKey(), pEvent->nativeModifiers(), pEvent->text(),
                       pEvent->isAutoRepeat(), static_cast<ushort>(pEvent->count()));
        QApplication::sendEvent(pMain, &copy);
        return true;
    }
    return false;
}
