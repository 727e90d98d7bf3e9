#include "TqDlgLayoutRename.h"

#include "TqLayoutRenaming.h"

#include <kernel/TqDocument.h>
#include <kernel/TqPlotSettingsManager.h>

#include <export/TqLayout.h>
#include <export/TqPlotSettingsBase.h>

namespace {

// Sets the print-settings manager's carry-over switch for the renames made
// while it lives and puts it back to true, the state everyone else
// expects, when it goes: a refused or cancelled rename leaves nothing
// behind that a later rename would silently follow.
class CarryOverScope
{
public:
    explicit CarryOverScope(bool bCarryOver) : m_pManager(CTqPlotSettingsManager::GetManager())
    {
        if (m_pManager)
            m_pManager->SetCarryOverActiveConfiguration(bCarryOver);
    }
    ~CarryOverScope()
    {
        if (m_pManager)
            m_pManager->SetCarryOverActiveConfiguration(true);
    }
    CarryOverScope(const CarryOverScope&) = delete;
    CarryOverScope& operator=(const CarryOverScope&) = delete;

private:
    CTqPlotSettingsManager* m_pManager;
};

} // namespace

CTqDlgLayoutRename::CTqDlgLayoutRename(CTqDocument* pDocument, const CTqString& name,
                                       QWidget* pParent)
    : CTqDialog(pParent, true,
                Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_pDocument(pDocument),
      m_oldName(name)
{
    m_form.setupUi(this);

    // The switch means something only for a sheet with an active print
    // configuration, which exists only where configurations are files.
    bool bHasActiveConfiguration = false;
    if (CTqPlotSettingsBase::defaultStorageType() == CTqPlotSettingsBase::kFolderStorage) {
        OdDbDatabase* pDb = m_pDocument ? m_pDocument->baseDatabase() : nullptr;
        if (pDb) {
            CTqLayout layout(name, pDb);
            bHasActiveConfiguration = !layout.getPlotSettings()->getActiveConfigurationName().isEmpty();
        }
    }
    if (!bHasActiveConfiguration)
        m_form.cbCopyActivePrintCfg->hide();

    setAttribute(Qt::WA_QuitOnClose, false);
}

CTqDlgLayoutRename::~CTqDlgLayoutRename() = default;

void CTqDlgLayoutRename::SetLayoutName(const CTqString& name)
{
    m_form.layoutName->setText(name.toQString());
}

CTqString CTqDlgLayoutRename::GetLayoutName() const
{
    return CTqString(m_form.layoutName->text());
}

void CTqDlgLayoutRename::on_buttonBox_rejected()
{
    reject();
}

void CTqDlgLayoutRename::on_buttonBox_accepted()
{
    const CTqString newName = GetLayoutName();
    if (newName == m_oldName) {
        accept();
        return;
    }
    const CarryOverScope carryOver(m_form.cbCopyActivePrintCfg->isChecked());
    if (TqRenameLayoutOf(m_pDocument, m_oldName, newName))
        accept();
}
