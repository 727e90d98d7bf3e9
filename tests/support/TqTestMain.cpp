#include "TqTestModalAnswers.h"

#include <kernel/TqTestUtils.h>

#include <QApplication>

#include <gtest/gtest.h>

// Every test executable runs inside one headless QApplication, as the program
// does: widgets, message boxes and the event loop behave as they will there.
// Modal boxes take queued answers and never wait for a person.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    CTqTestUtils::SetGUIEnabled(false);
    CTqTestModalAnswers::Install();
    return RUN_ALL_TESTS();
}
