#include "support/TqCommandWindowFixture.h"

#include <app/TqApplication.h>
#include <services/TqCustomPropertiesWidgetManagerImpl.h>

#include <commandsbase/TqPropertiesWindow.h>

#include <kernel/TqCustomPropertiesWidget.h>

#include <QLabel>
#include <QPointer>

#include <memory>

namespace {

// A command's widget for the palette; the command owns it.
class CLabelWidget : public CTqCustomPropertiesWidget
{
public:
    CLabelWidget() : m_pLabel(new QLabel(QStringLiteral("Custom"))) {}
    ~CLabelWidget() override { delete m_pLabel.data(); }
    QWidget* GetWidget() override { return m_pLabel; }

    QPointer<QLabel> m_pLabel;
};

// The main window over one drawing, registered with the application and
// with a custom-properties manager in the kernel: the ones the window
// registers itself when it does, the test's own otherwise.
class CustomPropertiesBridge : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        if (!HasApplicationMainFrame()) {
            SetApplicationMainFrame(true);
            m_bRegisteredWindow = true;
        }
        if (!GetCustomPropertiesWidgetManager()) {
            m_pOwnBridge = std::make_unique<CTqCustomPropertiesWidgetManagerImpl>();
            SetCustomPropertiesWidgetManager(m_pOwnBridge.get());
        }
    }

    void TearDown() override
    {
        if (m_pOwnBridge)
            SetCustomPropertiesWidgetManager(nullptr);
        if (m_bRegisteredWindow)
            SetApplicationMainFrame(false);
        TqCommandWindowFixture::TearDown();
    }

    std::unique_ptr<CTqCustomPropertiesWidgetManagerImpl> m_pOwnBridge;
    bool m_bRegisteredWindow = false;
};

} // namespace

// What a library adds through the kernel shows in the main window's
// palette and leaves it when removed. A window without a palette has
// nowhere to show it, and nothing breaks.
TEST_F(CustomPropertiesBridge, AWidgetAddedThroughTheKernelShowsInThePalette)
{
    ASSERT_TRUE(IsApplicationMainFrame());
    CTqCustomPropertiesWidgetManager* pManager = GetCustomPropertiesWidgetManager();
    ASSERT_NE(pManager, nullptr);
    CTqPropertiesWindow* pPalette = PropertiesWindow();

    CLabelWidget custom;
    pManager->addCustomWidget(&custom);
    if (pPalette) {
        EXPECT_EQ(pPalette->GetCustomWidgets(),
                  std::vector<CTqCustomPropertiesWidget*>{&custom});
        EXPECT_EQ(custom.m_pLabel->parentWidget(), pPalette);
    } else {
        EXPECT_EQ(custom.m_pLabel->parentWidget(), nullptr);
    }

    pManager->removeCustomWidget(&custom);
    if (pPalette) {
        EXPECT_TRUE(pPalette->GetCustomWidgets().empty());
    }
    EXPECT_EQ(custom.m_pLabel->parentWidget(), nullptr);
}

// Libraries may hold on to the manager past the main window: the bridge
// then has no palette to reach and does nothing.
TEST(CustomPropertiesBridgeWithoutWindow, DoesNothingWithoutAMainWindow)
{
    ASSERT_EQ(CTqApplication::GetMainFrameImpl(), nullptr);
    CTqCustomPropertiesWidgetManagerImpl bridge;
    CLabelWidget custom;
    bridge.addCustomWidget(&custom);
    EXPECT_EQ(custom.m_pLabel->parentWidget(), nullptr);
    bridge.removeCustomWidget(&custom);
    EXPECT_FALSE(custom.m_pLabel.isNull());
}
