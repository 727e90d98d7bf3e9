#include "TqGsDataSerializeReactor.h"

#include <commandsbase/TqMemoryCheck.h>

#include <kernel/TqCommandToken.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUserIO.h>

#include <QCoreApplication>

namespace {

// The name of the command running in the context; empty when none runs.
QString activeCommandName(const CTqCommandContext* pContext)
{
    const CTqCommandToken* pToken = pContext ? pContext->GetActiveCommandToken() : nullptr;
    return pToken ? pToken->GetCommandName().toQString() : QString();
}

// A drawing deactivated by its own close (or the program's) goes anyway:
// writing its cache out would only be read back by the destruction.
bool isClosing(const CTqCommandContext* pContext)
{
    const QString name = activeCommandName(pContext);
    return name.compare(QLatin1String("CLOSE"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("EXIT"), Qt::CaseInsensitive) == 0;
}

int debugMode2()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    return pHost ? pHost->getDEBUGMODE2() : 0;
}

} // namespace

CTqGsDataSerializeReactor::CTqGsDataSerializeReactor()
{
    SetGsDataSerializer(&m_serializer);
}

CTqGsDataSerializeReactor::~CTqGsDataSerializeReactor()
{
    if (GetGsDataSerializer() == &m_serializer)
        SetGsDataSerializer(nullptr);
}

void CTqGsDataSerializeReactor::DocumentToBeActivated(CTqDocument* pDocument)
{
    BringBack(pDocument);
}

void CTqGsDataSerializeReactor::DocumentToBeDestroyed(CTqDocument* pDocument)
{
    BringBack(pDocument);
}

void CTqGsDataSerializeReactor::BringBack(CTqDocument* pDocument)
{
    if (!pDocument)
        return;
    m_serializer.Deserialize(pDocument);
    m_serializer.getGsModelDataCleanerOnTimer()->RemoveFromList(pDocument);
}

void CTqGsDataSerializeReactor::DocumentToBeDeactivated(CTqDocument* pDocument)
{
    if (!pDocument)
        return;
    // The shell's documents are their own command contexts.
    auto* pContext = dynamic_cast<CTqCommandContext*>(pDocument);
    if (isClosing(pContext))
        return;
    m_serializer.Serialize(pDocument);
    if (pContext)
        FreeInactiveWhenShort(pDocument, pContext);
}

void CTqGsDataSerializeReactor::FreeInactiveWhenShort(CTqDocument* pDocument,
                                                      CTqCommandContext* pContext)
{
    const int debug = debugMode2();
    if ((debug & kDebugKeepCachesWhenShort) || !CheckIfRunningOutOfMemory(pContext, true))
        return;
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    if (!pManager)
        return;

    const int count = pManager->GetDocumentCount();
    if (debug & kDebugReportClearing) {
        const CTqString text = QCoreApplication::translate("CTqGsDataSerializeReactor",
                                                           "Clearing GS for %1 documents...\n")
                                   .arg(count);
        pServices->Write(text);
        if (CTqUserIO* pUserIO = pDocument->GetTqUserIO())
            pUserIO->Write(text);
    }
    for (int index = 0; index < count; ++index)
        m_serializer.getGsModelDataCleanerOnTimer()->AddToList(
            pManager->GetDocumentByIndex(static_cast<unsigned short>(index)));
}
