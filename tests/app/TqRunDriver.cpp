// Runs the program's whole start and stop in this process, and prints the
// way out and every shut-down step it took, then the exit code, on standard
// output. The end-to-end tests run it for what cannot be seen from outside
// the program:
//   D  a required kit module is missing: the kit start ends the program;
//   E  the graphics driver is listed and the warning is answered Abort;
//   W  the start with the switches that follow: once it has made its
//      drawing, the line "visible:" lists the classes of the windows on
//      screen ("none" for none) and the line "user data progress:" what the
//      build of the user's default files reported, and the run ends; after
//      it, the lines "resources:" and "progress:" tell whether the run left
//      its resources and its progress registered. As its loop starts, the
//      line "painted:" lists the classes of the windows shown that paint.
#include "app/TqStartup.h"
#include "mainwindow/TqAppDataManager.h"

#include <kernel/TqAppDataProgress.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>
#include <kit/OdRxModuleRegistry.h>
#include <renderbase/TqDriverBlacklist.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// As the loop starts: the windows shown that paint ("none" for none).
void reportPaintedWindows()
{
    QStringList painted;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (pWidget->isVisible() && pWidget->updatesEnabled())
            painted << QString::fromLatin1(pWidget->metaObject()->className());
    }
    std::printf("painted: %s\n",
                painted.isEmpty() ? "none" : painted.join(QLatin1Char(' ')).toLatin1().data());
}

bool hasActiveDrawing()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pDocuments = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pDocuments && pDocuments->GetActiveDocument();
}

// Waits in the running loop for the start's drawing, then lists the windows
// on screen and ends the loop.
void reportWindowsOnceStarted()
{
    auto* pPoll = new QTimer(qApp);
    auto* pWaited = new QElapsedTimer;
    pWaited->start();
    QObject::connect(pPoll, &QTimer::timeout, qApp, [pPoll, pWaited] {
        if (!hasActiveDrawing() && pWaited->elapsed() < 30000)
            return;
        pPoll->stop();
        delete pWaited;
        QStringList shown;
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (pWidget->isVisible())
                shown << QString::fromLatin1(pWidget->metaObject()->className());
        }
        std::printf("drawing: %s\n", hasActiveDrawing() ? "yes" : "no");
        std::printf("visible: %s\n",
                    shown.isEmpty() ? "none" : shown.join(QLatin1Char(' ')).toLatin1().data());

        const CTqAppDataManager* pProgress = CTqAppDataManager::get();
        std::printf("user data progress: %s, %d of %d steps\n",
                    GetTqAppDataProgress() == pProgress ? "registered" : "not registered",
                    pProgress->currentStep(), pProgress->steps());
        QCoreApplication::exit(0);
    });
    pPoll->start(20);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    if (std::strcmp(argv[1], "D") == 0) {
        odrxModuleRegistry().setAbsent(L"TQCommands");
    } else if (std::strcmp(argv[1], "E") == 0) {
        CTqDriverBlacklist::SetDriverDescriptionSource(
            [] { return QStringLiteral("Test Vendor | Test Renderer | 1.0"); });
        CTqDriverBlacklist::CTqEntry outdated;
        outdated.description = "Test Renderer";
        outdated.flags = 0;          // out-dated: warn the user
        outdated.info = "Test driver 1.0";
        CTqDriverBlacklist::SetBlackList({outdated});
    } else if (std::strcmp(argv[1], "W") != 0) {
        return 2;
    }
    TqSetStartupObserver([](const char* step) {
        std::printf("%s\n", step);
        if (std::strcmp(step, "loop") == 0) {
            reportPaintedWindows();
            reportWindowsOnceStarted();
        }
    });
    std::vector<char*> arguments{argv[0]};
    if (std::strcmp(argv[1], "W") == 0)
        arguments.insert(arguments.end(), argv + 2, argv + argc);
    const int code = TqRunApplication(static_cast<int>(arguments.size()), arguments.data());
    if (std::strcmp(argv[1], "W") == 0) {
        std::printf("resources: %s\n", GetTqResources() ? "registered" : "none");
        std::printf("progress: %s\n", GetTqAppDataProgress() ? "registered" : "none");
    }
    std::printf("exit %d\n", code);
    return 0;
}
