#include "TqLISPCommand.h"

#include "TqCommandDocument.h"
#include "TqLISPKernelImpl.h"
#include "TqSendCommand.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqHelpMacNative.h>

#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>

OdSmartPtr<CTqLISPCommand> CTqLISPCommand::createObject(const CTqString& name, short type,
                                                        CTqLISPKernelImpl* pBridge)
{
    OdSmartPtr<CTqLISPCommand> pCommand = OdRxObjectImpl<CTqLISPCommand>::createObject();
    pCommand->m_name = name;
    pCommand->m_nType = type;
    pCommand->m_pBridge = pBridge;
    return pCommand;
}

const OdString CTqLISPCommand::groupName() const
{
    return CTqCommand::GetLISPGroupName(m_pBridge ? m_pBridge->GetDocument() : nullptr);
}

void CTqLISPCommand::execute(OdEdCommandContext* pCmdCtx)
{
    switch (Execute(dynamic_cast<CTqCommandContext*>(pCmdCtx))) {
    case TqResult::kCancel:
        throw OdEdCancel();
    case TqResult::kError:
        throw OdError(OdString(L"(C:") + m_name + L") failed");
    default:
        break;
    }
}

int CTqLISPCommand::Execute(CTqCommandContext* /*pContext*/)
{
    CTqDocument* pDocument = m_pBridge ? m_pBridge->GetDocument() : nullptr;
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    if (!pCommands)
        return TqResult::kError;
    OdResBufPtr pToken = OdResBuf::newRb(OdResBuf::kRtString);
    pToken->setString(OdString(L"(C:") + m_name + L")\n");
    OdResBufPtr pResult;
    m_pBridge->ClearLastOutcome();
    if (CTqExpressionParser* pParser = pCommands->GetTqInputPointManager()->GetParameterParser()) {
        // The call's value is nobody's answer: the command only runs.
        const bool bWanted = pParser->IsLispResultWanted();
        pParser->SetLispResultWanted(false);
        pParser->ProcessToken(pToken, pResult);
        pParser->SetLispResultWanted(bWanted);
    } else {
        // Run from outside any parser (by the kit directly): a send of its
        // own evaluates the call.
        pResult = TqSendCommand(true, pDocument, nullptr, pToken);
    }
    const int type = pResult.isNull() ? 0 : pResult->restype();
    if (type == TqResult::kError || type == TqResult::kCancel)
        return type;
    // The parser ends a cancelled evaluation quietly; the bridge still
    // knows how it ended.
    const int outcome = m_pBridge->GetLastOutcome();
    if (outcome == TqResult::kError || outcome == TqResult::kCancel)
        return outcome;
    return TqResult::kSuccess;
}

void CTqLISPCommand::Help()
{
    bool bNumber = false;
    const int topic = m_helpKey.toQString().trimmed().toInt(&bNumber);
    NTqHelpMacNative::help_open_id(bNumber ? topic : 0, true);
}

void CTqLISPCommand::SetHelpInfo(const CTqString& helpFile, const CTqString& helpKey)
{
    m_helpFile = helpFile;
    m_helpKey = helpKey;
}
