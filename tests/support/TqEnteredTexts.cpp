#include "support/TqEnteredTexts.h"

#include <commands/TqCommandsHistoryImpl.h>

#include <kernel/TqDocument.h>

#include <kit/OdResBuf.h>

QStringList TqEnteredTexts(CTqDocument* pDocument)
{
    QStringList texts;
    const auto* pHistories = dynamic_cast<const CTqCommandsHistoryImpl*>(pDocument);
    if (!pHistories)
        return texts;
    for (const CTqString& name : pHistories->GetCommandNames().GetValues())
        texts << name.toQString();
    for (int kind = 0; kind < CTqCommandsHistoryImpl::kParamKindCount; ++kind) {
        const auto& history =
            pHistories->GetParamHistory(static_cast<CTqCommandsHistoryImpl::ParamKind>(kind));
        for (const OdResBufPtr& pValue : history.GetValues()) {
            if (pValue->restype() == OdResBuf::kRtString)
                texts << pValue->getString().toQString();
        }
    }
    return texts;
}
