#include "TqDocumentWindowManager.h"

#include "TqWorkspaceImpl.h"

#include <QMainWindow>

// Stub bodies: the window-manager helper replaces this file.
CTqDocumentWindowManager::CTqDocumentWindowManager(QObject* pParent, bool bTopLevelMode)
    : QObject(pParent), m_bTopLevelMode(bTopLevelMode)
{
    setObjectName(QStringLiteral("DocumentWindowManager"));
    if (!m_bTopLevelMode) {
        auto* pMain = qobject_cast<QMainWindow*>(pParent);
        m_pWorkspace = new CTqWorkspaceImpl(pMain);
        if (pMain)
            pMain->setCentralWidget(m_pWorkspace);
    }
}
CTqDocumentWindowManager::~CTqDocumentWindowManager() = default;
CTqWorkspaceImpl* CTqDocumentWindowManager::GetWorkspace() const { return m_pWorkspace; }
QWidget* CTqDocumentWindowManager::GetWorkspaceWidget() const { return m_pWorkspace; }
bool CTqDocumentWindowManager::IsManagedWindow(QWidget*) const { return false; }
QWidget* CTqDocumentWindowManager::AddWindow(CTqDocumentWindow*) { return nullptr; }
void CTqDocumentWindowManager::RemoveWindow(CTqDocumentWindow*) {}
void CTqDocumentWindowManager::SetActiveSubWindow(CTqDocumentWindow*) {}
QWidget* CTqDocumentWindowManager::ActiveSubWindow() const { return nullptr; }
void CTqDocumentWindowManager::LoadSettings() {}
void CTqDocumentWindowManager::SaveSettings() {}
void CTqDocumentWindowManager::Reset() {}
unsigned short CTqDocumentWindowManager::GetDocNumberToActivate(bool) const { return 0; }
void CTqDocumentWindowManager::OnSubWindowActivated(QMdiSubWindow*) {}
bool CTqDocumentWindowManager::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    return QObject::eventFilter(pWatched, pEvent);
}
