#include "support/TqBuiltInCommandsFixture.h"

#include "services/TqSystemServicesImpl.h"

#include <docwindows/TqDocumentWindow.h>
#include <docwindows/TqSheetTabWidget.h>

#include <documents/TqDocumentImpl.h>

#include <gtest/gtest.h>

namespace {

class HubDisableUISheetTabs : public TqBuiltInCommandsFixture
{
};

} // namespace

// While the interface is off, so are the sheet tabs under the active
// drawing: a click there would start a command the dialog does not expect.
// The outermost enable gives them back; another drawing's stay as they are.
TEST_F(HubDisableUISheetTabs, TheActiveDrawingsSheetTabsFollowTheInterface)
{
    CTqDocumentImpl* pOther = NewDrawing();
    CTqDocumentImpl* pActive = NewDrawing();
    ASSERT_TRUE(pOther && pActive);
    ASSERT_EQ(ACTIVE_DOCUMENT(), pActive);
    CTqSheetTabWidget* pTabs = pActive->GetTqDocumentWindow()->GetTabBar();
    CTqSheetTabWidget* pOtherTabs = pOther->GetTqDocumentWindow()->GetTabBar();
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
