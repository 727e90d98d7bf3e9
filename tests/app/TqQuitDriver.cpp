// Runs the whole program in this process and, once its start has made a
// drawing, starts LINE and chooses Quit of the application menu while LINE
// waits for its first point. It prints on standard output, one a line:
//   "menu: <items> <hidden|shown>"  the application menu's items in the main
//                                   window's bar as Quit is chosen;
//   "quit: chosen while waiting"    (or "quit: LINE did not wait");
//   "command: ended"                once LINE's run has come back;
//   "exiting: <yes|no>", "drawings: <n>"  as the loop has ended;
//   "exit <code>"                   the program's exit code.
// A run that does not end within 30 s of its start prints "timeout" and
// ends with code 3.
#include "app/TqStartup.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <macos/TqUIMenuMac.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool s_bLineAsked = false;
bool s_bInLine = false;   // LINE's send has not come back yet
bool s_bQuitChosen = false;

CTqDocumentManager* documents()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

void reportMenu()
{
    CTqMainFrame* pFrame = GetTqMainFrame();
    QMenuBar* pBar = pFrame ? pFrame->GetMenuBar() : nullptr;
    QMenu* pShadow = CTqUIMenuMac::instance()->menuShadow();
    const int nItems = pBar && pShadow ? pBar->actions().count(pShadow->menuAction()) : 0;
    std::printf("menu: %d %s\n", nItems,
                pShadow && !pShadow->menuAction()->isVisible() ? "hidden" : "shown");
}

// Runs LINE; while it waits, the loop it waits in turns the poll below.
void runLine()
{
    // The run has no screen a person sits at, so nothing would wait for
    // input; this driver is the person, and answers through the menu.
    CTqTestUtils::SetUnattended(false);
    s_bInLine = true;
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->SendStringToExecute(CTqString(L"_LINE "), nullptr);
    s_bInLine = false;
    if (!s_bQuitChosen)
        std::printf("quit: LINE did not wait\n");
    std::printf("command: ended\n");
}

void quitWhileLineWaits()
{
    auto* pPoll = new QTimer(qApp);
    auto* pWaited = new QElapsedTimer;
    pWaited->start();
    QObject::connect(pPoll, &QTimer::timeout, qApp, [pPoll, pWaited] {
        if (pWaited->elapsed() > 30000) {
            pPoll->stop();
            std::printf("timeout\n");
            QCoreApplication::exit(3);
            return;
        }
        CTqDocumentManager* pDocuments = documents();
        if (!s_bLineAsked && pDocuments && pDocuments->GetActiveDocument()) {
            s_bLineAsked = true;
            QTimer::singleShot(0, qApp, runLine);
            return;
        }
        if (s_bInLine && !s_bQuitChosen) {
            s_bQuitChosen = true;
            reportMenu();
            std::printf("quit: chosen while waiting\n");
            CTqUIMenuMac::instance()->getAction(CTqUIMenuMac::kQuit)->trigger();
        }
    });
    pPoll->start(20);
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    TqSetStartupObserver([](const char* step) {
        if (std::strcmp(step, "loop") == 0) {
            quitWhileLineWaits();
        } else if (std::strcmp(step, "path F") == 0) {
            CTqSystemServices* pServices = GetTqSystemServices();
            CTqDocumentManager* pDocuments = documents();
            std::printf("exiting: %s\n",
                        pServices && pServices->IsApplicationExiting() ? "yes" : "no");
            std::printf("drawings: %d\n", pDocuments ? pDocuments->GetDocumentCount() : -1);
        }
    });
    std::vector<char*> arguments(argv, argv + argc);
    const int code = TqRunApplication(static_cast<int>(arguments.size()), arguments.data());
    std::printf("exit %d\n", code);
    return 0;
}
