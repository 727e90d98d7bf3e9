// The sheet tabs' context menus and the actions behind them.
#include "TqTabBar.h"

#include "TqDlgLayoutMoveCopy.h"
#include "TqDlgLayoutRename.h"
#include "TqSheetTabWidget.h"

#include <export/TqPlotSettingsBase.h>

#include <kernel/TqMenu.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqResources.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbLayout.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>

#include <algorithm>

namespace {

// Storage type of the print configurations.
constexpr int kPrintConfigurations = 4;

bool isReducedVariant()
{
    const CTqResources* pResources = GetTqResources();
    return pResources && pResources->IsReducedVariant();
}

bool usesPrintConfigurations()
{
    return CTqPlotSettingsBase::defaultStorageType() == kPrintConfigurations;
}

// The number after prefix when name is prefix and a number, else nothing.
bool countsFor(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix))
        return false;
    bool bNumber = false;
    name.mid(prefix.size()).toUInt(&bNumber, 10);
    return bNumber;
}

} // namespace

QAction* CTqTabBar::CreateAction(const QString& text, const char* slot)
{
    auto* pAction = new QAction(text, this);
    pAction->setToolTip(text);
    connect(pAction, SIGNAL(triggered()), this, slot);
    return pAction;
}

void CTqTabBar::initContextMenuActions()
{
    m_actions[kNew] = CreateAction(tr("New"), SLOT(OnNewLayout()));
    m_actions[kFromTemplate] = CreateAction(tr("From Template..."), SLOT(OnFromTemplate()));
    m_actions[kDelete] = CreateAction(tr("Delete"), SLOT(OnDelete()));
    m_actions[kRename] = CreateAction(tr("Rename"), SLOT(OnRename()));
    m_actions[kMoveCopy] = CreateAction(tr("Move or Copy..."), SLOT(OnMoveCopy()));
    m_actions[kSelectAll] = CreateAction(tr("Select All Sheets"), SLOT(OnSelectAll()));
    m_actions[kActivatePrevious] =
        CreateAction(tr("Activate Previous Sheet"), SLOT(OnActivatePrevious()));
    m_actions[kActivateModel] = CreateAction(tr("Activate Model Tab"), SLOT(OnActivateModel()));
    m_actions[kPageSetupManager] =
        CreateAction(usesPrintConfigurations() ? tr("Print Configuration Manager...")
                                               : tr("Page Layout Manager..."),
                     SLOT(OnPageSetupManager()));
    m_actions[kPlot] = CreateAction(tr("Print..."), SLOT(OnPlot()));
    m_actions[kHide] = CreateAction(tr("Hide Sheet and Model Tabs"), SLOT(OnHide()));
}

void CTqTabBar::contextMenuEvent(QContextMenuEvent* pEvent)
{
    m_nPressedTab = tabAt(pEvent->pos());
    if (m_nPressedTab < 0)
        return;
    auto* pMenu = new CTqMenu(mainWindow());
    pMenu->setObjectName(QStringLiteral("CTqMenu_CTqTabBar_Main"));
    // One menu per right click: it goes once it has closed.
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    // A right click on the model tab acts on sheets only while the model tab
    // is part of a selection of several.
    const bool bSheets =
        m_nPressedTab != 0 || (m_selectedTabs.size() >= 2 && m_selectedTabs.contains(0));
    if (isReducedVariant()) {
        pMenu->addAction(GetAction(kNew));
        pMenu->addAction(GetAction(kDelete));
        pMenu->addAction(GetAction(kRename));
        GetAction(kDelete)->setEnabled(bSheets);
        GetAction(kRename)->setEnabled(bSheets);
    } else {
        for (const CMAction kind : {kNew, kFromTemplate, kDelete, kRename, kMoveCopy, kSelectAll})
            pMenu->addAction(GetAction(kind));
        GetAction(kRename)->setEnabled(m_nPressedTab != 0);
        GetAction(kDelete)->setEnabled(bSheets);
        GetAction(kMoveCopy)->setEnabled(bSheets);
        pMenu->addSeparator();
        const OdDbObjectId previous = m_previousLayout;
        const OdDbLayoutPtr pPrevious = OdDbLayout::cast(previous.openObject().get());
        OdDbDatabase* pDb = database();
        GetAction(kActivatePrevious)
            ->setEnabled(!previous.isErased() && !pPrevious.isNull() && pDb &&
                         pPrevious->getBlockTableRecordId() != pDb->getModelSpaceId());
        pMenu->addAction(GetAction(kActivatePrevious));
        if (currentIndex() > 0)
            pMenu->addAction(GetAction(kActivateModel));
        pMenu->addSeparator();
        const bool bPrint = currentIndex() == m_nPressedTab && m_selectedTabs.size() < 2;
        GetAction(kPageSetupManager)->setEnabled(bPrint);
        GetAction(kPlot)->setEnabled(bPrint);
        pMenu->addAction(GetAction(kPageSetupManager));
        pMenu->addAction(GetAction(kPlot));
        pMenu->addSeparator();
        pMenu->addAction(GetAction(kHide));
    }
    pMenu->popup(QCursor::pos());
}

void CTqTabBar::onAddButtonConextMenu(const QPoint&)
{
    auto* pMenu = new CTqMenu(mainWindow());
    pMenu->setObjectName(QStringLiteral("CTqMenu_CTqTabBar_AddButton"));
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CMAction kind : {kNew, kFromTemplate, kSelectAll})
        pMenu->addAction(GetAction(kind));
    pMenu->popup(QCursor::pos());
}

QString CTqTabBar::getNewSheetName()
{
    QStringList names;
    if (OdDbDatabase* pDb = database()) {
        const OdDbDictionaryPtr pLayouts =
            OdDbDictionary::cast(pDb->getLayoutDictionaryId(true).openObject().get());
        for (auto it = pLayouts.isNull() ? OdDbDictionaryIteratorPtr()
                                         : pLayouts->newIterator(OdRx::kDictSorted);
             !it.isNull() && !it->done(); it->next()) {
            const QString name = it->name().toQString();
            names << (isReducedVariant() && name == QLatin1String("Model") ? tr("Sheet1") : name);
        }
    }
    const QString layoutWord = QStringLiteral("Layout");
    const QString sheetWord = QCoreApplication::translate("CTqCommandStatus", "Sheet");
    int layouts = 0;
    int sheets = 0;
    for (const QString& name : names) {
        if (name.contains(layoutWord))
            layouts += countsFor(name, layoutWord) ? 1 : 0;
        else if (name.contains(sheetWord))
            sheets += countsFor(name, sheetWord) ? 1 : 0;
    }
    const QString prefix = layouts > sheets ? layoutWord : sheetWord;
    for (int n = 1;; ++n) {
        const QString name = prefix + QString::number(n);
        if (!names.contains(name))
            return name;
    }
}

void CTqTabBar::OnNewLayout()
{
    SendSheetControl({QStringLiteral("_NEW"), getNewSheetName()});
}

void CTqTabBar::OnFromTemplate()
{
    SendSheetControl({QStringLiteral("_TEMPLATE"), getNewSheetName()});
}

void CTqTabBar::OnDelete()
{
    QList<int> tabs;
    QString message;
    if (m_selectedTabs.size() >= 2 && m_selectedTabs.contains(m_nPressedTab)) {
        for (const int tab : m_selectedTabs)
            if (tab > 0 && !tabs.contains(tab))
                tabs << tab;
        std::sort(tabs.begin(), tabs.end(), std::greater<int>());
        message = tr("The selected layouts will be permanently deleted.\nThe Model tab cannot be "
                     "deleted.\nDo you want to continue?");
    } else {
        const QString name = LayoutNameOfTab(m_nPressedTab);
        if (name.isEmpty())
            return;
        tabs << m_nPressedTab;
        message = tr("This action will permanently delete sheet: %1. Do you want to continue?")
                      .arg(name);
    }
    if (tabs.isEmpty())
        return;
    const bool bCurrentDeleted = tabs.contains(currentIndex());
    if (CTqMessageBox::warning(mainWindow(), QCoreApplication::applicationName(), message,
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Cancel)
        return;
    const bool bUpdates = m_bUpdatesEnabled;
    m_bUpdatesEnabled = false;
    deleteTabs(tabs);
    m_bUpdatesEnabled = true;
    m_pOwner->UpdateLayoutTabs();
    m_bUpdatesEnabled = bUpdates;
    if (bCurrentDeleted || m_previousLayout == LayoutIdOfTab(currentIndex()))
        m_previousLayout = OdDbObjectId();
}

void CTqTabBar::deleteTabs(const QList<int>& tabs)
{
    const bool bWasBlocked = blockSignals(true);
    QStringList names;
    for (const int tab : tabs)
        names << LayoutNameOfTab(tab);
    for (const int tab : tabs)
        removeTab(tab);
    // The active sheet went: its neighbour is activated before anything is
    // deleted.
    OdDbDatabase* pDb = database();
    if (count() > 0 && pDb && LayoutIdOfTab(currentIndex()) != pDb->currentLayoutId())
        OnTabChanged(currentIndex());
    for (const QString& name : names)
        if (!name.isEmpty())
            SendSheetControl({QStringLiteral("_DELETE"), name});
    blockSignals(bWasBlocked);
}

void CTqTabBar::OnRename()
{
    const QString name = LayoutNameOfTab(m_nPressedTab);
    if (name.isEmpty())
        return;
    // The dialog renames in this bar's drawing, which need not be the
    // active one. Its name field starts empty.
    CTqDlgLayoutRename dialog(m_pDocument, CTqString(name), mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool bReset = m_bResetSelection;
    m_bResetSelection = false;
    m_pOwner->UpdateLayoutTabs();
    m_bResetSelection = bReset;
}

void CTqTabBar::OnMoveCopy()
{
    QList<int> tabs = SheetsActedOn(m_nPressedTab);
    tabs.removeAll(0);
    QList<OdDbObjectId> layouts;
    for (const int tab : tabs) {
        const OdDbObjectId id = LayoutIdOfTab(tab);
        if (OdDbLayout::cast(id.openObject().get()).isNull())
            return;
        layouts << id;
    }
    if (layouts.isEmpty())
        return;
    CTqDlgLayoutMoveCopy dialog(m_pDocument, layouts, mainWindow());
    dialog.setWindowFlags(dialog.windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Row r of the dialog's list stands for tab r + 1; its last row for the
    // place after the last tab.
    const int position = dialog.getSelected() + 1;
    const bool bUpdates = m_bUpdatesEnabled;
    m_bUpdatesEnabled = false;
    if (dialog.isCreateCopy())
        copyLayouts(tabs, position, dialog.getIsCopyActiveCfg());
    else
        moveLayouts(tabs, position);
    RebuildAfterChange();
    m_bUpdatesEnabled = bUpdates;
}

void CTqTabBar::OnSelectAll()
{
    m_selectedTabs.clear();
    for (int i = 1; i < count(); ++i)
        m_selectedTabs << i;
    update();
}

void CTqTabBar::OnActivatePrevious()
{
    const OdDbLayoutPtr pPrevious = OdDbLayout::cast(m_previousLayout.openObject().get());
    if (pPrevious.isNull())
        return;
    m_previousLayout = ActiveLayoutId();
    SendSheetControl({QStringLiteral("_ACTIVATE"), pPrevious->getLayoutName().toQString()});
}

void CTqTabBar::OnActivateModel()
{
    OdDbDatabase* pDb = database();
    if (!pDb)
        return;
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    const OdDbLayoutPtr pLayout = pModel.isNull()
                                      ? OdDbLayoutPtr()
                                      : OdDbLayout::cast(pModel->getLayoutId().openObject().get());
    if (pLayout.isNull())
        return;
    m_previousLayout = ActiveLayoutId();
    SendSheetControl({QStringLiteral("_ACTIVATE"), pLayout->getLayoutName().toQString()});
}

void CTqTabBar::OnPageSetupManager()
{
    SendMacro(usesPrintConfigurations() ? QStringLiteral("^P_.PRINTCONFIGURATION")
                                         : QStringLiteral("^P_.PAGELAYOUT"));
}

void CTqTabBar::OnPlot()
{
    SendMacro(QStringLiteral("^P_.PRINT"));
}

void CTqTabBar::OnHide()
{
    if (CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile())
        pPreferences->Display()->SetDisplayLayoutTabs(false);
}
