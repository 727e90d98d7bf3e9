#include "TqToolBarFixture.h"

#include <customization/TqMainWindowLayout.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqToolBarImpl.h>
#include <mainwindow/TqToolBarWidget.h>
#include <mainwindow/TqToolBarsImpl.h>

#include <kernel/TqAutomationServer.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqUIToolbarItem.h>

#include <QCoreApplication>
#include <QDir>
#include <QLayout>

#include <algorithm>
#include <vector>

void TqToolBarFixture::SetUp()
{
    TqCommandWindowFixture::SetUp();
    m_hub.m_pMainFrame = m_pMainWindow.get();
    m_pMainWindow->resize(1000, 700);
    m_pMainWindow->show();
    m_pMainWindow->SetInitialized(true);
    // The manager's own layouts answer, not one a test set.
    SetTqMainWindowLayout(nullptr);
    m_pHost->setLOCKUI(0);
    m_pGroup = m_ui.AddGroup(L"Test", L"TEST");
    m_pPreviousResources = GetTqResources();
}

void TqToolBarFixture::TearDown()
{
    SetTqResources(m_pPreviousResources);
    SetTqAutomationServer(false);
    FlushDeletes();
    m_hub.m_pMainFrame = nullptr;
    m_pMainWindow.reset();
    FlushDeletes();
    m_hub.m_pProfileManager = &m_profiles;
    TqCommandWindowFixture::TearDown();
}

CTqToolBarsImpl* TqToolBarFixture::ToolBars() const
{
    return m_pMainWindow->GetToolBarsImpl();
}

CTqUIToolbarItem* TqToolBarFixture::AddToolbar(const CTqString& uid, const CTqString& name,
                                               int orientation, int row, int column)
{
    return m_ui.AddToolbar(m_pGroup, uid, name, orientation, row, column);
}

CTqToolBarImpl* TqToolBarFixture::Show(CTqUIToolbarItem* pItem)
{
    ToolBars()->SetVisible(pItem, true);
    return WrapperOf(pItem);
}

void TqToolBarFixture::Hide(CTqUIToolbarItem* pItem)
{
    ToolBars()->SetVisible(pItem, false);
}

CTqToolBarImpl* TqToolBarFixture::WrapperOf(CTqUIToolbarItem* pItem) const
{
    return ToolBars()->Find(pItem->GetObjectName());
}

CTqToolBarWidget* TqToolBarFixture::WidgetOf(CTqUIToolbarItem* pItem) const
{
    CTqToolBarImpl* pToolBar = WrapperOf(pItem);
    return pToolBar ? pToolBar->GetWidget() : nullptr;
}

QString TqToolBarFixture::AreaText(Qt::ToolBarArea area) const
{
    std::vector<std::pair<int, QToolBar*>> ordered;
    for (QToolBar* pToolBar : m_pMainWindow->findChildren<QToolBar*>()) {
        if (m_pMainWindow->toolBarArea(pToolBar) == area)
            ordered.emplace_back(m_pMainWindow->layout()->indexOf(pToolBar), pToolBar);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QString text;
    for (const auto& entry : ordered) {
        if (!text.isEmpty())
            text += m_pMainWindow->toolBarBreak(entry.second) ? QStringLiteral(" | ")
                                                              : QStringLiteral(" ");
        text += entry.second->windowTitle();
    }
    return text;
}

CTqMainWindowLayout* TqToolBarFixture::Layout(int slot)
{
    return tqMainWindowLayout(slot);
}

const ToolBarData* TqToolBarFixture::Stored(CTqUIToolbarItem* pItem, int slot)
{
    const auto& toolBars = Layout(slot)->toolBarsState();
    const auto found = toolBars.find(Key(pItem));
    return found == toolBars.end() ? nullptr : &found->second;
}

QString TqToolBarFixture::Key(CTqUIToolbarItem* pItem)
{
    return pItem->GetObjectName().toQString().toLower();
}

void TqToolBarFixture::UseResources(const QString& switches)
{
    // A folder per call: the settings reader keeps a file it has read, and
    // a rewrite within the same second would go unnoticed.
    const QString name = QStringLiteral("resources%1").arg(++m_nResources);
    QDir().mkpath(m_folder.filePath(name));
    m_folder.WriteFile(name + QLatin1Char('/') + QString::fromLatin1(CTqResourcesImpl::kFileName),
                       QStringLiteral("[Switches]\n%1\n").arg(switches).toUtf8());
    const QString folder = m_folder.filePath(name);
    m_pResources = std::make_unique<CTqResourcesImpl>(folder);
    SetTqResources(m_pResources.get());
}

void TqToolBarFixture::FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
