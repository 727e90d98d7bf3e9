#include <kernel/TqMainFrame.h>

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The least a main frame can be: a widget that answers for itself.
class CTqBareMainFrame : public QWidget, public CTqMainFrame
{
public:
    CTqStatusBar* GetStatusBar() override { return nullptr; }
    QWidget* GetQWidget() override { return this; }
};

// Puts back whatever window was registered before the test.
class RegisteredMainWindow : public ::testing::Test
{
protected:
    void SetUp() override { m_pPrevious = GetTqMainWindow(); }
    void TearDown() override { SetTqMainWindow(m_pPrevious); }

    QWidget* m_pPrevious = nullptr;
};

} // namespace

// Subsystems below the main window ask for it as the kernel's frame: they
// get it only while a window that is one is registered, and never a
// window that is gone.
TEST_F(RegisteredMainWindow, TheFrameIsTheRegisteredWindowWhileItIsOne)
{
    SetTqMainWindow(nullptr);
    EXPECT_EQ(GetTqMainFrame(), nullptr) << "nothing registered";

    QWidget plain;
    SetTqMainWindow(&plain);
    EXPECT_EQ(GetTqMainFrame(), nullptr) << "a widget that is no main frame";

    auto pFrame = std::make_unique<CTqBareMainFrame>();
    SetTqMainWindow(pFrame.get());
    EXPECT_EQ(GetTqMainFrame(), static_cast<CTqMainFrame*>(pFrame.get()));
    EXPECT_EQ(GetTqMainFrame()->GetPropertiesWindow(), nullptr) << "a frame without a palette";
    // Nor a tool matrix: nothing to remove, and no toolbar is taken.
    GetTqMainFrame()->RemoveMatrixToolbarEntry(CTqString(L"TB_1"));
    EXPECT_FALSE(GetTqMainFrame()->IsMatrixToolbarAcceptingToolbars());

    pFrame.reset();
    EXPECT_EQ(GetTqMainFrame(), nullptr) << "the window went without unregistering";
}
