#include "TqDraftingOptionsCommand.h"

#include "TqDlgDraftingSettings.h"

#include <kernel/TqSystemServices.h>

#include <kit/OdDbUserIO.h>

#include <QCoreApplication>

namespace {

// Runs inside a running command, as its apostrophe form asks.
constexpr OdInt32 kTransparent = 0x1;

} // namespace

CTqDraftingOptionsCommand::CTqDraftingOptionsCommand(bool bAsksPage)
    : CTqDrawingCommand(bAsksPage ? L"+DRAFTINGOPTIONS" : L"DRAFTINGOPTIONS",
                        kTransparent | kNoUndoMarker),
      m_bAsksPage(bAsksPage)
{
}

void CTqDraftingOptionsCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    int page = 0;
    if (m_bAsksPage)
        page = pIO->getInt(OdString(QCoreApplication::translate("CTqDraftingOptionsCommand",
                                                                "Tab index <0>:")));
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDlgDraftingSettings dialog(pServices ? pServices->GetHostAppServices() : nullptr, pDb,
                                  page);
    dialog.exec();
}
