#include "TqMainWindowServices.h"

#include "commands/TqCommandDocument.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqSystemServices.h>

namespace TqMainWindowServices {

QString ProgramName()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    return pHost ? pHost->program().toQString() : QString();
}

CTqDocumentManager* DocumentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

QWidget* MainFrameWidget(QWidget* pFallback)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
    QWidget* pWidget = pFrame ? pFrame->GetQWidget() : nullptr;
    return pWidget ? pWidget : pFallback;
}

QWidget* DocumentWindowOf(const CTqDocument* pDocument)
{
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    return pCommands ? pCommands->GetDocumentWindow() : nullptr;
}

} // namespace TqMainWindowServices
