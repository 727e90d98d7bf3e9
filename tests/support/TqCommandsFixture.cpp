#include "support/TqCommandsFixture.h"

#include <commands/TqCommandsHistoryImpl.h>

#include <kernel/TqCommand.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>

void TqCommandsFixture::SetUp()
{
    TqDocumentManagerFixture::SetUp();
    m_pDocument = Open();
    m_pParser = std::make_unique<CTqFakeExpressionParser>(m_pDocument, OdResBufPtr());
    AddCommand(kGroup, L"LINE", L"LINE");
    AddCommand(kGroup, L"CIRCLE", L"KREIS");
    AddCommand(kGroup, L"ZOOM", L"ZOOM");
    AddCommand(kGroup, L"+OPTIONS", L"+OPTIONS");
    AddCommand(kGroup, L"+X", L"+X");
    AddCommand(kGroup, L"QUIET", L"QUIET", kNoHistory);
    AddCommand(kGroup, L"SETVAR", L"SETVAR");
    AddCommand(CTqCommand::GetLISPGroupName(m_pDocument), L"MYLISP", L"MYLISP");
}

void TqCommandsFixture::TearDown()
{
    odedRegCmds()->removeGroup(kGroup);
    odedRegCmds()->removeGroup(CTqCommand::GetLISPGroupName(m_pDocument));
    CTqCommandsHistoryImpl::Destroy();
    m_pParser.reset();
    TqDocumentManagerFixture::TearDown();
}

OdEdCommandPtr TqCommandsFixture::Command(const OdChar* name) const
{
    return odedRegCmds()->lookupCmd(name);
}

void TqCommandsFixture::AddCommand(const OdString& group, const OdString& global,
                                   const OdString& local, OdInt32 flags)
{
    OdSmartPtr<CTqTestCommand> pCommand = OdRxObjectImpl<CTqTestCommand>::createObject();
    pCommand->Init(group, global, local, flags);
    odedRegCmds()->addCommand(pCommand);
}
