#include "TqExitCommand.h"

#include <kernel/TqDocument.h>
#include <kernel/TqScriptEngine.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>

#include <QTimer>

CTqExitCommand::CTqExitCommand(const OdChar* globalName, const OdChar* localName)
    : CTqFileCommand(globalName, localName, kRunsWithoutDocument)
{
}

void CTqExitCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    const std::vector<OdSmartPtr<CTqDocument>> documents = OpenDocuments();
    // Every question first: one cancel keeps them all.
    for (const OdSmartPtr<CTqDocument>& pDocument : documents) {
        if (SaveChangesBeforeClosing(pDocument.get()) == Answer::Cancelled)
            throw OdEdCancel();
    }
    for (const OdSmartPtr<CTqDocument>& pDocument : documents) {
        // Nothing of a script runs after its EXIT.
        if (CTqScriptEngine* pEngine = pDocument->GetTqScriptEngine())
            pEngine->StopScript();
        CloseWhenIdle(pDocument.get());
    }
    // After the closes, which wait for this command to end.
    QTimer::singleShot(0, [] {
        if (CTqSystemServices* pServices = GetTqSystemServices())
            pServices->ExitApplication(0);
    });
}
