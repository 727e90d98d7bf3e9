#include "TqKeywordAction.h"

#include <commands/TqSendCommand.h>

#include <kernel/TqDocumentManager.h>

#include <kit/OdResBuf.h>

CTqKeywordAction::CTqKeywordAction(const CTqString& localName, const CTqString& globalName)
    : QAction(localName.toQString(), nullptr)
    , m_globalName(globalName)
{
    connect(this, &QAction::triggered, this, &CTqKeywordAction::Send);
}

void CTqKeywordAction::Send()
{
    // Typed input, so a waiting request takes the name as its answer.
    TqSendCommand(true, ACTIVE_DOCUMENT(), nullptr, OdResBuf::kRtString, m_globalName.c_str(),
                  TqResult::kNone);
}
