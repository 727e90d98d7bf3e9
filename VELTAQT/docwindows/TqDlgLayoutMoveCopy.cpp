#include "TqDlgLayoutMoveCopy.h"

#include <kernel/TqDocument.h>
#include <kernel/TqPlotSettingsManager.h>

#include <export/TqPlotSettingsBase.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbLayout.h>

#include <QCoreApplication>

#include <map>

namespace {

// The drawing's layouts in the order of its sheet tabs: the model first,
// then the sheets by tab order. Two sheets sharing a tab order keep name
// order, the later taking the next free place above, as the tabs number
// them.
std::map<int, OdDbObjectId> LayoutsInTabOrder(OdDbDatabase* pDb)
{
    std::map<int, OdDbObjectId> byTab;
    const OdDbDictionaryPtr pLayouts =
        OdDbDictionary::cast(pDb->getLayoutDictionaryId(true).openObject().get());
    if (pLayouts.isNull())
        return byTab;
    const OdDbObjectId modelSpaceId = pDb->getModelSpaceId();
    for (OdDbDictionaryIteratorPtr pIt = pLayouts->newIterator(OdRx::kDictSorted); !pIt->done();
         pIt->next()) {
        const OdDbLayoutPtr pLayout = OdDbLayout::cast(pIt->objectId().openObject().get());
        if (pLayout.isNull())
            continue;
        if (pLayout->getBlockTableRecordId() == modelSpaceId) {
            byTab[0] = pIt->objectId();
            continue;
        }
        int key = pLayout->getTabOrder() > 0 ? pLayout->getTabOrder() : 1;
        while (byTab.count(key))
            ++key;
        byTab[key] = pIt->objectId();
    }
    return byTab;
}

} // namespace

CTqDlgLayoutMoveCopy::CTqDlgLayoutMoveCopy(CTqDocument* pDocument,
                                           const QList<OdDbObjectId>& layouts, QWidget* pParent)
    : CTqDialog(pParent, true,
                Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_pDocument(pDocument),
      m_layouts(layouts)
{
    m_form.setupUi(this);

    const OdDbDatabasePtr pDb(m_pDocument ? m_pDocument->baseDatabase() : nullptr);
    if (!pDb.isNull()) {
        const OdDbObjectId modelSpaceId = pDb->getModelSpaceId();
        for (const auto& entry : LayoutsInTabOrder(pDb.get())) {
            const OdDbLayoutPtr pLayout = OdDbLayout::cast(entry.second.openObject().get());
            if (!pLayout.isNull() && pLayout->getBlockTableRecordId() != modelSpaceId)
                m_form.listWidget->addItem(pLayout->getLayoutName().toQString());
        }
    }

    m_form.cbCopyActiveCfg->hide();
    if (CTqPlotSettingsBase::defaultStorageType() == CTqPlotSettingsBase::kFolderStorage) {
        m_form.cbCopyActiveCfg->show();
        m_form.cbCopyActiveCfg->setEnabled(false);
        m_form.cbCopyActiveCfg->setChecked(false);
        connect(m_form.checkBox, &QCheckBox::toggled, this,
                &CTqDlgLayoutMoveCopy::on_CopyCheckbox_clicked);
    }

    m_form.listWidget->addItem(QCoreApplication::translate("CTqDlgLayoutMoveCopy", "(move to end)"));
    m_form.listWidget->setCurrentRow(0);

    setAttribute(Qt::WA_QuitOnClose, false);
    m_form.listWidget->setFocus(Qt::OtherFocusReason);
}

CTqDlgLayoutMoveCopy::~CTqDlgLayoutMoveCopy() = default;

bool CTqDlgLayoutMoveCopy::isCreateCopy() const
{
    return m_form.checkBox->checkState() == Qt::Checked;
}

int CTqDlgLayoutMoveCopy::getSelected() const
{
    return m_form.listWidget->currentRow();
}

QList<bool> CTqDlgLayoutMoveCopy::getIsCopyActiveCfg() const
{
    const bool bMayCopy =
        CTqPlotSettingsBase::defaultStorageType() == CTqPlotSettingsBase::kFolderStorage
        && m_form.cbCopyActiveCfg->isEnabled() && m_form.cbCopyActiveCfg->isChecked();
    QList<bool> result;
    for (const OdDbObjectId& layoutId : m_layouts) {
        const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
        result << (bMayCopy && !pLayout.isNull()
                   && m_configurations.value(CTqString(pLayout->getLayoutName()), false));
    }
    return result;
}

void CTqDlgLayoutMoveCopy::on_buttonBox_accepted()
{
    accept();
}

void CTqDlgLayoutMoveCopy::on_buttonBox_rejected()
{
    reject();
}

void CTqDlgLayoutMoveCopy::on_CopyCheckbox_clicked(bool /*bChecked*/)
{
    // The box's own state is read: the signal may come from a programmatic
    // change as well as a click.
    m_form.cbCopyActiveCfg->setEnabled(false);
    m_configurations.clear();

    const OdDbDatabasePtr pDb(m_pDocument ? m_pDocument->baseDatabase() : nullptr);
    const CTqPlotSettingsManager* pManager = CTqPlotSettingsManager::GetManager();
    for (const OdDbObjectId& layoutId : m_layouts) {
        const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
        if (pLayout.isNull())
            continue;
        const CTqString name(pLayout->getLayoutName());
        const CTqString configuration =
            pManager ? pManager->GetActivePrintConfiguration(layoutId) : CTqString();
        m_configurations[name] = false;
        if (!isCreateCopy() || configuration.isEmpty())
            continue;
        // A configuration is worth offering only where the drawing has
        // print settings of a sheet for it to go with.
        const CTqPlotSettingsList settings =
            CTqPlotSettingsBase::availablePlotSettings(false, pDb.get());
        for (auto it = settings.newIterator(); !it.done(); it.next()) {
            if (!it.object()->isModel()) {
                m_form.cbCopyActiveCfg->setEnabled(true);
                m_configurations[name] = true;
                break;
            }
        }
    }
}
