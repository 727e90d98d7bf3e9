#include "TqUIItemDefinitionImpl.h"

#include <commands/TqSendCommand.h>

#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>

#include <QAction>
#include <QComboBox>

CTqUIItemDefinitionImpl::CTqUIItemDefinitionImpl(const CTqString& id, const CTqString& name,
                                                 const CTqString& macro)
    : m_id(id), m_name(name), m_macro(macro)
{
}

QAction* CTqUIItemDefinitionImpl::CreateToolbarAction()
{
    auto* pAction = new QAction(m_name.toQString(), nullptr);
    const CTqUI* pUI = GetTqUI();
    const int size = pUI ? pUI->GetToolbarIconSize() : -1;
    pAction->setIcon(GetIcon(size > 0 ? size : 16));
    const CTqString macro = m_macro;
    QObject::connect(pAction, &QAction::triggered, pAction, [macro]() {
        if (macro.isEmpty())
            return;
        TqSendCommand(false, ACTIVE_DOCUMENT(), nullptr, OdResBuf::kRtString, macro.c_str(),
                      TqResult::kNone);
    });
    return pAction;
}

QWidget* CTqUIItemDefinitionImpl::CreateControl(QWidget* pParent, bool /*bForMatrix*/)
{
    if (!m_bControl)
        return nullptr;
    auto* pCombo = new QComboBox(pParent);
    pCombo->setObjectName(m_id.toQString());
    pCombo->setToolTip(m_name.toQString());
    return pCombo;
}

QIcon CTqUIItemDefinitionImpl::GetIcon(int /*size*/) const
{
    CTqSystemServices* pServices = GetTqSystemServices();
    const bool bDark = pServices && pServices->GetRibbonTheme() >= 2;
    return bDark ? m_dark : m_light;
}

void CTqUIItemDefinitionImpl::SetIcons(const QIcon& light, const QIcon& dark)
{
    m_light = light;
    m_dark = dark;
}
