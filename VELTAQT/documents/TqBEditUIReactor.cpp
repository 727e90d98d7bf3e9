#include "TqBEditUIReactor.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUI.h>
#include <kernel/TqUIGroup.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUIToolbarItemCollection.h>

#include <kit/OdEdCommand.h>
#include <kit/OdEdCommandStack.h>

#include <algorithm>
#include <vector>

const OdChar* const CTqBEditUIReactor::m_toolbars[7] = {
    L"ID_TbCustomBlockMain",
    L"ID_TbCustomBlockParameters",
    L"ID_TbCustomBlockActions",
    L"ID_TbGeomConstraintsCB",
    L"ID_TbCustomBlockManageConstraints",
    L"ID_TbCustomBlockParameterSets",
    L"ID_TbCustomBlockVisibilityStates",
};

namespace {

const OdChar* const kGeneralConstraints = L"ID_TbGeomConstraints";
const OdChar* const kEditorConstraints = L"ID_TbGeomConstraintsCB";

CTqDocumentManager* DocumentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

// Whether a block is open in the block editor.
bool IsEditingBlock()
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    return pHost && !pHost->getBEDITNAME().isEmpty();
}

// The first toolbar of the collection with that identifier, or null.
CTqUIToolbarItem* FindToolbar(const CTqUIToolbarItemCollection& toolbars, const CTqString& uid)
{
    for (int i = 0; i < toolbars.GetCount(); ++i) {
        CTqUIToolbarItem* pToolbar = toolbars.GetItem(i);
        if (pToolbar && pToolbar->GetUID() == uid)
            return pToolbar;
    }
    return nullptr;
}

CTqPreferencesDisplay* DisplayPreferences()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    return pPreferences ? pPreferences->Display() : nullptr;
}

} // namespace

CTqBEditUIReactor::CTqBEditUIReactor()
{
    if (OdEdCommandStack* pStack = odedRegCmds())
        pStack->addReactor(static_cast<CTqEditorReactor*>(this));
    if (CTqDocumentManager* pManager = DocumentManager())
        pManager->AddReactor(static_cast<CTqDocumentManagerReactor*>(this));
}

CTqBEditUIReactor::~CTqBEditUIReactor()
{
    // The stack and the manager may be others than at construction (the kit
    // restarted, a test's hub changed): removing from one that never had
    // the reactor does nothing.
    if (OdEdCommandStack* pStack = odedRegCmds())
        pStack->removeReactor(static_cast<CTqEditorReactor*>(this));
    if (CTqDocumentManager* pManager = DocumentManager())
        pManager->RemoveReactor(static_cast<CTqDocumentManagerReactor*>(this));
}

void CTqBEditUIReactor::commandEnded(OdEdCommand* pCommand, OdEdCommandContext* /*pCmdCtx*/)
{
    const OdString name = pCommand ? pCommand->globalName() : OdString();
    if (name == OdString(L"_EDITCUSTOMBLOCK") || name == OdString(L"_MAKEBLOCK")) {
        if (IsEditingBlock())
            showToolbars(true);
    } else if (name == OdString(L"_CBCLOSE")) {
        if (!IsEditingBlock())
            showToolbars(false);
    }
    UpdateTabBar();
}

void CTqBEditUIReactor::DocumentToBeDeactivated(CTqDocument* /*pDocument*/)
{
    if (IsEditingBlock())
        showToolbars(false);
    UpdateTabBar();
}

void CTqBEditUIReactor::DocumentActivated(CTqDocument* /*pDocument*/)
{
    if (IsEditingBlock())
        showToolbars(true);
    UpdateTabBar();
}

bool CTqBEditUIReactor::IsToolbarEnabled()
{
    return true;
}

void CTqBEditUIReactor::showToolbars(bool bShow)
{
    CTqUI* pUI = GetTqUI();
    CTqUIGroup* pBase = pUI ? pUI->GetBaseGroup() : nullptr;
    const CTqUIToolbarItemCollection* pToolbars = pBase ? pBase->GetToolbars() : nullptr;
    CTqMainFrame::CTqToolBars* pSet = tqToolBars();
    if (!pToolbars || !pSet)
        return;

    std::vector<CTqString> uids(std::begin(m_toolbars), std::end(m_toolbars));
    if (bShow) {
        // The two constraint toolbars hold the same commands: the general
        // one already on screen serves the editor too.
        CTqUIToolbarItem* pGeneral = FindToolbar(*pToolbars, CTqString(kGeneralConstraints));
        if (pGeneral && pSet->IsVisible(pGeneral))
            uids.erase(std::remove(uids.begin(), uids.end(), CTqString(kEditorConstraints)),
                       uids.end());
    }
    for (const CTqString& uid : uids) {
        CTqUIToolbarItem* pToolbar = FindToolbar(*pToolbars, uid);
        if (!pToolbar)
            continue;
        if (!bShow)
            pSet->SaveState(pToolbar);
        pSet->SetVisible(pToolbar, bShow);
    }
}

void CTqBEditUIReactor::UpdateTabBar()
{
    if (!CTqTestUtils::IsGUIEnabled())
        return;
    // Setting the preference is what tells the drawing windows' layout tabs,
    // through the preference targets the main window registers.
    // TODO(display preferences): until it registers them, the open windows'
    // tabs do not hear of the change.
    if (CTqPreferencesDisplay* pDisplay = DisplayPreferences())
        pDisplay->SetDisplayLayoutTabs(pDisplay->GetDisplayLayoutTabs());
}
