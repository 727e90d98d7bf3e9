#include "support/TqScopedTestMenus.h"

#include <customization/TqMenuImpl.h>
#include <customization/TqUIGroupImpl.h>
#include <customization/TqUIImpl.h>
#include <customization/TqUIMenuItemImpl.h>

#include <vector>

TqScopedTestMenus::TqScopedTestMenus() : m_pUI(std::make_unique<CTqUIImpl>())
{
    SetTqUIImpl(m_pUI.get());
    CTqUIGroupImpl* pFirst =
        m_pUI->AddGroup(std::make_unique<CTqUIGroupImpl>(CTqString(L"FIRST")));
    CTqUIGroupImpl* pSecond =
        m_pUI->AddGroup(std::make_unique<CTqUIGroupImpl>(CTqString(L"SECOND")));
    m_pSnaps = pFirst->AddMenuItem(std::make_unique<CTqUIMenuItemImpl>(
        CTqString(L"Snaps"), std::vector<CTqString>{CTqString(L"POP0")}));
    m_pOther = pSecond->AddMenuItem(std::make_unique<CTqUIMenuItemImpl>(
        CTqString(L"Other"), std::vector<CTqString>{CTqString(L"POP0"), CTqString(L"POP9")}));
}

TqScopedTestMenus::~TqScopedTestMenus()
{
    SetTqUIImpl(nullptr);
}

CTqUIMenuItem* TqScopedTestMenus::MenuSectionItem(int section) const
{
    return m_pUI->GetMenuSectionItem(section);
}

QStringList TqScopedTestMenus::PoppedUp()
{
    QStringList names;
    for (const CTqMenuImpl::PoppedUp& menu : CTqMenuImpl::GetPoppedUp())
        names << menu.name;
    return names;
}

void TqScopedTestMenus::ClearPoppedUp()
{
    CTqMenuImpl::ClearPoppedUp();
}
