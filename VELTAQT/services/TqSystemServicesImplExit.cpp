#include "TqSystemServicesImpl.h"

#include <kit/OdEditorImpl.h>

#include <QCoreApplication>
#include <QThread>

// ---------------------------------------------------------------------------
// Application exit

void CTqSystemServicesImpl::ExitApplication(int code)
{
    if (const OdEditorImplPtr pEditor = odedEditor()) {
        // true: a reactor vetoed, and every reactor has heard quitAborted.
        if (pEditor->fire_beginQuit())
            return;
        pEditor->fire_quitWillStart();
    }
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(code);
    } else if (QCoreApplication* pApplication = QCoreApplication::instance()) {
        // Qt's exec() forgets an exit asked for before it runs; asked again
        // from inside the loop, it ends as soon as it is entered.
        QMetaObject::invokeMethod(
            pApplication, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    }
    m_bExiting = true;
    m_nExitCode = code;
}
