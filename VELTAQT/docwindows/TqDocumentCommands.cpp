#include "TqDocumentCommands.h"

#include "commands/TqCommandDocument.h"
#include "commands/TqSendCommand.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>

#include <QString>

#include <vector>

void TqSendActivateDocument(unsigned short number)
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    if (!pActive)
        return;
    const CTqSystemServices::CTqExpressionParserData data = TqHiddenCommandAllowed();
    TqSendCommand(true, pActive, &data, TqActivateDocumentChain(number));
}

OdResBufPtr TqActivateDocumentChain(unsigned short number)
{
    const CTqString text(QString::number(number));
    return TqCommandChain(TqResult::kCancel, TqResult::kCancel, OdResBuf::kRtString,
                          L"_SETACTIVEDOCUMENT", OdResBuf::kRtString, L"_NU",
                          OdResBuf::kRtString, text.c_str(), TqResult::kNone);
}

CTqSystemServices::CTqExpressionParserData TqHiddenCommandAllowed()
{
    CTqSystemServices::CTqExpressionParserData data;
    data.Set(CTqSystemServices::CTqExpressionParserData::kHiddenCommandAllowed);
    return data;
}

void TqSendCloseActiveDocument()
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    if (!pActive)
        return;
    TqSendCommand(true, pActive, nullptr, TqResult::kCancel, TqResult::kCancel,
                  OdResBuf::kRtString, L"_CLOSE", TqResult::kNone);
}

unsigned short TqNeighbourDocumentNumber(bool bForward)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    CTqDocument* pActive = pManager ? pManager->GetActiveDocument() : nullptr;
    if (!pActive)
        return 0;
    std::vector<unsigned short> numbers;
    const OdSmartPtr<CTqDocumentIterator> pDocuments = pManager->CreateDocumentIterator();
    for (pDocuments->Start(); !pDocuments->Done(); pDocuments->Step())
        numbers.push_back(static_cast<unsigned short>(pDocuments->Document()->GetTqNumber()));
    const auto activeNumber = static_cast<unsigned short>(pActive->GetTqNumber());
    const int count = static_cast<int>(numbers.size());
    for (int i = 0; i < count; ++i) {
        if (numbers[i] != activeNumber)
            continue;
        const int next = bForward ? (i + 1) % count : (i + count - 1) % count;
        return numbers[next];
    }
    return activeNumber;
}

bool TqIsDocumentIdle(CTqDocument* pDocument)
{
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    return pCommands && pCommands->IsQuiescent() && !pCommands->IsInsideModelessOperation();
}
