#include "TqPropertiesWindow.h"

#include <algorithm>

CTqPropertiesWindow::CTqPropertiesWindow(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("PropertiesWindow"));
    setWindowTitle(tr("Properties"));
}

CTqPropertiesWindow::~CTqPropertiesWindow() = default;

void CTqPropertiesWindow::ForcedUpdate()
{
    UpdateProperties();
}

void CTqPropertiesWindow::UpdateProperties()
{
    ++m_nUpdates;
    Update();
}

void CTqPropertiesWindow::AddSelection(CTqAdditionalSelection* pSelection)
{
    if (pSelection && std::find(m_additional.begin(), m_additional.end(), pSelection)
                          == m_additional.end())
        m_additional.push_back(pSelection);
}

void CTqPropertiesWindow::RemoveSelection(CTqAdditionalSelection* pSelection)
{
    m_additional.erase(std::remove(m_additional.begin(), m_additional.end(), pSelection),
                       m_additional.end());
}

void CTqPropertiesWindow::addCustomWidget(CTqCustomPropertiesWidget* pWidget)
{
    if (pWidget && std::find(m_customWidgets.begin(), m_customWidgets.end(), pWidget)
                       == m_customWidgets.end())
        m_customWidgets.push_back(pWidget);
}

void CTqPropertiesWindow::removeCustomWidget(CTqCustomPropertiesWidget* pWidget)
{
    m_customWidgets.erase(std::remove(m_customWidgets.begin(), m_customWidgets.end(), pWidget),
                          m_customWidgets.end());
}
