#include "TqLoadScriptCommand.h"

#include <kernel/TqDocument.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqScriptEngine.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUserIO.h>

#include <kit/OdError.h>

#include <QCoreApplication>

namespace {

// The code of a file-name request that gave a name.
constexpr int kNameGiven = 5100;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqLoadScriptCommand", text);
}

// The file a typed name stands for: found on the program's search paths,
// else the name as given.
CTqString resolved(const CTqString& name)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    const CTqString found = pServices ? pServices->FindFile(name, false, nullptr, 0) : CTqString();
    return found.isEmpty() ? name : found;
}

} // namespace

CTqLoadScriptCommand::CTqLoadScriptCommand(const OdChar* globalName, const OdChar* localName)
    : CTqFileCommand(globalName, localName, 0)
{
}

void CTqLoadScriptCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    CTqDocument* pDocument = CommandDocument();
    CTqScriptEngine* pEngine = pDocument ? pDocument->GetTqScriptEngine() : nullptr;
    CTqUserIO* pUserIO = pDocument ? pDocument->GetTqUserIO() : nullptr;
    if (!pEngine || !pUserIO) {
        WriteLine(tr("This drawing cannot run scripts."));
        return;
    }
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    bool bUseDialog = !pHost || pHost->getFILEDIA();
    const CTqString caption(tr("Select Script File"));
    CTqUserIO::_FileNameRetVal answer = CTqUserIO::kFileNameNone;
    CTqString name;
    const int code = pUserIO->GetFileName(
        bUseDialog, caption, CTqString(), &answer, &name, 0, CTqUserIO::kFileNameOpen, caption,
        CTqString(L"scr"), CTqString(tr("Script (*.scr);;All Files (*)")), CTqString(), nullptr,
        nullptr, CTqUserIO::kFileNameNoFlags, nullptr);
    if (code != kNameGiven || name.isEmpty())
        return;
    const CTqString path = resolved(name);
    CTqString error;
    if (pEngine->LoadScript(path, &error))
        return;
    // The engine says why in its own words; one that gives no reason still
    // leaves the user told.
    WriteLine(error.isEmpty()
                  ? tr("The script file \"%1\" could not be read; nothing was run.")
                        .arg(path.toQString())
                  : error.toQString());
    // The command failed: a script that asked for this one does not go on
    // as if it had run.
    throw OdError(eCantOpenFile);
}
