#include "TqSendCommand.h"

#include "TqCommandDocument.h"
#include "TqCommandParser.h"
#include "TqExecutionContextImpl.h"
#include "TqMacroParser.h"

#include <kernel/TqAssert.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqUserIO.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdGePoint3d.h>

#include <QCoreApplication>
#include <QWidget>
#include <QtGlobal>

namespace {

using ParserData = CTqSystemServices::CTqExpressionParserData;

// The settings of a send in the order they are copied onto the parser.
const struct
{
    ParserData::Byte byte;
    void (CTqExpressionParser::*set)(bool);
} kSettings[] = {
    {ParserData::kSuppressSystemOutput, &CTqExpressionParser::SuppressSystemOutput},
    {ParserData::kSuppressCommandOutput, &CTqExpressionParser::SuppressCommandOutput},
    {ParserData::kSuppressCommandNames, &CTqExpressionParser::SuppressCommandNames},
    {ParserData::kIgnoreWhiteSpace, &CTqExpressionParser::SetIgnoreWhiteSpace},
    {ParserData::kIgnoreLISP, &CTqExpressionParser::SetIgnoreLISP},
    {ParserData::kIgnoreDoubleQuotes, &CTqExpressionParser::SetIgnoreDoubleQuotes},
    {ParserData::kHiddenCommandAllowed, &CTqExpressionParser::SetHiddenCommandAllowed},
    {ParserData::kProhibitSelectionSetModifications,
     &CTqExpressionParser::ProhibitSelectionSetModifications},
    {ParserData::kDisableHistory, &CTqExpressionParser::DisableHistory},
    {ParserData::kUCS, &CTqExpressionParser::SetUCS},
    {ParserData::kLispResultWanted, &CTqExpressionParser::SetLispResultWanted},
    {ParserData::kContinuousCommand, &CTqExpressionParser::SetContinuousCommand},
};

OdResBufPtr noValue()
{
    return OdResBuf::newRb(TqResult::kNone);
}

// Where input for a waiting request is announced: the main frame's widget.
// Without a main window (a headless run) the application object takes it;
// the application's event filter sees the event either way.
QObject* inputEventReceiver()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
    if (QWidget* pWidget = pFrame ? pFrame->GetQWidget() : nullptr)
        return pWidget;
    if (QWidget* pMainWindow = GetTqMainWindow())
        return pMainWindow;
    return QCoreApplication::instance();
}

} // namespace

OdResBufPtr CreateRbCommandChain(int firstType, va_list rest)
{
    OdResBufPtr pHead;
    OdResBufPtr pLast;
    const auto append = [&](const OdResBufPtr& pItem) {
        if (pHead.isNull())
            pHead = pItem;
        else
            pLast->setNext(pItem.get());
        pLast = pItem;
    };
    for (int type = firstType; type != TqResult::kNone && type != 0; type = va_arg(rest, int)) {
        OdResBufPtr pItem = OdResBuf::newRb(type);
        switch (type) {
        case 1000:
        case OdResBuf::kRtString:
            pItem->setString(OdString(va_arg(rest, const wchar_t*)));
            break;
        case OdResBuf::kRtDouble:
            pItem->setDouble(va_arg(rest, double));
            break;
        case OdResBuf::kRtInt16:
            pItem->setInt16(static_cast<OdInt16>(va_arg(rest, int)));
            break;
        case OdResBuf::kRtInt32:
            pItem->setInt32(va_arg(rest, int));
            break;
        case OdResBuf::kRtEntName:
            pItem->setObjectId(*va_arg(rest, const OdDbObjectId*));
            break;
        case OdResBuf::kRtPickSet:
            pItem->setPickSet(va_arg(rest, OdRxObject*));
            break;
        case OdResBuf::kRtPoint3d:
            pItem->setPoint3d(*va_arg(rest, const OdGePoint3d*));
            break;
        case TqResult::kCancel:
        case TqResult::kError:
            break;
        default:
            // The value that follows has a size only its type knows: reading
            // on would take it for the next type and build a wrong command.
            qWarning("CreateRbCommandChain: unknown item type %d; the command is not sent", type);
            return OdResBufPtr();
        }
        append(pItem);
    }
    return pHead;
}

OdResBufPtr TqCommandChain(int firstType, ...)
{
    va_list rest;
    va_start(rest, firstType);
    OdResBufPtr pChain = CreateRbCommandChain(firstType, rest);
    va_end(rest);
    return pChain;
}

OdResBufPtr TqSendCommand(bool bRaw, CTqDocument* pDocument,
                          const CTqSystemServices::CTqExpressionParserData* pData, int firstType,
                          ...)
{
    va_list rest;
    va_start(rest, firstType);
    OdResBufPtr pChain = CreateRbCommandChain(firstType, rest);
    va_end(rest);
    return TqSendCommand(bRaw, pDocument, pData, pChain);
}

OdResBufPtr TqSendCommand(bool bRaw, CTqDocument* pDocument,
                          const CTqSystemServices::CTqExpressionParserData* pData,
                          OdResBufPtr pChain)
{
    if (pChain.isNull())
        return noValue();

    CTqCommandParser* pParser = bRaw ? new CTqCommandParser(pDocument, pChain)
                                     : new CTqMacroParser(pDocument, pChain);
    pParser->SetIgnoreMacroSymbols(bRaw);
    if (pData) {
        for (const auto& setting : kSettings)
            (pParser->*setting.set)(pData->Get(setting.byte));
    }

    CTqExecutionContext* pActive = CTqExecutionContext::GetActiveTqExecutionContext();
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    CTqUserIO* pUserIO = pCommandDocument ? pCommandDocument->GetTqUserIO() : nullptr;
    if (!pUserIO || !pUserIO->IsPending()) {
        if (!pActive) {
            // Input runs only while the kit runs (its start makes the context).
            delete pParser;
            return OdResBuf::newRb(TqResult::kError);
        }
        const bool bContinuous = pData && pData->Get(ParserData::kContinuousCommand);
        if (!bContinuous)
            return pActive->Run(pParser);
        if (CTqExecutionContext::IsFibersEnabled()) {
            if (CTqExecutionContext* pNext = CTqExecutionContext::GetNextExecutionContext())
                pNext->IsFinished();
            // The command's own context lives while it runs.
            CTqExecutionContextImpl fiber(CTqExecutionContext::kContinuousCommand);
            return fiber.Start(pActive, pParser);
        }
        const CTqExecutionContext::ExecutionMode mode = pActive->GetExecutionMode();
        pActive->SetExecutionMode(CTqExecutionContext::kNormal);
        OdResBufPtr pResult = pActive->Run(pParser);
        pActive->SetExecutionMode(mode);
        return pResult;
    }

    // A command of the document waits for input: the input goes to it.
    CTqExecutionContext* pWaiting = pUserIO->GetLastExecutionContext();
    if (pWaiting && pWaiting != pActive) {
        if (!pWaiting->IsSuspended())
            TqCIPRecordAssertion("TqMacroParser", 223, "pSuspendedContext->IsSuspended()");
        if (CTqExpressionParser* pTop = pWaiting->GetTqExpressionParser()) {
            pTop->SetNextParser(pParser);
            pParser = nullptr;
        }
        pWaiting->Resume();
    } else if (CTqExpressionParser* pTop = pActive ? pActive->GetTqExpressionParser() : nullptr) {
        pTop->SetNextParser(pParser);
        pParser = nullptr;
        // The event passes the application event filter, which hands it to
        // the waiting request's loop.
        if (QObject* pReceiver = inputEventReceiver()) {
            CTqCustomEvent event(CTqCustomEvent::kInputToken, pDocument);
            QCoreApplication::sendEvent(pReceiver, &event);
        }
    }
    // Nothing took the input: it is dropped.
    delete pParser;
    return noValue();
}
