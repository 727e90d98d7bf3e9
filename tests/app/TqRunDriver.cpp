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
//      its resources and its progress registered. The line "icon cache:"
//      tells, with the drawing, whether the program's icon cache is the
//      registered one, and "icon cache at exit:" whether one is left. As its loop starts, the
//      line "painted:" lists the classes of the windows shown that paint.
//   X  a crash: "X <answers> <drawings>..." starts with the drawings and,
//      once all are open, empties the first drawing's file, makes the
//      second's 1.5 MB long (the crash data give the sizes on disk), runs
//      one command and faults. The emergency save's questions are answered
//      by the letters of answers in turn (y yes, n no), its last box OK;
//      after the crash callback, each box shown is printed ("box: <title> |
//      <text>"), then "unused answers: <n>", and the process dies of the
//      fault.
#include "app/TqApplication.h"
#include "app/TqStartup.h"
#include "mainwindow/TqAppDataManager.h"
#include "services/TqIconHandlerImpl.h"

#include <crashrpt/TqCrashManager.h>
#include <kernel/TqAppDataProgress.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqFileData.h>
#include <kernel/TqIconHandler.h>
#include <kernel/TqModalScript.h>
#include <kernel/TqString.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>
#include <kit/OdRxModuleRegistry.h>
#include <renderbase/TqDriverBlacklist.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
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
        std::printf("icon cache: %s\n",
                    GetTqIconHandler() == &tqIconHandler ? "the program's" : "another");
        QCoreApplication::exit(0);
    });
    pPoll->start(20);
}

// The program's crash callback, then what the emergency save showed.
bool crashCallbackThenReport(void* pContext)
{
    CTqApplication::CrashCallback(pContext);
    for (const CTqModalScript::CTqBox& box : CTqModalScript::Instance().Shown()) {
        QString text = box.text;
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        std::printf("box: %s | %s\n", box.title.toLocal8Bit().constData(),
                    text.toLocal8Bit().constData());
    }
    std::printf("unused answers: %d\n", CTqModalScript::Instance().PendingCount());
    std::fflush(stdout);
    return true;
}

// The reporter as the start installed it, with the callback above.
void reportBoxesAfterTheCallback()
{
    CTqCrashManager* pReporter = GetCrashManager();
    const QVariantList v = pReporter->installValues();
    if (v.size() != 15)
        return;
    int options[CTqCrashManager::kOptionCount] = {};
    const QVariantList optionValues = v[6].toList();
    for (int i = 0; i < CTqCrashManager::kOptionCount && i < optionValues.size(); ++i)
        options[i] = optionValues[i].toInt();
    pReporter->install(v[0].toString(), v[1].toString(), crashCallbackThenReport,
                       v[3].toString(), v[4].toString(), v[5].toString(), options, v[7].toInt(),
                       v[8].toString(), v[9].toString(), v[10].toString(), v[11].toString(),
                       v[12].toString(), v[13].toString(), v[14].toString());
}

void queueAnswers(const char* answers)
{
    CTqModalScript& script = CTqModalScript::Instance();
    script.SetScripted(true);
    for (const char* p = answers; *p; ++p) {
        CTqModalScript::CTqAnswer answer;
        answer.result = *p == 'y' ? QMessageBox::Yes : QMessageBox::No;
        script.Queue(answer);
    }
    CTqModalScript::CTqAnswer done;
    done.result = QMessageBox::Ok;
    script.Queue(done);
}

void setFileSize(CTqDocument* pDocument, qint64 size)
{
    CTqDatabase* pDatabase = pDocument ? CTqDatabase::cast(pDocument->baseDatabase()).get() : nullptr;
    if (!pDatabase)
        return;
    QFile file(pDatabase->GetFileData()->GetFileName().toQString());
    if (file.open(QIODevice::ReadWrite))
        file.resize(size);
}

// Once every drawing is open: the files' sizes, one command, the fault.
void crashOnceOpen(int drawings, const char* answers)
{
    auto* pPoll = new QTimer(qApp);
    QObject::connect(pPoll, &QTimer::timeout, qApp, [pPoll, drawings, answers] {
        CTqSystemServices* pServices = GetTqSystemServices();
        CTqDocumentManager* pDocuments = pServices ? pServices->GetTqDocumentManager() : nullptr;
        if (!pDocuments || pDocuments->GetDocumentCount() < drawings)
            return;
        pPoll->stop();
        setFileSize(pDocuments->GetDocumentByIndex(0), 0);
        setFileSize(pDocuments->GetDocumentByIndex(1), 1572864);
        pServices->SendStringToExecute(CTqString(L"_REDRAW "), nullptr);
        queueAnswers(answers);
        reportBoxesAfterTheCallback();
        volatile int* volatile pNowhere = nullptr;
        *pNowhere = 1;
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
    } else if (std::strcmp(argv[1], "X") == 0) {
        if (argc < 3)
            return 2;
    } else if (std::strcmp(argv[1], "W") != 0) {
        return 2;
    }
    const bool bCrash = std::strcmp(argv[1], "X") == 0;
    const int drawings = bCrash ? argc - 3 : 0;
    const char* answers = bCrash ? argv[2] : "";
    TqSetStartupObserver([bCrash, drawings, answers](const char* step) {
        std::printf("%s\n", step);
        if (std::strcmp(step, "loop") == 0) {
            if (bCrash) {
                crashOnceOpen(drawings, answers);
                return;
            }
            reportPaintedWindows();
            reportWindowsOnceStarted();
        }
    });
    std::vector<char*> arguments{argv[0]};
    if (std::strcmp(argv[1], "W") == 0)
        arguments.insert(arguments.end(), argv + 2, argv + argc);
    else if (bCrash)
        arguments.insert(arguments.end(), argv + 3, argv + argc);
    const int code = TqRunApplication(static_cast<int>(arguments.size()), arguments.data());
    if (std::strcmp(argv[1], "W") == 0) {
        std::printf("resources: %s\n", GetTqResources() ? "registered" : "none");
        std::printf("progress: %s\n", GetTqAppDataProgress() ? "registered" : "none");
        std::printf("icon cache at exit: %s\n", GetTqIconHandler() ? "registered" : "none");
    }
    std::printf("exit %d\n", code);
    return 0;
}
