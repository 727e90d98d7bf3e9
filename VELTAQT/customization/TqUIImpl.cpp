#include "TqUIImpl.h"

#include "TqKeywordAction.h"
#include "TqMainWindowLayout.h"
#include "TqMenuImpl.h"
#include "TqUIMenuItemImpl.h"

#include <commands/TqCommandDocument.h>

#include <kernel/TqDocumentManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqUIWorkspace.h>

#include <renderbase/TqInputPointManagerImpl.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

QStringList CTqUIImpl::GetXMLWarning()
{
    const char* const sentences[] = {
        QT_TRANSLATE_NOOP("XML-Warning", "Warning!"),
        QT_TRANSLATE_NOOP("XML-Warning",
                          "Manually altering this file can generate unpredictable behavior in the "
                          "application. You can lose customization and migration functionality."),
        QT_TRANSLATE_NOOP("XML-Warning",
                          "If you need to change information in the file, use the appropriate "
                          "commands and dialog boxes in the software."),
    };
    QStringList lines;
    for (const char* sentence : sentences)
        lines << QLatin1Char(' ') + QCoreApplication::translate("XML-Warning", sentence)
                     + QLatin1Char(' ');
    return lines;
}

namespace {

CTqUIImpl* s_pUI = nullptr;

} // namespace

const char* const CTqUIImpl::s_ProfileNames[kProfileNameCount] = {
    "window", "layout", "dockwidgets", "geometry", "toolbars", "savedpi",
};

int CTqUIImpl::GetToolbarIconSize() const
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesDisplay* pDisplay = pPreferences ? pPreferences->Display() : nullptr;
    if (!pDisplay)
        return -1;
    return pDisplay->GetUseLargeToolbarsButtons() ? pDisplay->GetLargeToolbarsIconSize()
                                                  : pDisplay->GetSmallToolbarsIconSize();
}

CTqUIImpl::CTqUIImpl()
    : m_pLayoutWithDocuments(std::make_unique<CTqMainWindowLayout>(CTqMainWindowLayout::kWithDocuments)),
      m_pLayoutNoDocument(std::make_unique<CTqMainWindowLayout>(CTqMainWindowLayout::kNoDocument))
{
}

CTqMainWindowLayout* CTqUIImpl::GetMainWindowLayout(int state) const
{
    if (state == 0 || (state != 1 && m_layoutState == 0))
        return m_pLayoutNoDocument.get();
    return m_pLayoutWithDocuments.get();
}

CTqUIImpl::~CTqUIImpl()
{
    if (s_pUI == this)
        s_pUI = nullptr;
    if (GetTqUI() == this)
        SetTqUI(nullptr);
}

bool CTqUIImpl::HasWorkspace(const CTqString&) const
{
    return false;
}

bool CTqUIImpl::HasCurrentWorkspace() const
{
    return m_pCurrentWorkspace != nullptr;
}

CTqString CTqUIImpl::GetCurrentWorkspaceName() const
{
    return m_pCurrentWorkspace ? m_pCurrentWorkspace->GetName() : CTqString();
}

void CTqUIImpl::ResetWorkspace(const CTqString&) {}
void CTqUIImpl::Load(CTqSettings*) {}
void CTqUIImpl::Save(CTqSettings*) {}
void CTqUIImpl::LoadToolBarLayout(CTqSettings*, const CTqString&) {}
void CTqUIImpl::SaveToolBarLayout(CTqSettings*, const CTqString&) {}

bool CTqUIImpl::AddKeywords(QList<QAction*>& actions, bool /*bForToolbar*/)
{
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(ACTIVE_DOCUMENT());
    const CTqInputPointManagerImpl* pInput =
        pCommands ? pCommands->GetTqInputPointManager() : nullptr;
    if (!pInput)
        return false;
    const CTqKeywordsResolver* pKeywords = pInput->GetKeywordsResolver();
    const std::vector<CTqString>& globals = pKeywords->GetKeywords();
    const std::vector<CTqString>& locals = pKeywords->GetKeywordsLocal();
    // The resolver keeps the two lists parallel.
    const size_t count = std::min(globals.size(), locals.size());
    for (size_t i = 0; i < count; ++i)
        actions.append(new CTqKeywordAction(locals[i], globals[i]));
    return count > 0;
}

void CTqUIImpl::RestoreState() {}
void CTqUIImpl::SaveState(CTqSettings*) {}

void CTqUIImpl::TakeLayoutFromWorkspace()
{
    if (CTqMainWindowLayout* pLayout = tqMainWindowLayout()) {
        pLayout->getFromWorkspace(CTqMainWindowLayout::kToolBars, true);
        pLayout->getFromWorkspace(CTqMainWindowLayout::kDocks, false);
    }
}

void CTqUIImpl::Update(bool bFull)
{
    if (bFull)
        m_bFullRebuild = true;
    QWidget* pMainWindow = GetTqMainWindow();
    if (!pMainWindow)
        return;
    // One rebuild is enough however often it is asked for before it runs.
    QCoreApplication::removePostedEvents(pMainWindow, kRebuildEvent);
    QCoreApplication::postEvent(pMainWindow, new QEvent(static_cast<QEvent::Type>(kRebuildEvent)));
}

void CTqUIImpl::SetCleanScreenState(bool bOn)
{
    m_bCleanScreen = bOn;
}

CTqUIMenuItem* CTqUIImpl::GetMenuSectionItem(int section) const
{
    return section == 0 ? m_pCursorMenu : nullptr;
}

void CTqUIImpl::SetMenuSectionItem(int section, CTqUIMenuItem* pItem)
{
    if (section == 0)
        m_pCursorMenu = pItem;
}

CTqUIMenuItem* CTqUIImpl::FindMenuByAlias(const CTqString& alias) const
{
    for (const auto& pGroup : m_groups) {
        if (CTqUIMenuItem* pFound = pGroup->ResolveAlias(alias))
            return pFound;
    }
    return nullptr;
}

void CTqUIImpl::PopupMenu(CTqUIMenuItem* pItem, QWidget* pParent, const QPoint& position)
{
    auto* pMenuItem = dynamic_cast<CTqUIMenuItemImpl*>(pItem);
    if (!pMenuItem || !pParent)
        return;
    CTqMenuImpl menu(pMenuItem, pParent, false);
    menu.Popup(position);
}

CTqUIGroupImpl* CTqUIImpl::AddGroup(std::unique_ptr<CTqUIGroupImpl> pGroup)
{
    m_groups.push_back(std::move(pGroup));
    return m_groups.back().get();
}

std::vector<CTqUIGroup*> CTqUIImpl::GetUIGroups() const
{
    std::vector<CTqUIGroup*> groups;
    for (const auto& pGroup : m_groups)
        groups.push_back(pGroup.get());
    return groups;
}

CTqUIGroup* CTqUIImpl::GetBaseGroup() const
{
    return m_groups.empty() ? nullptr : m_groups.front().get();
}

void CTqUIImpl::SetStartUp(CTqUIGroup* pGroup, CTqUIWorkspace* pWorkspace)
{
    m_pStartUpGroup = pGroup;
    m_pStartUpWorkspace = pWorkspace;
}

CTqUIImpl* GetTqUIImpl()
{
    return s_pUI;
}

void SetTqUIImpl(CTqUIImpl* pUI)
{
    s_pUI = pUI;
    SetTqUI(pUI);
}

void CTqUIImpl::CreateShortcutsForWidget(QWidget* pWidget)
{
    CTqMainFrame* pFrame = GetTqMainFrame();
    if (!pWidget || !pFrame)
        return;
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key) {
        // A shortcut the widget already has on the key wins over the fixed
        // one, so a loader that made it earlier keeps it.
        const QString name = QKeySequence(key).toString(QKeySequence::PortableText);
        if (!pWidget->findChild<QShortcut*>(name))
            pFrame->CreatePredefinedShortcut(pWidget, key);
    }
}
