#include "TqSmartNewCommand.h"

#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>

CTqSmartNewCommand::CTqSmartNewCommand(const OdChar* globalName, const OdChar* localName)
    : CTqFileCommand(globalName, localName, kRunsWithoutDocument)
{
}

void CTqSmartNewCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    // TODO(drawing frames): TB_NEW puts the product's drawing frame on the
    // new drawing once frames exist; until then it is the plain new drawing.
    NewDrawingFrom(DefaultTemplate());
}

QString CTqSmartNewCommand::DefaultTemplate()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    return pFiles ? pFiles->GetSmartNewTemplateFile().toQString() : QString();
}
