#include "TqTestInputAnswers.h"
#include "TqTestModalAnswers.h"

#include <kernel/TqTestUtils.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test executable runs inside one headless QApplication, as the program
// does: widgets, message boxes and the event loop behave as they will there.
// Modal boxes and commands' input waits take queued answers and never wait
// for a person. The user's home and configuration folders are a temporary
// folder of the run, so that nothing a test starts (profiles, settings,
// caches) ever reaches the real ones; a test that needs other folders sets
// them itself.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const QByteArray homePath = QFile::encodeName(home.path());
    qputenv("HOME", homePath);
    qputenv("XDG_CONFIG_HOME", homePath + "/.config");
    qputenv("XDG_DATA_HOME", homePath + "/.local/share");
    qputenv("XDG_CACHE_HOME", homePath + "/.cache");
    ::testing::InitGoogleTest(&argc, argv);
    // A platform's native file dialog runs its own loop, out of the reach of
    // the tests' drivers, and would wait for a person: tests only ever meet
    // Qt's own dialogs.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    CTqTestUtils::SetGUIEnabled(false);
    CTqTestModalAnswers::Install();
    CTqTestInputAnswers::Install();
    return RUN_ALL_TESTS();
}
