#include <kernel/TqMainFrame.h>
#include <kernel/TqMainWindowHooks.h>

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<QWidget*> s_told;

void recordRegistration(QWidget* pWindow)
{
    s_told.push_back(pWindow);
}

} // namespace

// Nothing is hung on the window until the application registers it; the
// listener hears each window that registers, never the window going, and
// hears nothing once it is taken away.
TEST(TqMainWindowHooks, ListenerHearsEachRegisteredWindowUntilTakenAway)
{
    EXPECT_EQ(TqGetMainWindowListener(), nullptr);
    EXPECT_EQ(TqGetStartupDrawings(), nullptr);

    QWidget first;
    QWidget second;
    s_told.clear();
    SetTqMainWindow(&first);   // no listener yet: nobody to tell
    TqSetMainWindowListener(&recordRegistration);
    SetTqMainWindow(&second);
    SetTqMainWindow(nullptr);
    SetTqMainWindow(&first);
    TqSetMainWindowListener(nullptr);
    SetTqMainWindow(&second);
    SetTqMainWindow(nullptr);

    EXPECT_EQ(s_told, (std::vector<QWidget*>{&second, &first}));
    EXPECT_EQ(GetTqMainWindow(), nullptr);
}
