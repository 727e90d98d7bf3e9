#include "support/TqBuiltInCommandsFixture.h"

#include "services/TqSystemServicesImpl.h"

#include <commands/TqCommandDocument.h>
#include <docwindows/TqDocumentWindow.h>
#include <docwindows/TqSheetTabWidget.h>

#include <kernel/TqDocumentManager.h>

#include <gtest/gtest.h>

namespace {

class HubDisableUISheetTabs : public TqBuiltInCommandsFixture
{
protected:
    // A new drawing, made the active one, and its sheet tabs.
    CTqSheetTabWidget* NewDrawingsTabs()
    {
        if (!NewDrawing())
            return nullptr;
        CTqCommandDocument* pDocument = CTqCommandDocument::Of(ACTIVE_DOCUMENT());
        auto* pWindow =
            pDocument ? qobject_cast<CTqDocumentWindow*>(pDocument->GetDocumentWindow()) : nullptr;
        return pWindow ? pWindow->GetTabBar() : nullptr;
    }
};

} // namespace

// While the interface is off, so are the sheet tabs under the active
// drawing: a click there would start a command the dialog does not expect.
// The outermost enable gives them back; another drawing's stay as they are.
TEST_F(HubDisableUISheetTabs, TheActiveDrawingsSheetTabsFollowTheInterface)
{
    CTqSheetTabWidget* pOtherTabs = NewDrawingsTabs();
    CTqSheetTabWidget* pTabs = NewDrawingsTabs();
    ASSERT_TRUE(pOtherTabs && pTabs);
    CTqSystemServicesImpl hub;

    hub.DisableUI(true, false, false);
    EXPECT_FALSE(pTabs->isEnabled());
    hub.DisableUI(true, true, false);
    hub.DisableUI(false, true, false);
    EXPECT_FALSE(pTabs->isEnabled()) << "a nested enable gives nothing back";
    hub.DisableUI(false, false, false);
    EXPECT_TRUE(pTabs->isEnabled());
    EXPECT_TRUE(pOtherTabs->isEnabled());
    EXPECT_EQ(CTqSystemServicesImpl::GetDisableUICount(), 0u);
}
