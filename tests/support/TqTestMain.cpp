#include <QApplication>

#include <gtest/gtest.h>

// Every test executable runs inside one headless QApplication, as the program
// does: widgets, message boxes and the event loop behave as they will there.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
